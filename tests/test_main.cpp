// The main of every test binary: each test starts from empty single instances (services,
// registries, configuration tables), so no test sees another's state and fixtures list nothing.
// The table key is the sample package's for the whole run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/table_key.h"
#include "engine/single_instance.h"

namespace {

class ResetInstances : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::ResetAllInstancesForTests(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Tests read tables with the sample package's key, as the client does once started.
  if (auto key = config::ReadTableKeyFile(std::string(RPG_SOURCE_DIR) + "/samples/package/GUI/DataTable/table.key"))
    config::TableKey() = std::move(*key);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetInstances);
  return RUN_ALL_TESTS();
}
