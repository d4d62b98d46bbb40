#pragma once
// The PC speaker on a terminal: every tone rings the bell once.  The
// frequency and length are kept, so that a run can be checked afterwards.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/speaker.h"

namespace velt {

class BellSpeaker : public Speaker {
 public:
  using Ring = std::function<void(std::string_view bytes)>;
  explicit BellSpeaker(Ring ring) : ring_(std::move(ring)) {}
  void Tone(int hertz, int ticks) override {
    tones_.emplace_back(hertz, ticks);
    ring_("\a");
  }
  // Every tone so far: (hertz, clock ticks).
  const std::vector<std::pair<int, int>>& tones() const { return tones_; }

 private:
  Ring ring_;
  std::vector<std::pair<int, int>> tones_;
};

}  // namespace velt
