#include "record_watch.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>

#include "common/workers/background_work.h"

namespace velt::ed {

// The kinds of text a check reads, named so that a check that runs may hold one.
namespace record_watch_detail {

// What a check reads: the records in pieces for the check itself, and one
// after another, with whether each is edited, for what the editor keeps.
class CheckedText {
 public:
  using EachRecord = std::function<void(std::size_t record, std::string_view text, bool edited)>;
  virtual ~CheckedText() = default;
  virtual const tools::RecordLines& Records() const = 0;
  virtual void Walk(const EachRecord& visit) const = 0;
};

// The file's bytes as opened, before any change.
class OpenedBytes final : public CheckedText {
 public:
  explicit OpenedBytes(std::string_view bytes) : bytes_(bytes) {}
  const tools::RecordLines& Records() const override { return bytes_; }
  void Walk(const EachRecord& visit) const override {
    struct Counted final : tools::RecordLines::Reader {
      explicit Counted(const EachRecord& v) : visit(v) {}
      void Line(std::string_view text) override { visit(record++, text, false); }
      const EachRecord& visit;
      std::size_t record = 0;
    } counted(visit);
    for (std::size_t piece = 0; piece < bytes_.Pieces(); ++piece) bytes_.Read(piece, counted);
  }

 private:
  tools::RecordBytes bytes_;
};

// The lines of the text, or of a snapshot of it (`Lines` then holds it).
template <class Lines>
class TextLines final : public CheckedText, public tools::RecordLines {
 public:
  static constexpr std::size_t kPieceLines = 64 * 1024;
  TextLines(Lines lines, std::size_t records) : lines_(std::move(lines)), records_(records) {}
  const tools::RecordLines& Records() const override { return *this; }
  std::size_t Pieces() const override { return (records_ + kPieceLines - 1) / kPieceLines; }
  void Read(std::size_t piece, Reader& reader) const override {
    const std::size_t from = piece * kPieceLines;
    lines_.VisitLines(from, std::min(records_, from + kPieceLines),
                      [&](std::string_view text, bool) { reader.Line(text); });
  }
  void Walk(const EachRecord& visit) const override {
    std::size_t record = 0;
    lines_.VisitLines(0, records_, [&](std::string_view text, bool edited) { visit(record++, text, edited); });
  }

 private:
  Lines lines_;
  std::size_t records_;
};

// The last line is no record when it is empty and has no ending: it only
// stands for the end of the file.
std::size_t RecordsOf(const TextBuffer& text) {
  const std::size_t last = text.LineCount() - 1;
  return text.LineCount() - (text.Text(last).empty() && text.EndingOf(last) == Ending::None ? 1 : 0);
}

}  // namespace record_watch_detail

using namespace record_watch_detail;

struct RecordWatch::Outcome {
  std::optional<tools::RecordCheck> check;
  std::size_t version = 0;
  std::vector<std::size_t> changed;
  std::shared_ptr<const std::vector<std::uint64_t>> openBreaking;  // from the check of the file as opened
};

namespace {

// The check, then what the editor keeps of it; with no `openBreaking` yet,
// the text is the file as opened, whose breaking records are kept: by the
// check itself, on its threads, when no record is edited yet.
RecordWatch::Outcome Examine(const CheckedText& text, tools::Encoding encoding, std::size_t version,
                             std::shared_ptr<const std::vector<std::uint64_t>> openBreaking,
                             const std::stop_token& stop) {
  RecordWatch::Outcome outcome;
  outcome.version = version;
  const bool opening = openBreaking == nullptr;
  outcome.check = tools::CheckRecords(text.Records(), encoding, tools::ThreadsForRecordCheck(), stop,
                                      {.breakingTexts = opening && version == 0});
  if (!outcome.check) return outcome;
  if (opening && version == 0) {
    outcome.openBreaking = std::make_shared<std::vector<std::uint64_t>>(outcome.check->TakeBreakingTexts());
    return outcome;  // nothing is edited yet
  }
  const tools::RecordCheck& check = *outcome.check;
  if (opening) {
    auto hashes = std::make_shared<std::vector<std::uint64_t>>();
    text.Walk([&](std::size_t record, std::string_view line, bool edited) {
      if (!edited && check.FaultsOf(record) != 0) hashes->push_back(tools::TextHash(line));
    });
    std::sort(hashes->begin(), hashes->end());
    outcome.openBreaking = openBreaking = std::move(hashes);
  }
  text.Walk([&](std::size_t record, std::string_view line, bool edited) {
    if (edited && check.FaultsOf(record) != 0 &&
        !std::binary_search(openBreaking->begin(), openBreaking->end(), tools::TextHash(line)))
      outcome.changed.push_back(record);
  });
  return outcome;
}

}  // namespace

// What the work reads is made before it starts and goes after it ends.
struct RecordWatch::Run {
  std::unique_ptr<CheckedText> text;
  bool opening = false;
  std::size_t version = 0;
  std::optional<tools::BackgroundWork<Outcome>> work;
};

RecordWatch::RecordWatch() = default;
RecordWatch::~RecordWatch() = default;

void RecordWatch::Check(const TextBuffer& text, tools::Encoding encoding) {
  if (running_ && running_->version == text.Version()) return;  // that text is being checked
  if (running_ && running_->opening) Finish();
  running_.reset();
  if (IsCurrent(text)) return;
  const std::size_t records = RecordsOf(text);
  if (records < kAtOnceRecords) {
    const TextLines<const TextBuffer&> lines(text, records);
    return Take(Examine(lines, encoding, text.Version(), openBreaking_, {}));
  }
  auto run = std::make_unique<Run>();
  run->opening = openBreaking_ == nullptr;
  run->version = text.Version();
  if (text.Version() == 0)
    run->text = std::make_unique<OpenedBytes>(text.OriginalBytes());
  else
    run->text = std::make_unique<TextLines<TextSnapshot>>(text.Snapshot(), records);
  run->work.emplace(
      [text = run->text.get(), encoding, version = text.Version(), open = openBreaking_](const std::stop_token& stop) {
        try {
          return Examine(*text, encoding, version, open, stop);
        } catch (const std::bad_alloc&) {
          return Outcome{};  // no check: not enough memory for one
        }
      });
  running_ = std::move(run);
}

void RecordWatch::CheckNow(const TextBuffer& text, tools::Encoding encoding) {
  Check(text, encoding);
  Finish();
}

bool RecordWatch::Poll() {
  if (!running_ || !running_->work->Done()) return false;
  Finish();
  return true;
}

void RecordWatch::Finish() {
  if (!running_) return;
  Outcome outcome = running_->work->Take();
  running_.reset();
  Take(std::move(outcome));
}

void RecordWatch::Take(Outcome outcome) {
  if (!outcome.check) return;
  last_ = std::move(outcome.check);
  lastVersion_ = outcome.version;
  changedBreaking_ = std::move(outcome.changed);
  if (outcome.openBreaking) openBreaking_ = std::move(outcome.openBreaking);
}

}  // namespace velt::ed
