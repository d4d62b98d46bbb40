#pragma once
// The record check: which records of a file break the file's own shape.
// The shape is read off the file, not guessed from a format, so that what
// a user's file holds between and beyond the fields is never wrong by
// itself.  A record breaks the shape when
//   - it has a character between or beyond the fields, in a column that is
//     blank in nearly every record (99 in 100) and clearly rarer than in the
//     column before it (at most a tenth), so that the ends of notes of
//     varying length are not taken for one (inside a field, a rare long
//     value is the field's own);
//   - it is longer than nearly every record;
//   - its user name is blank;
//   - its user name stands in another record too.
// Columns and names are read as common/records/record_line.h says.  The lines are
// read in pieces side by side, twice; the names are told apart by their
// keys in groups of their own, so that a file whose records all have one
// name costs no more than one whose names all differ.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records/record_line.h"
#include "common/text/text_encoding.h"

namespace velt::tools {

// Why a record breaks the shape; a record may have several of them.
enum RecordFault : std::uint8_t {
  kStrayCharacter = 1,  // a character in a column blank in nearly every record
  kOverlong = 2,        // longer than nearly every record
  kNoUserName = 4,      // the user name's columns are blank
  kSharedUserName = 8,  // another record has the same user name
};
inline constexpr std::uint8_t kAllFaults = 15;

// "Nearly every record": at least this many in a hundred.
inline constexpr std::size_t kNearlyEvery = 99;

// What the file's records have in common.
struct RecordShape {
  std::vector<std::uint32_t> strayColumns;  // columns from 0 that hold a stray character, ascending
  std::size_t usualLength = kShapeColumns;  // nearly every record has at most this many columns
};

// The lines to check, in pieces that are read side by side: every line
// once, in order within a piece and piece after piece.
class RecordLines {
 public:
  struct Reader {
    virtual void Line(std::string_view text) = 0;
  };
  virtual ~RecordLines() = default;
  virtual std::size_t Pieces() const = 0;
  // Hands each line of piece `piece` to `reader`, without its ending.
  virtual void Read(std::size_t piece, Reader& reader) const = 0;
};

// The lines of a file's bytes: each ends at a line feed, a CR before it is
// no part of it, and a last line without an ending is one when it is not
// empty; so the lines are numbered as list and ed number them.
// After each piece is read, `read(from, to)` is called with its bytes, on
// the thread that read them, so that their pages can be let go.
class RecordBytes final : public RecordLines {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{4} << 20;
  using PiecesRead = std::function<void(std::size_t from, std::size_t to)>;
  explicit RecordBytes(std::string_view bytes, std::size_t pieceBytes = kPieceBytes, PiecesRead read = {})
      : bytes_(bytes), pieceBytes_(pieceBytes), read_(std::move(read)) {}
  std::size_t Pieces() const override;
  void Read(std::size_t piece, Reader& reader) const override;

 private:
  std::size_t PieceStart(std::size_t piece) const;
  std::string_view bytes_;
  std::size_t pieceBytes_;
  PiecesRead read_;
};

// The records that share one user name: how many, and the first two.
struct NameShare {
  std::size_t records = 0;
  std::size_t first = 0;
  std::size_t second = 0;
};

class RecordCheck {
 public:
  RecordCheck() = default;  // of no records

  Encoding encoding() const { return encoding_; }
  std::size_t Records() const { return faults_.size(); }
  // The records that break the shape, and those with each fault.
  std::size_t Breaking() const { return breaking_; }
  std::size_t WithFault(RecordFault fault) const;
  std::uint8_t FaultsOf(std::size_t record) const { return record < faults_.size() ? faults_[record] : 0; }
  // The first record after `record` that breaks the shape, round past the
  // last record to the first (so `record` itself comes last); nothing when
  // none does.  `record` may lie past the last one.
  std::optional<std::size_t> NextBreaking(std::size_t record) const;
  // The records that share the user name of the record `line` (its text);
  // nothing when no other record has that name.
  std::optional<NameShare> SharedName(std::string_view line) const;
  // The faults of a line by its text alone, against this check's shape and
  // names: for a viewer that knows its lines by where they stand.
  std::uint8_t Judge(std::string_view line) const;
  const RecordShape& Shape() const { return shape_; }
  // The hashes (TextHash) of the texts of the records that break the
  // shape, in order, when the check was asked to keep them.
  const std::vector<std::uint64_t>& BreakingTexts() const { return breakingTexts_; }
  std::vector<std::uint64_t> TakeBreakingTexts() { return std::move(breakingTexts_); }

 private:
  friend class RecordCheckMaker;
  struct Group {
    NameKey key;
    NameShare share;
  };
  Encoding encoding_ = Encoding::PcText;
  RecordShape shape_;
  std::vector<std::uint8_t> faults_;  // by record
  std::vector<Group> groups_;         // the names of more than one record, by key
  std::size_t breaking_ = 0;
  std::size_t withFault_[4] = {};
  std::vector<std::uint64_t> breakingTexts_;
};

// A line's text by a hash, to tell whether a record stands in a file as it
// stood before.
std::uint64_t TextHash(std::string_view text);

// The threads a check of a big file is given: VELT_CHECK_THREADS when set
// (for the benchmark), else the processors this process may run on.
unsigned ThreadsForRecordCheck();

// Checks `lines` on up to `threads` threads, keeping the texts of the
// records that break the shape when asked; nothing when `stop` was
// requested before it was done.
struct CheckWanted {
  bool breakingTexts = false;
};
std::optional<RecordCheck> CheckRecords(const RecordLines& lines, Encoding encoding, unsigned threads,
                                        std::stop_token stop = {}, CheckWanted wanted = {});

// The faults of a line by its text against a shape alone: the stray
// characters, the length and the blank user name.
std::uint8_t FaultsByShape(std::string_view line, const RecordShape& shape, Encoding encoding);

}  // namespace velt::tools
