// Reads configuration tables of a package folder ("GUI/DataTable/<name>.bytes") into the
// process's tables, with the current table key.
#pragma once

#include <string>
#include <string_view>

namespace devserver {

// False (logged) for a name outside the client's table list or a file that cannot be read.
bool LoadPackageTable(const std::string& packageFolder, std::string_view name);
// Every table of the client's list that the package has, unless the process has read the
// hero table already (in process with a client, whose tables they are).
void LoadFightTables(const std::string& packageFolder);

}  // namespace devserver
