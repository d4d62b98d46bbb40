#include "common/records/record_check.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "common/text/line_ending.h"
#include "common/workers/worker_pool.h"
#include "records/record_layout.h"

namespace velt::tools {

// The steps' own types, named so that the maker of a check may hold them.
namespace record_check_detail {

constexpr std::size_t kPartitions = 256;  // names go to one by their key's top byte
std::size_t PartitionOf(const NameKey& key) { return static_cast<std::size_t>(key.hash >> 56); }

struct NameEntry {
  NameKey key;
  std::uint32_t line;  // within its piece
};

// What the first reading of a piece finds.
struct PieceSurvey {
  std::size_t lines = 0;
  std::vector<std::uint32_t> filled;                            // by column: the lines with a character there
  std::vector<std::uint32_t> lengths;                           // by length in columns, up to kShapeColumns
  std::vector<NameEntry> names;                                 // by partition, in line order within one
  std::array<std::uint32_t, kPartitions + 1> partitionStart{};  // where each partition's names start
};

// Whether the first columns of the user field are blanks: while they are,
// each is one byte, so the bytes tell in either reading.
bool NameIsBlank(std::string_view line) {
  const std::size_t bytes = std::min(line.size(), kNameColumns);
  for (std::size_t at = 0; at < bytes; ++at)
    if (line[at] != ' ') return false;
  return true;
}

class Surveyor final : public RecordLines::Reader {
 public:
  Surveyor(PieceSurvey& survey, Encoding encoding) : survey_(survey), encoding_(encoding) {
    survey_.lengths.assign(kShapeColumns + 1, 0);
  }

  void Line(std::string_view text) override {
    ++survey_.lengths[CountFilled(text)];
    const UserName name = UserNameOf(text, encoding_);
    if (!name.empty) survey_.names.push_back({name.key, static_cast<std::uint32_t>(survey_.lines)});
    ++survey_.lines;
  }

  // The names by partition, in their order within each.
  void SortNames() {
    std::array<std::uint32_t, kPartitions + 1>& start = survey_.partitionStart;
    start.fill(0);
    for (const NameEntry& e : survey_.names) ++start[PartitionOf(e.key) + 1];
    for (std::size_t p = 1; p <= kPartitions; ++p) start[p] += start[p - 1];
    std::vector<NameEntry> sorted(survey_.names.size());
    std::array<std::uint32_t, kPartitions + 1> next = start;
    for (const NameEntry& e : survey_.names) sorted[next[PartitionOf(e.key)]++] = e;
    survey_.names = std::move(sorted);
  }

 private:
  // One byte a column adds without a branch, which the compiler does
  // sixteen at a time.
  std::size_t CountFilled(std::string_view text) {
    std::vector<std::uint32_t>& filled = survey_.filled;
    if (encoding_ == Encoding::PcText || !BeyondAscii(text)) {
      const std::size_t columns = std::min(text.size(), kShapeColumns);
      if (filled.size() < columns) filled.resize(columns, 0);
      const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
      std::uint32_t* counts = filled.data();
      for (std::size_t c = 0; c < columns; ++c) counts[c] += bytes[c] != ' ';
      return columns;
    }
    return EachFilledColumn(text, encoding_, [&](std::size_t c) {
      if (filled.size() <= c) filled.resize(c + 1, 0);
      ++filled[c];
    });
  }

  PieceSurvey& survey_;
  Encoding encoding_;
};

// A column is stray where it is blank in nearly every record and clearly
// rarer than the column before it; a rare column that follows a used one
// gently, as the ends of long notes between the fields do, is a tail of it.
// A field's own columns hold its values, whose lengths vary: a long one is
// no stray there however rare.
RecordShape ShapeOf(std::size_t records, const std::vector<std::uint64_t>& filled,
                    const std::vector<std::uint64_t>& lengths) {
  RecordShape shape;
  const std::uint64_t n = records;
  const auto rare = [&](std::uint64_t count) { return count > 0 && count * 100 <= n * (100 - kNearlyEvery); };
  bool tail = false;  // the column before is used, or a tail itself
  for (std::size_t c = 0; c < filled.size(); ++c) {
    const std::uint64_t count = filled[c];
    const bool used = count * 100 > n * (100 - kNearlyEvery);
    const bool gentle = c > 0 && count * 10 >= filled[c - 1];
    const bool nowTail = rare(count) && gentle && tail;
    const bool inField = FieldAtColumn(static_cast<long>(c) + 1) != nullptr;
    if (rare(count) && !nowTail && !inField) shape.strayColumns.push_back(static_cast<std::uint32_t>(c));
    tail = used || nowTail;
  }
  std::uint64_t upTo = 0;
  for (std::size_t length = 0; length < lengths.size(); ++length) {
    upTo += lengths[length];
    if (upTo * 100 >= n * kNearlyEvery) {
      shape.usualLength = length;
      break;
    }
  }
  return shape;
}

// The names of one partition, piece after piece, counted by key in a table
// that grows with the names, not with the records: one name in every
// record is one entry.
class NameTable {
 public:
  struct Entry {
    NameKey key;
    NameShare share;
  };

  std::uint32_t Count(const NameKey& key, std::size_t line) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    std::size_t slot = Home(key);
    while (slots_[slot] != 0 && entries_[slots_[slot] - 1].key != key) slot = (slot + 1) & (slots_.size() - 1);
    if (slots_[slot] == 0) {
      entries_.push_back({key, {0, line, 0}});
      slots_[slot] = static_cast<std::uint32_t>(entries_.size());
    }
    NameShare& share = entries_[slots_[slot] - 1].share;
    if (++share.records == 2) share.second = line;
    return slots_[slot] - 1;
  }
  const Entry& operator[](std::uint32_t index) const { return entries_[index]; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::size_t Home(const NameKey& key) const { return static_cast<std::size_t>(key.hash) & (slots_.size() - 1); }
  void Grow() {
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      std::size_t slot = Home(entries_[i].key);
      while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
  }
  std::vector<std::uint32_t> slots_;  // an entry's index + 1; 0 for none
  std::vector<Entry> entries_;
};

class LineJudge final : public RecordLines::Reader {
 public:
  LineJudge(const RecordShape& shape, Encoding encoding, std::uint8_t* faults, std::vector<std::uint64_t>* texts)
      : shape_(shape), encoding_(encoding), faults_(faults), texts_(texts) {}
  void Line(std::string_view text) override {
    const std::uint8_t faults = *faults_ | FaultsByShape(text, shape_, encoding_);
    *faults_++ = faults;
    if (faults == 0) return;
    ++breaking;
    for (int bit = 0; bit < 4; ++bit) withFault[bit] += (faults >> bit) & 1;
    if (texts_ != nullptr) texts_->push_back(TextHash(text));
  }
  std::size_t breaking = 0;
  std::size_t withFault[4] = {};

 private:
  const RecordShape& shape_;
  Encoding encoding_;
  std::uint8_t* faults_;
  std::vector<std::uint64_t>* texts_;  // null: not kept
};

}  // namespace record_check_detail

using namespace record_check_detail;

std::size_t RecordBytes::Pieces() const { return (bytes_.size() + pieceBytes_ - 1) / pieceBytes_; }

// A piece starts at the first line that starts in its stretch of bytes.
std::size_t RecordBytes::PieceStart(std::size_t piece) const {
  if (piece == 0) return 0;
  const std::size_t from = piece * pieceBytes_ - 1;
  if (from >= bytes_.size()) return bytes_.size();
  const void* feed = std::memchr(bytes_.data() + from, '\n', bytes_.size() - from);
  return feed == nullptr ? bytes_.size() : static_cast<std::size_t>(static_cast<const char*>(feed) - bytes_.data()) + 1;
}

void RecordBytes::Read(std::size_t piece, Reader& reader) const {
  const char* const data = bytes_.data();
  const std::size_t start = PieceStart(piece);
  const std::size_t end = piece + 1 >= Pieces() ? bytes_.size() : PieceStart(piece + 1);
  for (std::size_t at = start; at < end;) {
    const void* found = std::memchr(data + at, '\n', end - at);
    if (found == nullptr) {
      reader.Line(bytes_.substr(at, end - at));
      break;
    }
    const auto feed = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    reader.Line(WithoutLineEnding(bytes_.substr(at, feed + 1 - at)));
    at = feed + 1;
  }
  if (read_) read_(start, end);
}

std::size_t RecordCheck::WithFault(RecordFault fault) const {
  for (int bit = 0; bit < 4; ++bit)
    if (fault == 1 << bit) return withFault_[bit];
  return 0;
}

std::optional<std::size_t> RecordCheck::NextBreaking(std::size_t record) const {
  const std::size_t records = faults_.size();
  if (breaking_ == 0) return std::nullopt;
  const std::size_t start = record < records ? record + 1 : 0;
  for (std::size_t n = 0; n < records; ++n) {
    const std::size_t r = (start + n) % records;
    if (faults_[r] != 0) return r;
  }
  return std::nullopt;
}

std::optional<NameShare> RecordCheck::SharedName(std::string_view line) const {
  const UserName name = UserNameOf(line, encoding_);
  if (name.empty) return std::nullopt;
  const auto found = std::lower_bound(groups_.begin(), groups_.end(), name.key,
                                      [](const Group& group, const NameKey& key) { return group.key < key; });
  if (found == groups_.end() || found->key != name.key) return std::nullopt;
  return found->share;
}

std::uint8_t RecordCheck::Judge(std::string_view line) const {
  return FaultsByShape(line, shape_, encoding_) | (SharedName(line) ? kSharedUserName : 0);
}

std::uint8_t FaultsByShape(std::string_view line, const RecordShape& shape, Encoding encoding) {
  std::uint8_t faults = NameIsBlank(line) ? kNoUserName : 0;
  std::size_t columns = 0;
  if (encoding == Encoding::PcText || !BeyondAscii(line)) {
    columns = std::min(line.size(), kShapeColumns);
    for (const std::uint32_t c : shape.strayColumns) {
      if (c >= columns) break;
      if (line[c] != ' ') faults |= kStrayCharacter;
    }
  } else {
    auto stray = shape.strayColumns.begin();
    columns = EachFilledColumn(line, encoding, [&](std::size_t c) {
      while (stray != shape.strayColumns.end() && *stray < c) ++stray;
      if (stray != shape.strayColumns.end() && *stray == c) faults |= kStrayCharacter;
    });
  }
  if (columns > shape.usualLength) faults |= kOverlong;
  return faults;
}

// Made by CheckRecords, step by step.
class RecordCheckMaker {
 public:
  RecordCheckMaker(const RecordLines& lines, Encoding encoding, unsigned threads, std::stop_token stop,
                   CheckWanted wanted)
      : lines_(lines), threads_(threads), stop_(std::move(stop)), wanted_(wanted), surveys_(lines.Pieces()) {
    check_.encoding_ = encoding;
  }

  std::optional<RecordCheck> Make() {
    Survey();
    if (stop_.stop_requested()) return std::nullopt;
    SumUp();
    GroupNames();
    if (stop_.stop_requested()) return std::nullopt;
    JudgeLines();
    if (stop_.stop_requested()) return std::nullopt;
    return std::move(check_);
  }

 private:
  void Survey() {
    SideBySide(surveys_.size(), threads_, [&](std::size_t piece) {
      if (stop_.stop_requested()) return;
      Surveyor surveyor(surveys_[piece], check_.encoding_);
      lines_.Read(piece, surveyor);
      surveyor.SortNames();
    });
  }

  // The pieces' counts together; each piece's first record by number.
  void SumUp() {
    std::vector<std::uint64_t> filled;
    std::vector<std::uint64_t> lengths(kShapeColumns + 1, 0);
    std::size_t records = 0;
    firstLine_.resize(surveys_.size());
    for (std::size_t p = 0; p < surveys_.size(); ++p) {
      const PieceSurvey& s = surveys_[p];
      firstLine_[p] = records;
      records += s.lines;
      if (filled.size() < s.filled.size()) filled.resize(s.filled.size(), 0);
      for (std::size_t c = 0; c < s.filled.size(); ++c) filled[c] += s.filled[c];
      for (std::size_t l = 0; l < s.lengths.size(); ++l) lengths[l] += s.lengths[l];
    }
    check_.shape_ = ShapeOf(records, filled, lengths);
    check_.faults_.assign(records, 0);
  }

  // Each partition of the names on a thread: they mark the records whose
  // name another record shares, each its own records.
  void GroupNames() {
    std::vector<std::vector<RecordCheck::Group>> groups(kPartitions);
    SideBySide(kPartitions, threads_, [&](std::size_t partition) {
      if (stop_.stop_requested()) return;
      NameTable table;
      std::vector<std::uint32_t> entryOf;
      EachName(partition, [&](const NameEntry& e, std::size_t line) { entryOf.push_back(table.Count(e.key, line)); });
      std::size_t n = 0;
      EachName(partition, [&](const NameEntry&, std::size_t line) {
        if (table[entryOf[n++]].share.records > 1) check_.faults_[line] |= kSharedUserName;
      });
      for (const NameTable::Entry& entry : table.entries())
        if (entry.share.records > 1) groups[partition].push_back({entry.key, entry.share});
      std::sort(groups[partition].begin(), groups[partition].end(),
                [](const RecordCheck::Group& a, const RecordCheck::Group& b) { return a.key < b.key; });
    });
    for (std::vector<RecordCheck::Group>& part : groups)
      check_.groups_.insert(check_.groups_.end(), part.begin(), part.end());
  }

  template <class Visit>
  void EachName(std::size_t partition, Visit&& visit) const {
    for (std::size_t p = 0; p < surveys_.size(); ++p) {
      const PieceSurvey& s = surveys_[p];
      for (std::uint32_t i = s.partitionStart[partition]; i < s.partitionStart[partition + 1]; ++i)
        visit(s.names[i], firstLine_[p] + s.names[i].line);
    }
  }

  void JudgeLines() {
    std::atomic<std::size_t> breaking{0};
    std::array<std::atomic<std::size_t>, 4> withFault{};
    std::vector<std::vector<std::uint64_t>> texts(wanted_.breakingTexts ? surveys_.size() : 0);
    SideBySide(surveys_.size(), threads_, [&](std::size_t piece) {
      if (stop_.stop_requested()) return;
      LineJudge judge(check_.shape_, check_.encoding_, check_.faults_.data() + firstLine_[piece],
                      texts.empty() ? nullptr : &texts[piece]);
      lines_.Read(piece, judge);
      breaking += judge.breaking;
      for (std::size_t bit = 0; bit < 4; ++bit) withFault[bit] += judge.withFault[bit];
    });
    check_.breaking_ = breaking;
    for (std::size_t bit = 0; bit < 4; ++bit) check_.withFault_[bit] = withFault[bit];
    if (!texts.empty()) SortTexts(texts);
  }

  // By the hashes' top byte into buckets, each bucket sorted on a thread.
  void SortTexts(const std::vector<std::vector<std::uint64_t>>& texts) {
    std::array<std::size_t, kPartitions + 1> start{};
    for (const auto& piece : texts)
      for (const std::uint64_t hash : piece) ++start[(hash >> 56) + 1];
    for (std::size_t p = 1; p <= kPartitions; ++p) start[p] += start[p - 1];
    std::vector<std::uint64_t>& sorted = check_.breakingTexts_;
    sorted.resize(start[kPartitions]);
    std::array<std::size_t, kPartitions + 1> next = start;
    for (const auto& piece : texts)
      for (const std::uint64_t hash : piece) sorted[next[hash >> 56]++] = hash;
    SideBySide(kPartitions, threads_, [&](std::size_t p) {
      std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(start[p]),
                sorted.begin() + static_cast<std::ptrdiff_t>(start[p + 1]));
    });
  }

  const RecordLines& lines_;
  unsigned threads_;
  std::stop_token stop_;
  CheckWanted wanted_;
  std::vector<PieceSurvey> surveys_;
  std::vector<std::size_t> firstLine_;
  RecordCheck check_;
};

unsigned ThreadsForRecordCheck() {
  if (const char* wanted = std::getenv("VELT_CHECK_THREADS"); wanted != nullptr && std::atoi(wanted) > 0)
    return static_cast<unsigned>(std::atoi(wanted));
  return AvailableProcessors();
}

std::optional<RecordCheck> CheckRecords(const RecordLines& lines, Encoding encoding, unsigned threads,
                                        std::stop_token stop, CheckWanted wanted) {
  return RecordCheckMaker(lines, encoding, threads, std::move(stop), wanted).Make();
}

std::uint64_t TextHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace velt::tools
