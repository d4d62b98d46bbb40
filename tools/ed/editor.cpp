#include "editor.h"

#include <utility>

#include "pc/keys.h"
#include "typed_character.h"

namespace velt::ed {

namespace {
constexpr char kCtrlB = 2;  // find backward
constexpr char kCtrlC = 3;  // copy the line, or the selected lines
constexpr char kCtrlD = 4;  // duplicate the line
constexpr char kCtrlF = 6;  // find
constexpr char kCtrlG = 7;  // go to a line
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kCtrlK = 11;          // cut the line, or the selected lines
constexpr char kCtrlL = 12;          // go to a line
constexpr char kCtrlN = 14;          // find the same text again, the same way
constexpr char kCtrlO = 15;          // save as
constexpr char kCtrlP = 16;          // paste the lines cut or copied
constexpr char kCtrlR = 18;          // redo
constexpr char kCtrlS = 19;          // save, and go on editing
constexpr char kCtrlU = 21;          // undo
constexpr char kCtrlY = 25;          // delete the whole line
constexpr char kCtrlBackslash = 28;  // replace
constexpr char kDelByte = 127;       // what some terminals send for Backspace

// The keys that change the text, which a file opened to be viewed refuses.
bool ChangesText(const std::string& key) {
  if (IsExtended(key)) {
    const auto scan = static_cast<unsigned char>(key[1]);
    return scan == kScanIns || scan == kScanDel || scan == kScanF4;
  }
  if (IsCharacterKey(key)) return true;
  if (key.size() != 1) return false;
  switch (key[0]) {
    case kEnter:
    case kBackspace:
    case kDelByte:
    case kTab:
    case kCtrlY:
    case kCtrlD:
    case kCtrlU:
    case kCtrlR:
    case kCtrlK:
    case kCtrlP:
    case kCtrlBackslash: return true;
    default: return false;
  }
}

bool IsShiftedArrow(const std::string& key) {
  return IsExtended(key) && (key[1] == static_cast<char>(kScanShiftUp) || key[1] == static_cast<char>(kScanShiftDown));
}
}  // namespace

void Editor::Run() {
  if (!records_.Last() && !records_.Running()) StartRecordCheck();
  while (!done_) {
    Draw();
    WaitWhileChecking();
    HandleInput(io_.screen.WaitEvent());
  }
}

void Editor::Say(std::string text, bool error) {
  message_ = std::move(text);
  messageIsError_ = error;
}

std::optional<std::pair<std::size_t, std::size_t>> Editor::Selection() const {
  if (!anchor_) return std::nullopt;
  return std::pair{std::min(*anchor_, line_), std::max(*anchor_, line_)};
}

// A selection lasts while Shift and an arrow extend it; the keys that cut
// or copy take it, and any other key ends it.  ESC ends it and does no more.
void Editor::HandleKey(const std::string& key) {
  message_.clear();
  const bool cutLast = std::exchange(cutLast_, false);
  if (key.empty()) return;
  if (anchor_ && key == std::string(1, kEsc)) {
    anchor_.reset();
    return;
  }
  if (!IsShiftedArrow(key) && key != std::string(1, kCtrlK) && key != std::string(1, kCtrlC)) anchor_.reset();
  const bool tabByField = doc_.records && key == std::string(1, kTab);
  if (ChangesText(key) && !tabByField && RefusedInView()) return;
  if (IsExtended(key)) return HandleExtendedKey(static_cast<unsigned char>(key[1]));
  if (key.size() != 1) return TypeKey(key);
  if (key[0] == kCtrlK) return CutLines(cutLast);
  HandleControlKey(key[0]);
}

void Editor::HandleExtendedKey(unsigned char scan) {
  if (HandleMotion(scan)) return;
  switch (scan) {
    case kScanShiftUp:
    case kScanShiftDown: Select(scan); return;
    case kScanIns: insert_ = !insert_; return;
    case kScanDel: DeleteForward(); return;
    case kScanF1: ShowHelp(); return;
    case kScanF2: SaveAndGoOn(); return;
    case kScanF3: FileMenu(); return;
    case kScanF4: Replace(); return;
    case kScanF7: Find(true, Way::Forward); return;
    case kScanF6: ToggleRuler(); return;
    case kScanF8: StepToBreaking(); return;
    case kScanShiftTab: return doc_.records ? TabToField(true) : Tone();
    case kScanShiftF7: Find(true, Way::Backward); return;
    case kScanF12: SaveAs(); return;
    default: Tone(); return;
  }
}

void Editor::HandleControlKey(char ch) {
  switch (ch) {
    case kEnter: SplitLine(); return;
    case kBackspace:
    case kDelByte: Backspace(); return;
    case kCtrlY: DeleteLine(); return;
    case kCtrlD: DuplicateLine(); return;
    case kCtrlC: CopyLines(); return;
    case kCtrlP: PasteLines(); return;
    case kCtrlU: Undo(); return;
    case kCtrlR: Redo(); return;
    case kCtrlF: Find(true, Way::Forward); return;
    case kCtrlB: Find(true, Way::Backward); return;
    case kCtrlN: Find(false, Way::AsBefore); return;
    case kCtrlG:
    case kCtrlL: GoToLine(); return;
    case kCtrlBackslash: Replace(); return;
    case kCtrlS: SaveAndGoOn(); return;
    case kCtrlO: SaveAs(); return;
    case kTab: return doc_.records ? TabToField(false) : TypeText(std::string(1, kTab));
    default: TypeKey(std::string(1, ch)); return;
  }
}

// Looking is all a file opened to be viewed allows: what would change it
// rings the bell and says why.
bool Editor::RefusedInView(bool saving) {
  if (!doc_.viewOnly) return false;
  Tone();
  Say(saving ? "View only: the file is not saved from here" : "View only: nothing in the file can be changed here",
      false);
  return true;
}

}  // namespace velt::ed
