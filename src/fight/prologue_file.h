// The prologue record files ("CG/<name>.bytes"): read for a new character's first fight, and
// written by the art mode's recorder from the fight just shown and the designer's lists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/fight_state.h"

namespace engine {
class Application;
}
namespace protobuf {
class PBRecordInfo;
}

namespace fight {

struct DesignerTeams;

// "moviefightmale" for character kind 1, else "moviefightfemale".
std::string PrologueRecordNameForRole(int32_t role);

// True for a bare name that stays inside the folder: letters, digits, '_', '-' and '.', not
// starting with '.'.
bool IsSafeRecordName(std::string_view name);

// The file a prologue record of that name is read from: the patched copy below the persistent
// folder when the patch replaced "<name>.bytes" (`patched`, the loader's answer), else the
// package's. Nothing (logged) for a refused name.
std::optional<std::filesystem::path> PrologueRecordPath(const engine::Application& app, std::string_view name,
                                                        bool patched);

// Reads and decodes one prologue record file; nothing (logged) when the name is refused or the
// file is missing, short or corrupt.
std::shared_ptr<protobuf::PBRecordInfo> LoadPrologueRecordFile(const engine::Application& app, std::string_view name,
                                                               bool patched);

// Loads the prologue that fits the player's character into the replay holder. False (logged)
// when there is nothing to replay; the holder is then left as it was.
bool GetCreatePlayerFightRecordTurn(const engine::Application& app, int32_t role, bool patched,
                                    data::ArenaFightResult& holder);

// Adds the designer teams to the shown fight's record (one team entry per attacker and per
// first-wave defender, carrying only the fighter's id) and writes it into the persistent
// folder's "CG/", the file's name chosen by the attackers. The file is overwritten in place,
// not emptied first: a longer older file keeps its tail, which the reader ignores. Returns the
// file written, or nothing (logged) when it could not be written.
std::optional<std::filesystem::path> SaveCreatePlayerFightRecordTurn(const engine::Application& app,
                                                                     protobuf::PBRecordInfo record,
                                                                     const DesignerTeams& lists);

}  // namespace fight
