#include "editor.h"

#include "pc/keys.h"

namespace velt::ed {

namespace {
constexpr char kCtrlD = 4;  // duplicate the line
constexpr char kCtrlF = 6;  // find
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kCtrlN = 14;  // find the same text again
constexpr char kCtrlR = 18;  // redo
constexpr char kCtrlU = 21;  // undo
constexpr char kCtrlY = 25;  // delete the whole line
constexpr char kDelByte = 127;  // what some terminals send for Backspace
}  // namespace

void Editor::Run() {
  while (!done_) {
    Draw();
    HandleInput(io_.screen.WaitEvent());
  }
}

void Editor::Say(std::string text, bool error) {
  message_ = std::move(text);
  messageIsError_ = error;
}

void Editor::HandleKey(const std::string& key) {
  message_.clear();
  if (key.empty()) return;
  if (IsExtended(key)) {
    const auto scan = static_cast<unsigned char>(key[1]);
    if (HandleMotion(scan)) return;
    switch (scan) {
      case kScanIns: insert_ = !insert_; return;
      case kScanDel: DeleteForward(); return;
      case kScanF1: ShowHelp(); return;
      case kScanF3: FileMenu(); return;
      case kScanF7: Find(true); return;
      default: Tone(); return;
    }
  }
  if (key.size() != 1) return TypeKey(key);
  const char ch = key[0];
  switch (ch) {
    case kEnter: SplitLine(); return;
    case kBackspace:
    case kDelByte: Backspace(); return;
    case kCtrlY: DeleteLine(); return;
    case kCtrlD: DuplicateLine(); return;
    case kCtrlU: Undo(); return;
    case kCtrlR: Redo(); return;
    case kCtrlF: Find(true); return;
    case kCtrlN: Find(false); return;
    case kTab: TypeText(key); return;
    default: break;
  }
  TypeKey(key);
}

}  // namespace velt::ed
