#include "text_buffer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/text/line_ending.h"
#include "common/workers/worker_pool.h"

namespace velt::ed {

std::string_view EndingBytes(Ending ending) {
  switch (ending) {
    case Ending::Lf: return "\n";
    case Ending::CrLf: return "\r\n";
    case Ending::None: break;
  }
  return {};
}

TextBuffer::TextBuffer() { lines_.PushBack(LineEntry{}); }

// The lines of a big file are found in pieces side by side: each piece
// counts its line feeds, and then, knowing the number of its first line,
// writes the entries of the lines that end in it.
TextBuffer TextBuffer::FromBytes(FileBytes bytes) {
  constexpr std::size_t kPiece = std::size_t{16} << 20;
  constexpr std::size_t kNone = ~std::size_t{0};
  TextBuffer buffer;
  buffer.original_ = std::move(bytes);
  const char* data = buffer.original_.view().data();
  const std::size_t size = buffer.original_.size();
  const std::size_t pieces = std::max<std::size_t>(1, (size + kPiece - 1) / kPiece);
  const unsigned threads = tools::ThreadsForBigFiles();
  // Calls feed(where) for each line feed of piece k, in order.
  const auto each_feed = [&](std::size_t k, auto&& feed) {
    if (size == 0) return;  // and data may be null
    const char* at = data + std::min(size, k * kPiece);
    const char* const end = data + std::min(size, (k + 1) * kPiece);
    while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr)
      feed(static_cast<std::size_t>(at++ - data));
  };
  std::vector<std::size_t> feeds(pieces, 0);
  std::vector<std::size_t> lastFeed(pieces, kNone);
  tools::SideBySide(pieces, threads, [&](std::size_t k) {
    std::size_t count = 0;  // here, not in feeds[k], whose neighbours other threads write
    std::size_t last = kNone;
    each_feed(k, [&](std::size_t feed) {
      ++count;
      last = feed;
    });
    feeds[k] = count;
    lastFeed[k] = last;
  });
  // Each piece's first line: its number, and where it starts.
  std::vector<std::size_t> firstLine(pieces, 0);
  std::vector<std::size_t> firstStart(pieces, 0);
  for (std::size_t k = 1; k < pieces; ++k) {
    firstLine[k] = firstLine[k - 1] + feeds[k - 1];
    firstStart[k] = lastFeed[k - 1] != kNone ? lastFeed[k - 1] + 1 : firstStart[k - 1];
  }
  const std::size_t lines = firstLine.back() + feeds.back() + 1;  // the last line has no ending
  // A chunk of the line table is made by the thread of the piece its lines
  // end in, as it fills it; one whose lines end in two pieces, first.
  constexpr std::size_t kChunk = ChunkedList<LineEntry>::kChunkSize;
  std::vector<std::vector<LineEntry>> chunks((lines + kChunk - 1) / kChunk);
  const auto make = [&](std::size_t chunk) { chunks[chunk].resize(std::min(kChunk, lines - chunk * kChunk)); };
  for (std::size_t k = 1; k < pieces; ++k) {
    if (firstLine[k] % kChunk != 0 && chunks[firstLine[k] / kChunk].empty()) make(firstLine[k] / kChunk);
  }
  const auto entry = [&](std::size_t line) -> LineEntry& {
    if (chunks[line / kChunk].empty()) make(line / kChunk);
    return chunks[line / kChunk][line % kChunk];
  };
  tools::SideBySide(pieces, threads, [&](std::size_t k) {
    std::size_t line = firstLine[k];
    std::size_t start = firstStart[k];
    each_feed(k, [&](std::size_t feed) {
      const std::size_t ending = tools::LineEndingLength({data + start, feed + 1 - start});
      entry(line++) = LineEntry{start, feed + 1 - start - ending, ending == 2 ? Ending::CrLf : Ending::Lf};
      start = feed + 1;
    });
  });
  const std::size_t lastStart = lastFeed.back() != kNone ? lastFeed.back() + 1 : firstStart.back();
  entry(lines - 1) = LineEntry{lastStart, size - lastStart, Ending::None};
  if (lines > 1) buffer.defaultEnding_ = entry(0).ending();
  buffer.lines_.AssignChunks(std::move(chunks));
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
  ++version_;
  LineEntry& l = lines_[line];
  if (!l.edited()) l = LineEntry::Edited(NewOwned(std::string(Text(line))), l.ending());
  return owned_[static_cast<std::size_t>(l.own())];
}

// An unedited line is written from the original bytes together with its
// ending, so a line whose ending changes becomes the buffer's own first.
void TextBuffer::SetEnding(std::size_t line, Ending ending) {
  if (lines_[line].ending() == ending) return;
  ++version_;
  Edit(line);
  lines_[line].SetEnding(ending);
}

void TextBuffer::InsertLine(std::size_t line, std::string text, Ending ending) {
  ++version_;
  lines_.insert(line, LineEntry::Edited(NewOwned(std::move(text)), ending));
}

void TextBuffer::EraseLine(std::size_t line) {
  ++version_;
  const LineEntry& l = lines_[line];
  if (l.edited()) {
    owned_[static_cast<std::size_t>(l.own())] = std::string();
    freeOwned_.push_back(l.own());
  }
  lines_.erase(line);
}

TextSnapshot TextBuffer::Snapshot() const {
  TextSnapshot snapshot;
  snapshot.original_ = original_.view();
  snapshot.lines_ = lines_;
  snapshot.owned_ = owned_;
  return snapshot;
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

std::optional<std::size_t> TextBuffer::OffsetInOriginal(std::string_view piece) const {
  const auto at = reinterpret_cast<std::uintptr_t>(piece.data());
  const auto from = reinterpret_cast<std::uintptr_t>(original_.view().data());
  if (piece.empty() || at < from || at + piece.size() > from + original_.size()) return std::nullopt;
  return at - from;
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
