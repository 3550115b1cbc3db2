// Bringing a window to the front shows it over the others, also when it was hidden or open
// already.

#include "tests/ui/contract/backend.h"
#include "tests/ui/contract/designs.h"

namespace contract {

TEST_P(Contract, BringingAWindowToTheFrontShowsItOverTheOthers) {
  auto first = open(form("first"));
  auto second = open(form("second"));
  ASSERT_TRUE(settleUntil([&] { return user().inFrontOf(*second, *first); }));

  first->bringToFront();
  EXPECT_TRUE(settleUntil([&] { return user().inFrontOf(*first, *second); }));

  first->hide();
  settle();
  first->bringToFront();
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(settleUntil([&] { return user().inFrontOf(*first, *second); }));
}

} // namespace contract
