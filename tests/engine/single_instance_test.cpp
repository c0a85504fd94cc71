#include "engine/single_instance.h"

#include <gtest/gtest.h>

namespace {
struct Counter {
  int value = 0;
};
struct Other {
  int value = 7;
};
}  // namespace

TEST(SingleInstanceTest, CreatedOnFirstUseAndResetTogether) {
  using engine::SingleInstance;
  SingleInstance<Counter>::Reset();
  EXPECT_FALSE(SingleInstance<Counter>::Exists());
  SingleInstance<Counter>::Get().value = 3;
  SingleInstance<Other>::Get().value = 9;
  EXPECT_EQ(SingleInstance<Counter>::Get().value, 3);
  auto kept = SingleInstance<Counter>::Shared();

  engine::ResetAllInstancesForTests();
  EXPECT_FALSE(SingleInstance<Counter>::Exists());
  EXPECT_FALSE(SingleInstance<Other>::Exists());
  EXPECT_EQ(kept->value, 3);  // a holder keeps its copy alive
  EXPECT_EQ(SingleInstance<Counter>::Get().value, 0);

  SingleInstance<Other>::Set(std::make_shared<Other>(Other{42}));
  EXPECT_EQ(SingleInstance<Other>::Get().value, 42);
  engine::ResetAllInstancesForTests();
  EXPECT_FALSE(SingleInstance<Other>::Exists());
}

namespace {
int g_plainGlobal = 0;
const engine::ResetWithInstances kResetPlain([] { g_plainGlobal = 0; });
}  // namespace

// A slot's destructor that reads a registered global still sees the test's value: slots go
// first, the plain globals after them.
TEST(SingleInstanceTest, PlainGlobalsPutBackAfterTheSlots) {
  static int seen = -1;
  struct Reader {
    ~Reader() { seen = g_plainGlobal; }
  };
  g_plainGlobal = 5;
  engine::SingleInstance<Reader>::Get();
  engine::ResetAllInstancesForTests();
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(g_plainGlobal, 0);
}
