// A file of records (common/record_file.h): Tab and Shift-Tab go from
// field to field, F8 steps to the records that break the file's shape
// (common/record_check.h), and a save asks before it writes records
// changed since the file was opened that break it.  The check of a big
// file runs in the background; the editor looks for its result between
// keys.
#include <chrono>
#include <thread>
#include <utility>

#include "common/records/record_ruler.h"
#include "common/text/text_characters.h"
#include "editor.h"
#include "editor_windows.h"
#include "record_editing.h"
#include "records/record_layout.h"

namespace velt::ed {

namespace {

constexpr auto kPollEvery = std::chrono::milliseconds(10);

std::string Records(std::size_t count) { return std::to_string(count) + (count == 1 ? " record" : " records"); }

// The first column of `line` (from 0) that holds a stray character.
std::size_t StrayColumn(std::string_view line, const tools::RecordShape& shape, tools::Encoding encoding) {
  for (const std::uint32_t c : shape.strayColumns) {
    const tools::ColumnPlace place = tools::LocateColumn(line, c, encoding);
    if (place.beyond == 0 && place.byte < line.size() && line[place.byte] != ' ') return c;
  }
  return 0;
}

}  // namespace

void Editor::ToggleRuler() {
  if (!doc_.records) {
    Tone();
    return Say("Not a file of records, which the ruler names the fields of: ed --records FILE takes one", false);
  }
  ruler_ = !ruler_;
  Scroll();
}

// Under the status line, scrolled sideways with the text.
void Editor::DrawRuler() {
  if (!RulerShown()) return;
  Video& video = io_.screen.video;
  const std::vector<tools::RulerCell> cells = tools::RecordRuler(left_, kScreenCols);
  for (std::size_t k = 0; k < cells.size(); ++k)
    video.QFILL(kFirstTextRow, static_cast<int>(k) + 1, 1, 1, cells[k].code,
                cells[k].inField ? kRulerFieldAttr : kRulerAttr);
}

void Editor::StartRecordCheck() {
  if (doc_.records) records_.Check(doc_.text, doc_.encoding);
}

void Editor::FinishRecordCheck() {
  records_.Finish();
  TakeRecordCheck();
}

// Keys are looked for while the check runs, and its result is shown as it
// comes: typing never waits for it.
void Editor::WaitWhileChecking() {
  while (records_.Running()) {
    if (records_.Poll()) {
      TakeRecordCheck();
      Draw();
    }
    if (!records_.Running() || io_.screen.keyboard.InputReady()) return;
    io_.screen.video.Show();
    std::this_thread::sleep_for(kPollEvery);
  }
}

void Editor::TakeRecordCheck() {
  if (std::exchange(stepWhenChecked_, false) && records_.IsCurrent(doc_.text)) StepToBreaking();
}

// From the last field on to the next line's first, and back.
void Editor::TabToField(bool back) {
  const std::optional<std::size_t> to = back ? PreviousFieldStart(col_) : NextFieldStart(col_);
  if (to) return MoveTo(line_, *to);
  if (!back && line_ + 1 < doc_.text.LineCount()) return MoveTo(line_ + 1, 0);
  if (back && line_ > 0) return MoveTo(line_ - 1, static_cast<std::size_t>(kRecordFields.back().first - 1));
  Tone();
}

// The next record after the cursor's line that breaks the shape, round
// from the top; the text checked is the text as it stands.
void Editor::StepToBreaking() {
  if (!doc_.records) {
    Tone();
    return Say("Not a file of records: ed --records FILE takes one as records", false);
  }
  if (!records_.IsCurrent(doc_.text)) {
    records_.Check(doc_.text, doc_.encoding);
    if (records_.Running()) {
      stepWhenChecked_ = true;
      return Say("Checking the records; typing goes on meanwhile", false);
    }
  }
  const tools::RecordCheck* check = records_.Last();
  if (check == nullptr) return Say("The records could not be checked: not enough memory", true);
  const std::optional<std::size_t> next = check->NextBreaking(line_);
  if (!next) return Say("No record breaks the file's shape: " + Records(check->Records()) + " checked", false);
  JumpTo(*next, 0);
  Say(BreakingNote(*next), false);
}

// "Line 40, 3 of 12 that break the shape: ..." with each fault of the
// record, the other line of a pair of names first among them.
std::string Editor::BreakingNote(std::size_t line) const {
  const tools::RecordCheck& check = *records_.Last();
  const std::string_view text = doc_.text.Text(line);
  const std::uint8_t faults = check.FaultsOf(line);
  std::size_t nth = 0;
  for (std::size_t r = 0; r <= line; ++r) nth += check.FaultsOf(r) != 0;
  std::string note = "Line " + std::to_string(line + 1) + ", " + std::to_string(nth) + " of " +
                     std::to_string(check.Breaking()) + " breaking the shape:";
  const auto add = [&](const std::string& what) { note += (note.back() == ':' ? " " : "; ") + what; };
  if (faults & tools::kSharedUserName) {
    if (const std::optional<tools::NameShare> share = check.SharedName(text)) {
      const std::size_t other = share->first == line ? share->second : share->first;
      add("user name also on line " + std::to_string(other + 1) +
          (share->records > 2 ? " and " + std::to_string(share->records - 2) + " more" : ""));
    }
  }
  if (faults & tools::kNoUserName) add("no user name");
  if (faults & tools::kStrayCharacter)
    add("character in column " + std::to_string(StrayColumn(text, check.Shape(), doc_.encoding) + 1) +
        ", blank in nearly all");
  if (faults & tools::kOverlong)
    add("longer than nearly all (" + std::to_string(tools::ColumnCount(text, doc_.encoding)) + " columns)");
  return note;
}

// Which region had no blank to give, by its columns.
void Editor::SayRegionFull() {
  Tone();
  const RecordRegion region = RegionAtColumn(static_cast<long>(col_) + 1);
  const std::string columns = std::to_string(region.first) + "-" + std::to_string(region.last);
  Say(region.field != nullptr ? "Not typed: " + std::string(region.field->name) + " (columns " + columns + ") is full"
                              : "Not typed: columns " + columns + ", between the fields, have no blank left",
      false);
}

// What was in the file already is never asked about: only records edited
// or put in since it was opened.
bool Editor::ChangedRecordsAgreed() {
  if (!doc_.records) return true;
  records_.CheckNow(doc_.text, doc_.encoding);
  const std::size_t changed = records_.ChangedBreaking().size();
  if (changed == 0) return true;
  if (OpenShapeWindow(io_.screen.windows, changed) && AnsweredYes()) return true;
  Say("Not saved; F8 steps to the records that break the file's shape", false);
  return false;
}

}  // namespace velt::ed
