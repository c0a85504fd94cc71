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
  // A reset may fill a slot for the first time, which registers one more reset and can move the
  // list: walk by index and call a copy.
  for (size_t i = resets.size(); i-- > 0;) {
    const std::function<void()> reset = resets[i];
    reset();
  }
}

}  // namespace engine
