// libFuzzer target for sortf's switches: any switch is accepted, with the
// columns a plain reading of "/+first,last" or "/+first" gives, or refused
// as a wrong use (status 2) with a message that names it and says why.  The
// bytes are the key switch, and after a NUL the second switch, if any.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "key_switch.h"
#include "sortf_command.h"

namespace {

using velt::sortf::KeySpec;

void Check(bool ok) {
  if (!ok) std::abort();
}

// A column: decimal digits only, from 1 to 10^9; leading zeros are allowed.
std::optional<std::size_t> ReferenceColumn(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::size_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
    if (value > 1'000'000'000) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return value;
}

std::optional<KeySpec> ReferenceKey(std::string_view text) {
  if (!text.starts_with("/+")) return std::nullopt;
  text.remove_prefix(2);
  const std::size_t comma = text.find(',');
  const auto first = ReferenceColumn(text.substr(0, comma));
  if (!first) return std::nullopt;
  if (comma == std::string_view::npos) return KeySpec{*first, 0, true};
  const auto last = ReferenceColumn(text.substr(comma + 1));
  if (!last || *last < *first) return std::nullopt;
  return KeySpec{*first, *last, true};
}

void CheckDescription(const KeySpec& key) {
  const std::string text = velt::sortf::DescribeColumns(key);
  const std::string first = std::to_string(key.first);
  if (key.last == 0) return Check(text == "columns " + first + " to the end of the line");
  Check(text == (key.last == key.first ? "column " + first : "columns " + first + " to " + std::to_string(key.last)));
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = bytes.find('\0');
  const std::string key_switch(bytes.substr(0, cut));
  const auto key = velt::sortf::ParseKeySwitch(key_switch);
  const auto expected = ReferenceKey(key_switch);
  Check(key.has_value() == expected.has_value());
  if (key) {
    Check(key->first == expected->first && key->last == expected->last && key->fold);
    Check(key->ToEnd() == (key->last == 0) && key->width() == (key->last == 0 ? 0 : key->last - key->first + 1));
    CheckDescription(*key);
  }

  // The whole command, on an input that is not there: a switch accepted gets
  // as far as opening it.
  std::vector<std::string> args = {"/nonexistent/in", "/nonexistent/out", key_switch};
  std::string other;
  if (cut != std::string_view::npos) args.push_back(other = std::string(bytes.substr(cut + 1)));
  const bool other_ok = args.size() == 3 || other == "/C" || other == "/c";
  const auto result = velt::sortf::RunSortf(args, 1);
  if (key && other_ok) {
    Check(result.status == 1 && result.message.starts_with("sortf: ") && Contains(result.message, "/nonexistent/in"));
    Check(!Contains(result.message, "bad switch"));
  } else {
    // The program entry shows the words of a wrong use safely; here they are
    // as typed.
    const std::string& refused = key ? other : key_switch;
    Check(result.status == 2 && result.message.starts_with("bad switch " + refused + ": "));
  }
  return 0;
}
