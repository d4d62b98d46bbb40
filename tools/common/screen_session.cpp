/*
 * Shows the screen before blocking on a key, and turns an empty key into one NUL byte.
 */
#include "common/screen_session.h"

namespace velt::tools {

std::string ScreenSession::WaitKey() {
  video.Show();
  std::string key = keyboard.ReadKey();
  return key.empty() ? std::string(1, '\0') : key;
}

void ScreenSession::ShortTone() { speaker.Tone(2000, 1); }

}  // namespace velt::tools
