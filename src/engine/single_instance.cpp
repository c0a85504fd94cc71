#include "engine/single_instance.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RegisterInstanceReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllInstancesForTests() {
  auto& resets = Resets();
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace engine
