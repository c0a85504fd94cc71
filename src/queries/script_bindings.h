// The queries under the script class "Database".
#pragma once

namespace queries {

void RegisterScriptClasses();

}  // namespace queries
