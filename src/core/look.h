// The alternate-look switch (`GameManager.isChangeGame`): one process-wide flag, set for the run
// by the login server's version reply. Texts that are aware of the look take a row's `Changetip`
// instead of its `text` while it is on.
#pragma once

namespace core {

// Mutable: the game manager's `isChangeGame` is this storage.
bool& ChangeGameFlag();

}  // namespace core
