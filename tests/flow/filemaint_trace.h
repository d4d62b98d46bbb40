#pragma once
// Runs a session entry point by entry point, for the file-maintenance flow
// tests: the road taken, and the state at each entry into help.  Help itself
// is stood in for: it is recorded and left at once for the main bar, as the
// help facility always ends, so that these tests hold whatever help shows.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness/session.h"
#include "shell/trampoline.h"

namespace velt::test {

struct HelpVisit {
  int windows;     // open windows when help starts
  std::string f1;  // what F1 delivers then
  Video video;     // the screen then
};

struct Trace {
  std::vector<Entry> entries;  // every entry point run, in order
  std::vector<int> windowsAtEntry;
  std::vector<HelpVisit> help;
  bool ended = false;  // the program ended (Quit, Y)
  // The entry point run right after the first run of `e`, or End.
  Entry After(Entry e) const {
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
      if (entries[i] == e) return entries[i + 1];
    return Entry::End;
  }
  bool Reached(Entry e) const {
    for (Entry x : entries)
      if (x == e) return true;
    return false;
  }
};

inline Trace RunTraced(Session& s, const std::vector<std::string>& script, Entry start = Entry::BuildMainScreen) {
  Trace trace;
  s.keyboard.keys.assign(script.begin(), script.end());
  try {
    for (Entry e = start; e != Entry::End;) {
      trace.entries.push_back(e);
      trace.windowsAtEntry.push_back(s.v.windows.Count());
      s.last = e;
      if (e == Entry::HelpFacility) {
        trace.help.push_back({s.v.windows.Count(), s.v.softKeys[1], s.v.video});
        e = Entry::MainBarLoop;
        continue;
      }
      e = Step(s.v, e);
    }
    trace.ended = true;
  } catch (const ScriptEnded&) {
  }
  return trace;
}

// One bar item drawn in the bar look: highlighted 14 on 5, or plain with
// its blank and hot letter 11 on 1 and the rest 14 on 1.
inline testing::AssertionResult BarItemIs(const Video& video, int row, int col, std::string_view text,
                                          bool highlighted) {
  const int n = static_cast<int>(text.size());
  if (video.Text(row, col, n) != text)
    return testing::AssertionFailure() << "row " << row << " col " << col << " reads \"" << video.Text(row, col, n)
                                       << "\", not \"" << text << "\"";
  for (int i = 0; i < n; ++i) {
    const int want = highlighted ? MakeAttr(14, 5) : (i < 2 ? MakeAttr(11, 1) : MakeAttr(14, 1));
    if (video.AttrAt(row, col + i) != want)
      return testing::AssertionFailure() << "\"" << text << "\" cell " << i << " has attribute "
                                         << video.AttrAt(row, col + i) << ", not " << want;
  }
  return testing::AssertionSuccess();
}

// The `count` items of a vertical bar at column 6 from row 4, item `selected` highlighted.
template <typename Items>
testing::AssertionResult VerticalBarIs(const Video& video, const Items& texts, int selected) {
  int k = 0;
  for (std::string_view text : texts) {
    ++k;
    if (auto r = BarItemIs(video, 3 + k, 6, text, k == selected); !r) return r;
  }
  return testing::AssertionSuccess();
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace velt::test
