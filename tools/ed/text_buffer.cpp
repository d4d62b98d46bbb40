#include "text_buffer.h"

#include <cstring>

namespace velt::ed {

std::string_view EndingBytes(Ending ending) {
  switch (ending) {
    case Ending::Lf: return "\n";
    case Ending::CrLf: return "\r\n";
    case Ending::None: break;
  }
  return {};
}

TextBuffer::TextBuffer() { lines_.push_back(LineEntry{}); }

TextBuffer TextBuffer::FromBytes(FileBytes bytes) {
  TextBuffer buffer;
  buffer.lines_.clear();
  buffer.original_ = std::move(bytes);
  const char* data = buffer.original_.view().data();
  const std::size_t size = buffer.original_.size();
  bool sawEnding = false;
  std::size_t pos = 0;
  for (;;) {
    const void* found = size > pos ? std::memchr(data + pos, '\n', size - pos) : nullptr;
    if (found == nullptr) {
      buffer.lines_.push_back(LineEntry{pos, size - pos, Ending::None});
      break;
    }
    const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    const bool crlf = end > pos && data[end - 1] == '\r';
    const Ending ending = crlf ? Ending::CrLf : Ending::Lf;
    if (!sawEnding) buffer.defaultEnding_ = ending;
    sawEnding = true;
    buffer.lines_.push_back(LineEntry{pos, end - pos - (crlf ? 1 : 0), ending});
    pos = end + 1;
  }
  return buffer;
}

std::string_view TextBuffer::Text(std::size_t line) const {
  const LineEntry& l = lines_[line];
  if (l.edited()) return owned_[static_cast<std::size_t>(l.own())];
  return original_.view().substr(l.start(), l.length());
}

std::int32_t TextBuffer::NewOwned(std::string text) {
  if (!freeOwned_.empty()) {
    const std::int32_t slot = freeOwned_.back();
    freeOwned_.pop_back();
    owned_[static_cast<std::size_t>(slot)] = std::move(text);
    return slot;
  }
  owned_.push_back(std::move(text));
  return static_cast<std::int32_t>(owned_.size() - 1);
}

std::string& TextBuffer::Edit(std::size_t line) {
  LineEntry& l = lines_[line];
  if (!l.edited()) l = LineEntry::Edited(NewOwned(std::string(Text(line))), l.ending());
  return owned_[static_cast<std::size_t>(l.own())];
}

// An unedited line is written from the original bytes together with its
// ending, so a line whose ending changes becomes the buffer's own first.
void TextBuffer::SetEnding(std::size_t line, Ending ending) {
  if (lines_[line].ending() == ending) return;
  Edit(line);
  lines_[line].SetEnding(ending);
}

void TextBuffer::InsertLine(std::size_t line, std::string text, Ending ending) {
  lines_.insert(line, LineEntry::Edited(NewOwned(std::move(text)), ending));
}

void TextBuffer::EraseLine(std::size_t line) {
  const LineEntry& l = lines_[line];
  if (l.edited()) {
    owned_[static_cast<std::size_t>(l.own())] = std::string();
    freeOwned_.push_back(l.own());
  }
  lines_.erase(line);
}

bool TextBuffer::WriteTo(const std::function<bool(std::string_view)>& sink) const {
  // Unedited lines that still lie one after another in the original bytes
  // go out as one piece together with their endings.
  const std::string_view original = original_.view();
  std::size_t runStart = 0;
  std::size_t runEnd = 0;
  const bool whole = lines_.VisitWhile([&](const LineEntry& l) {
    const std::string_view ending = EndingBytes(l.ending());
    if (!l.edited() && l.start() == runEnd && runEnd > runStart) {
      runEnd = l.start() + l.length() + ending.size();
      return true;
    }
    if (runEnd > runStart && !sink(original.substr(runStart, runEnd - runStart))) return false;
    runStart = runEnd = 0;
    if (!l.edited()) {
      runStart = l.start();
      runEnd = l.start() + l.length() + ending.size();
      return true;
    }
    const std::string& text = owned_[static_cast<std::size_t>(l.own())];
    if (!text.empty() && !sink(text)) return false;
    return ending.empty() || sink(ending);
  });
  if (!whole) return false;
  if (runEnd > runStart) return sink(original.substr(runStart, runEnd - runStart));
  return true;
}

std::string TextBuffer::Bytes() const {
  std::string bytes;
  WriteTo([&bytes](std::string_view piece) {
    bytes.append(piece);
    return true;
  });
  return bytes;
}

}  // namespace velt::ed
