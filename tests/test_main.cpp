// The main of every test binary: each test starts from empty single instances (services,
// registries, configuration tables), so no test sees another's state and fixtures list nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/single_instance.h"

namespace {

class ResetInstances : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::ResetAllInstancesForTests(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetInstances);
  return RUN_ALL_TESTS();
}
