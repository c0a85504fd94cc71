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
