// The key of a line of a UTF-8 file as the bytes it compares by: the
// characters of its columns (a code point with its combining marks, as
// tools/common counts them), small letters as their capitals when the key
// folds, each in UTF-8, so that the bytes compare as the code points do;
// a fixed key gets a blank for each of its columns past the line's end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/utf8.h"
#include "common/text/text_characters.h"
#include "common/text/unicode_properties.h"
#include "key_switch.h"

namespace velt::sortf {

namespace utf8_key_detail {

// Whether the byte at `at` starts a character that is one ASCII byte.
inline bool IsAsciiCharacter(std::string_view line, std::size_t at) {
  // Every combining mark's first byte is 0xCC or more.
  return static_cast<unsigned char>(line[at]) < 0x80 &&
         (at + 1 >= line.size() || static_cast<unsigned char>(line[at + 1]) < 0xCC);
}

// How many characters from `at` on, at most `most`, are one ASCII byte
// each: the bytes before the first beyond ASCII, but for the last of them
// when a combining mark may follow it.
inline std::size_t AsciiRun(std::string_view line, std::size_t at, std::size_t most) {
  const std::size_t end = at + std::min(most, line.size() - at);
  std::size_t stop = at;
  while (stop < end && static_cast<unsigned char>(line[stop]) < 0x80) ++stop;
  if (stop > at && stop < line.size() && static_cast<unsigned char>(line[stop]) >= 0xCC) --stop;
  return stop - at;
}

// Where column `column` (from 0) starts: at once when the line is ASCII up
// to it, as most lines of a master file are.
inline std::size_t ColumnStart(std::string_view line, std::size_t column) {
  std::size_t at = 0;
  while (at < column && at < line.size() && IsAsciiCharacter(line, at)) ++at;
  if (at == column || at == line.size()) return at;
  return tools::LocateColumn(line.substr(at), column - at, tools::Encoding::Utf8).byte + at;
}

// An ASCII byte of a key, a to z as capitals when the key folds.
inline unsigned char Folded(char c, bool fold) {
  const auto b = static_cast<unsigned char>(c);
  return fold && b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 'a' + 'A') : b;
}

// Hands `put` the UTF-8 of `c`; false when `put` wants no more.
template <class Put>
bool PutCodePoint(char32_t c, Put& put) {
  unsigned char bytes[4];
  std::size_t n = 0;
  if (c < 0x80) {
    bytes[n++] = static_cast<unsigned char>(c);
  } else if (c < 0x800) {
    bytes[n++] = static_cast<unsigned char>(0xC0 | (c >> 6));
    bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes[n++] = static_cast<unsigned char>(0xE0 | (c >> 12));
    bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
  } else {
    bytes[n++] = static_cast<unsigned char>(0xF0 | (c >> 18));
    bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!put.byte(bytes[i])) return false;
  return true;
}

}  // namespace utf8_key_detail

// Hands the key's bytes to `put` in order, until the key ends or `put`
// says no more: put.byte(b) for one, put.ascii(from, count) for a run of
// ASCII bytes as they stand in the line, to be folded when the key folds;
// each returns false for no more.  A key to the end of the line ends with
// the line.
template <class Put>
void Utf8KeyBytes(std::string_view line, const KeySpec& key, Put& put) {
  using namespace utf8_key_detail;
  std::size_t at = ColumnStart(line, key.first - 1);
  std::size_t left = key.ToEnd() ? static_cast<std::size_t>(-1) : key.width();  // columns
  while (left > 0 && at < line.size()) {
    if (const std::size_t run = AsciiRun(line, at, left); run > 0) {
      if (!put.ascii(line.data() + at, run)) return;
      at += run;
      left -= run;
      continue;
    }
    const std::size_t end = tools::CharacterEnd(line, at, tools::Encoding::Utf8);
    while (at < end) {
      const velt::CodePoint c = velt::DecodeUtf8(line, at);
      if (!PutCodePoint(key.fold ? tools::SimpleUpper(c.value) : c.value, put)) return;
      at += c.length;
    }
    --left;
  }
  if (key.ToEnd()) return;
  for (; left > 0; --left)
    if (!put.byte(static_cast<unsigned char>(' '))) return;
}

// A UTF-8 key in the first `Prefix` bytes of a record, and the rest of it
// from the line.  A fixed key keeps the last of those bytes for a mark:
// 1 when the key goes on past the others, so that only such keys, seldom
// in a master file, are read from their lines again when their prefixes
// tie.  A key to the end of the line is blank-padded, as in PC text, and
// always has a rest.
template <std::size_t Prefix>
class Utf8KeyPrefix {
 public:
  explicit Utf8KeyPrefix(const KeySpec& key) : key_(key), room_(key.ToEnd() ? Prefix : Prefix - 1) {}

  void fill(unsigned char (&bytes)[Prefix], std::string_view line) const {
    // Into the prefix, noting a byte that found no room.
    struct Put {
      unsigned char* bytes;
      std::size_t room;
      bool fold;
      std::size_t n = 0;
      bool more = false;
      bool byte(unsigned char b) {
        if (n == room) {
          more = true;
          return false;
        }
        bytes[n++] = b;
        return true;
      }
      bool ascii(const char* from, std::size_t count) {
        const std::size_t take = std::min(count, room - n);
        for (std::size_t i = 0; i < take; ++i) bytes[n + i] = utf8_key_detail::Folded(from[i], fold);
        n += take;
        more = take < count;
        return !more;
      }
    } put{bytes, room_, key_.fold};
    Utf8KeyBytes(line, key_, put);
    // clang-format off
    if (key_.ToEnd()) std::fill(bytes + put.n, bytes + Prefix, static_cast<unsigned char>(' '));
    else bytes[Prefix - 1] = put.more ? 1 : 0;
    // clang-format on
  }

  // From the record's last word, big-endian: whether its key has a rest.
  bool GoesOn(std::uint64_t last_word) const { return key_.ToEnd() || (last_word & 0xFF) != 0; }

  // The keys of two lines whose prefixes tie, past the prefix; the shorter
  // key of a pair to the end of the line is blank-padded to the longer.
  int CompareRest(std::string_view la, std::string_view lb) const {
    std::string ka = BytesOf(la), kb = BytesOf(lb);
    if (key_.ToEnd()) {
      const std::size_t longer = std::max({ka.size(), kb.size(), room_});
      ka.resize(longer, ' ');
      kb.resize(longer, ' ');
    }
    const int order = std::string_view(ka)
                          .substr(std::min(room_, ka.size()))
                          .compare(std::string_view(kb).substr(std::min(room_, kb.size())));  // unsigned bytes
    return order < 0 ? -1 : order > 0 ? 1 : 0;
  }

 private:
  std::string BytesOf(std::string_view line) const {
    struct Put {
      std::string bytes;
      bool fold;
      bool byte(unsigned char b) {
        bytes.push_back(static_cast<char>(b));
        return true;
      }
      bool ascii(const char* from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
          bytes.push_back(static_cast<char>(utf8_key_detail::Folded(from[i], fold)));
        return true;
      }
    } put{{}, key_.fold};
    Utf8KeyBytes(line, key_, put);
    return std::move(put.bytes);
  }

  KeySpec key_;
  std::size_t room_;  // key bytes the prefix holds
};

}  // namespace velt::sortf
