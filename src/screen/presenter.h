#pragma once
// The screen knows nothing of terminals; it tells a presenter when to show
// itself: before a key wait when no key is waiting yet, after each frame of
// the explode animation and before an outside program runs.
#include "screen/screen_frame.h"

namespace velt {

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Show(const ScreenFrame& frame) = 0;
  // After an explode frame of `cells` cells, so the animation can be paced.
  virtual void Pace(int cells) { (void)cells; }
};

}  // namespace velt
