#include "base/status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace velt {
namespace {

TEST(Status, SuccessFailureAndTheirText) {
  EXPECT_TRUE(Status().ok());
  errno = ENOSPC;
  const Status full = Status::FromErrno("writing OUT");
  errno = 0;
  EXPECT_FALSE(full.ok());
  EXPECT_EQ(full.err(), ENOSPC);
  EXPECT_EQ(full.Text(), "writing OUT: No space left on device");
  const Status plain = Status::Failed("OUT is read-only", 0);
  EXPECT_FALSE(plain.ok());
  EXPECT_EQ(plain.Text(), "OUT is read-only");
}

TEST(Result, HoldsAValueOrWhyThereIsNone) {
  Result<std::unique_ptr<int>> got(std::make_unique<int>(7));
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(*got.value(), 7);
  Result<std::unique_ptr<int>> none(Status::Failed("no terminal", ENXIO));
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(none.status().err(), ENXIO);
}

// A failed Result has no value: asking for one is the caller's fault, and
// ends the program saying why there is none, rather than hand back a
// value that means nothing.
TEST(ResultDeathTest, TheValueOfAFailureEndsTheProgram) {
  const Result<std::unique_ptr<int>> none(Status::Failed("no terminal", ENXIO));
  EXPECT_DEATH((void)none.value(), "value\\(\\) of a failed Result: no terminal");
  Result<std::string> empty(Status::Failed("nothing read", 0));
  EXPECT_DEATH((void)empty.value(), "value\\(\\) of a failed Result: nothing read");
}

}  // namespace
}  // namespace velt
