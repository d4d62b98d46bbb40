#pragma once
#include <string>

namespace velt {

// The key source: blocks until one key has arrived and returns it as the PC
// delivers it (see keys.h).  Soft keys are applied by the caller.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual std::string ReadKey() = 0;
  // Whether ReadKey would return a key at once, without waiting: a key
  // already typed ahead, so the screen need not be shown before it.
  virtual bool KeyReady() = 0;
};

}  // namespace velt
