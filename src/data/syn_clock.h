// The synchronised server clock as the player data's rules read it (fashion and title expiry,
// crop counts). The services hub installs it when it is created.
#pragma once

#include <cstdint>
#include <functional>

namespace data {

// ms since 1970; the hub's GetSynNowTime.
using SynNowFn = std::function<int64_t()>;
SynNowFn& SynNowTimeHook();
// The installed clock; 0, logged once, before the hub has installed it.
int64_t SynNowTime();

}  // namespace data
