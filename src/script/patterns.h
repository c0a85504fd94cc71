// The pattern functions of the string library, bounded: their matching is charged to the running
// call's instruction bound (script/limits.h), since it runs inside one native call where the
// count hook never fires.
#pragma once

#include <lua.hpp>

namespace script {

// Replaces string.find, match, gmatch and gsub of the state's string library by the bounded ones.
void OpenBoundedPatterns(lua_State* L);

}  // namespace script
