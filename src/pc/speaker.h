#pragma once

namespace velt {

// A tone of `hertz` for `ticks` clock ticks (18.2 a second).
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int hertz, int ticks) = 0;
};

}  // namespace velt
