// libFuzzer target for the key decoder: any bytes end in events or nothing,
// keys are only what the PC keyboard could deliver (or the Alt key, or a
// character the PC had no code for), mouse
// events are where a terminal could put them, pastes never grow past their
// piece, the events are the same however the bytes are split, Next gives
// the keys of NextEvent and nothing else, and the bytes wrapped in paste
// marks come out as paste text alone, none of them as keys.  Typed
// characters asked for in UTF-8 are whole characters, and the same keys as
// the PC's codes once those are taken of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "keyboard/key_decoder.h"
#include "keyboard/key_sequences.h"
#include "pc/keys.h"

namespace {

using velt::InputEvent;
using velt::KeyDecoder;
using velt::KeyEvent;
using velt::MouseEvent;
using velt::PasteEvent;
using Millis = KeyDecoder::Millis;

// clang-format off
const std::set<unsigned char> kScans = {3,  15, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                                        75, 77, 79, 80, 81, 82, 83, 117, 119, 133, 134, velt::kScanAlt,
                                        velt::kScanNoPcCode, velt::kScanAltV};
// clang-format on
constexpr Millis kSettled = std::max(KeyDecoder::kEscWait, KeyDecoder::kPasteWait);
constexpr std::string_view kStartMark = "\x1b[200~", kEndMark = "\x1b[201~";

void Check(bool ok) {
  if (!ok) std::abort();
}

struct Run {
  std::vector<InputEvent> events;
  std::vector<std::string> keys;  // from Next, on a decoder of its own
};

// Feeds `input` in chunks (whole when `seed` is 0), taking events as they come.
Run Decode(std::string_view input, bool utf8, std::size_t piece, std::uint8_t seed,
           velt::KeyText typed = velt::KeyText::PcCodes) {
  KeyDecoder events(utf8, piece, typed), keys(utf8, piece, typed);
  Run run;
  std::size_t at = 0;
  std::uint32_t state = seed;
  while (at < input.size()) {
    state = state * 1103515245u + 12345u;
    const std::size_t chunk = seed == 0 ? input.size() : 1 + (state >> 16) % 7;
    events.Feed(input.substr(at, chunk), Millis(0));
    keys.Feed(input.substr(at, chunk), Millis(0));
    at += chunk;
    while (auto event = events.NextEvent(Millis(0))) run.events.push_back(*event);
    while (auto key = keys.Next(Millis(0))) run.keys.push_back(*key);
    Check(run.events.size() <= input.size());
  }
  while (auto event = events.NextEvent(kSettled)) run.events.push_back(*event);
  while (auto key = keys.Next(kSettled)) run.keys.push_back(*key);
  Check(!events.Deadline() && !keys.Deadline());  // nothing left waiting
  return run;
}

void CheckEvent(const InputEvent& event, std::size_t piece) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    Check(key->key.size() == 1 || key->key.size() == 2);
    if (key->key.size() == 2) Check(key->key[0] == '\0' && kScans.count(static_cast<unsigned char>(key->key[1])) == 1);
  } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
    Check(mouse->row >= 1 && mouse->row <= 1000000 && mouse->column >= 1 && mouse->column <= 1000000);
    const int button = static_cast<int>(mouse->button);
    Check(button >= 0 && button <= static_cast<int>(velt::MouseButton::WheelDown));
  } else {
    Check(std::get<PasteEvent>(event).text.size() <= piece);  // the memory a paste holds
  }
}

std::vector<std::string> KeysOf(const std::vector<InputEvent>& events) {
  std::vector<std::string> keys;
  for (const InputEvent& event : events)
    if (const auto* key = std::get_if<KeyEvent>(&event)) keys.push_back(key->key);
  return keys;
}

// One character beyond ASCII, well formed: what a key in UTF-8 must be.
bool IsWholeCharacter(const std::string& key) {
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || key.size() != length) return false;
  return std::all_of(key.begin() + 1, key.end(), [](char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; });
}

void CheckTypedAsUtf8(std::string_view input, std::size_t piece, const std::vector<std::string>& pcKeys) {
  const Run run = Decode(input, true, piece, 0, velt::KeyText::Utf8);
  std::vector<std::string> asPc;
  for (const std::string& key : run.keys) {
    if (!velt::keyseq::IsCharacterKey(key)) {
      asPc.push_back(key);
      continue;
    }
    Check(IsWholeCharacter(key));
    asPc.push_back(velt::keyseq::PcKeyOfCharacter(key));
  }
  Check(asPc == pcKeys);
}

// `text` without any end mark, between the two marks: pastes only, which
// joined are `text` again.
void CheckPasted(std::string text, bool utf8, std::size_t piece, std::uint8_t seed) {
  for (std::size_t at; (at = text.find(kEndMark)) != std::string::npos;) text.erase(at, kEndMark.size());
  const std::string input = std::string(kStartMark) + text + std::string(kEndMark);
  std::string joined;
  for (const InputEvent& event : Decode(input, utf8, piece, seed).events) {
    const auto* paste = std::get_if<PasteEvent>(&event);
    Check(paste != nullptr && paste->text.size() <= piece);
    joined += paste->text;
  }
  Check(joined == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t seed = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t piece = 4 + seed % 13;  // small, so that pieces are cut often
  for (bool utf8 : {true, false}) {
    const Run whole = Decode(input, utf8, piece, 0);
    for (const InputEvent& event : whole.events) CheckEvent(event, piece);
    Check(whole.keys == KeysOf(whole.events));
    const Run split = Decode(input, utf8, piece, static_cast<std::uint8_t>(seed | 1));
    Check(split.events == whole.events && split.keys == whole.keys);
    CheckPasted(std::string(input), utf8, piece, seed);
    if (utf8) CheckTypedAsUtf8(input, piece, whole.keys);
  }
  return 0;
}
