// The script surface of the senders: the class "MessageSend" with its static `Instance` and every
// sender except SendPBEndFightRequestUseList under its own name. Scripts may leave out trailing
// absent-able arguments (optional tables and strings); a wrong argument kind or count is a script
// error naming the sender, and nothing is sent. Call before the script state binds its classes.
#pragma once

namespace net {

// Describes the class (once per process; later calls do nothing).
void RegisterScriptClasses();

}  // namespace net
