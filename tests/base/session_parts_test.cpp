/*
 * Checks that parts are looked up by type through nested sessions, innermost first, and that a
 * scoped replacement restores the value it found. Parts are handed over as pointers to locals, so
 * each test declares them before the session that refers to them.
 */
#include "base/session_parts.h"

#include <gtest/gtest.h>

#include "base/scoped_replacement.h"

namespace {
struct SCounter {
  int value = 0;
};
struct SName {
  const char* text = "";
};
}  // namespace

// An inner session stands in only for the parts it provides, and the outer one's come
// back when it ends.
TEST(SessionParts, InnerPartsStandInAndTheOuterOnesComeBack) {
  SCounter outerCounter{1}, innerCounter{2};
  SName outerName{"outer"};
  CSessionParts outer;
  outer.Provide(&outerCounter);
  outer.Provide(&outerName);
  CScopedSessionParts runningOuter(outer);
  EXPECT_EQ(&SessionPart<SCounter>(), &outerCounter);
  {
    CSessionParts inner;
    inner.Provide(&innerCounter);
    CScopedSessionParts runningInner(inner);
    EXPECT_EQ(&SessionPart<SCounter>(), &innerCounter);
    EXPECT_EQ(&SessionPart<SName>(), &outerName);  // found below
  }
  EXPECT_EQ(&SessionPart<SCounter>(), &outerCounter);
}

TEST(SessionParts, ProvidingAgainReplacesAndNullWithdraws) {
  SCounter a, b;
  CSessionParts parts;
  parts.Provide(&a);
  parts.Provide(&b);
  EXPECT_EQ(parts.Find<SCounter>(), &b);
  EXPECT_EQ(parts.Find<SName>(), nullptr);
  // A bare nullptr gives the compiler no type to deduce, so the part to withdraw is named
  // explicitly.
  parts.Provide<SCounter>(nullptr);
  EXPECT_EQ(parts.Find<SCounter>(), nullptr);
}

TEST(SessionPartsDeathTest, AMissingPartStopsTheProgramWithItsType) {
  CSessionParts empty;
  CScopedSessionParts running(empty);
  // The pattern leaves room before SName because the printed type may carry its namespace.
  EXPECT_DEATH(SessionPart<SName>(), "no running session provides .*SName");
}

TEST(ScopedReplacement, PutsTheReplacedValueBackEvenWhenNested) {
  int hook = 1;
  {
    // Each replacement holds what it found: first keeps 1, second keeps 2, so unwinding gives 2
    // and then 1.
    CScopedReplacement<int> first(hook, 2);
    EXPECT_EQ(hook, 2);
    {
      CScopedReplacement<int> second(hook, 3);
      EXPECT_EQ(hook, 3);
    }
    EXPECT_EQ(hook, 2);
  }
  EXPECT_EQ(hook, 1);
}
