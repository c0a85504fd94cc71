// Jewels and runes: sorted bag views, the records worn by the teams, the material lists of
// star-up, level-up and decomposition, the star-up rows and the checks behind their buttons and
// the team red point.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/messages.h"
#include "data/player_records.h"
#include "data/progress_records.h"
#include "data/rows.h"

namespace queries {

using JewelList = std::vector<std::shared_ptr<data::Jewelinfo>>;
using RuneList = std::vector<std::shared_ptr<data::Runeinfo>>;
using StarUpRows = std::vector<data::RowPtr<DataTables::ConfigJewelStarUp>>;

// Results split into the records worn by the current team and the rest (both sorted).
using data::packjewels;
using data::packRunes;

int SortJewes(const data::Jewelinfo& x, const data::Jewelinfo& y);
int SortRunes(const data::Runeinfo& x, const data::Runeinfo& y);

JewelList GetAllJewelInfoTabel();
packjewels GetpackJewels();
std::shared_ptr<data::pb::PBPositionInfo> GetTeamJewel(int32_t jeweluid);
std::shared_ptr<data::Jewelinfo> GetPlayerJewelinfo(int32_t bid);
std::vector<int32_t> GetAllTeamJewel();
JewelList GetJewelUpstarChoosetab(int32_t targetid, int32_t typenum);
JewelList GetJewelBagAllInfo();
JewelList GetJewelBagAllResolveInfo();
// Spare copies of the jewel: the records when `count` is 0, else the uids of the first `count`.
JewelList GetBagAllJewelRecords(int32_t id);
std::vector<int32_t> GetBagAllJewelUids(int32_t id, int32_t count);
std::shared_ptr<data::Jewelinfo> GetJewelInfoTable(int32_t id);
bool IsHaveJew(int32_t id);
int32_t GetJewelskilllevel(int32_t jewelid);
data::RowPtr<DataTables::ConfigJewelStarUp> GetJewelUpstarinfo(int32_t stargroup, int32_t starnum);
StarUpRows GetJewelUpstarGroup(int32_t group);
bool GetSetshowJewel(bool set, bool type);

RuneList GetAllRuneInfoTabel();
packRunes GetpackRunes();
std::shared_ptr<data::pb::PBPositionInfo> GetTeamRune(int32_t runeuid);
RuneList GetAllTeamRunes();
std::vector<int32_t> GetAllTeamRune();
RuneList GetRuneBagAllInfo();
RuneList GetRuneBagCanDecomposeInfo();
std::vector<int32_t> GetRunenum(int32_t id, int32_t uid);
std::vector<int32_t> GetRuneOnlynum(int32_t id, int32_t uid);
std::vector<int32_t> GetallBaseOnlyRune();
std::shared_ptr<data::Runeinfo> GetRuneInfoTable(int32_t id);
bool IsHaveRune(int32_t id);
bool GetSetshowRune(bool set, bool type);
bool CheckRuneIsLevel(int32_t runeId);
bool CheckRuneIsAwake(int32_t runeId);

}  // namespace queries
