#include "menu/keyboard_input.h"

#include "platform/ascii_case.h"
#include "platform/keys.h"

namespace velt {

void WaitKey(Velt& v) {
  // Keys typed ahead are all handled before the screen is shown: under a
  // flood of keys the terminal gets the screen they lead to, not each step.
  if (!v.keyboard.InputReady()) v.video.Show();
  std::string key = v.keyboard.ReadKey();
  if (key.empty()) key = std::string(1, '\0');
  const int fn = FunctionKeyNumber(key);
  if (fn != 0 && !v.softKeys[static_cast<std::size_t>(fn)].empty())
    key = v.softKeys[static_cast<std::size_t>(fn)];
  v.KeyCode = static_cast<unsigned char>(key.back());
  v.LastKey = AsciiUpper(key);
}

void AssignSoftKey(Velt& v, int n, std::string_view text) {
  if (n >= 1 && n < static_cast<int>(v.softKeys.size())) v.softKeys[static_cast<std::size_t>(n)] = text;
}

void Tone(Velt& v, int hertz, int ticks) { v.speaker.Tone(hertz, ticks); }
void ShortTone(Velt& v) { Tone(v, 2000, 1); }
void HighTone(Velt& v) { Tone(v, 4000, 1); }

bool LastKeyIsEsc(const Velt& v) { return v.LastKey == std::string(1, kEsc); }

}  // namespace velt
