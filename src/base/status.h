#pragma once
// How a failure is reported, by VELT and by the tools alike: a value
// that must be looked at, naming what failed and the errno saved at that
// moment.  Exceptions are kept for what ends the program.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace velt {

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  // A failure: `what` failed with `err` (0 when no system call is to blame).
  static Status Failed(std::string what, int err) { return Status(std::move(what), err); }
  // A failure of the system call just made: errno is saved now.
  static Status FromErrno(std::string what) { return Status(std::move(what), errno); }

  bool ok() const { return !failed_; }
  const std::string& what() const { return what_; }
  int err() const { return err_; }
  // "what: the system's reason", or `what` alone when no errno was saved.
  std::string Text() const { return err_ == 0 ? what_ : what_ + ": " + std::strerror(err_); }

 private:
  Status(std::string what, int err) : failed_(true), what_(std::move(what)), err_(err) {}
  bool failed_ = false;
  std::string what_;
  int err_ = 0;
};

// The value asked of a Result that holds none: a fault of the caller, who
// must look at ok() first.  Ends the program at once, saying why there was
// no value, rather than go on with a made-up one.
[[noreturn]] inline void ValueOfFailedResult(const Status& failure) {
  std::fprintf(stderr, "value() of a failed Result: %s\n", failure.Text().c_str());
  std::abort();
}

// A value, or the Status of why there is none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}            // NOLINT: a value converts
  Result(Status failure) : status_(std::move(failure)) {}  // NOLINT: so does a failure
  bool ok() const { return status_.ok(); }
  const Status& status() const { return status_; }
  // Only when ok(): a failed Result has no value to give.
  T& value() {
    if (!ok()) ValueOfFailedResult(status_);
    return value_;
  }
  const T& value() const {
    if (!ok()) ValueOfFailedResult(status_);
    return value_;
  }

 private:
  T value_{};
  Status status_;
};

}  // namespace velt
