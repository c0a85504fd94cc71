/*
 * Turns the settings record into its stored text and back. One table of member pointers fixes the
 * order of the fields, and both directions walk it: loading splits the text at unescaped
 * semicolons and hands each piece to the reader for that field's type, saving lets the matching
 * writer append to one string. The two visitors therefore have to agree on the form of each type.
 */
#include "core/game_setting_info.h"

#include "core/record_text.h"

namespace core {
namespace {

using G = GameSettingInfo;

// The order here is the stored format: piece 0 is story, piece 1 bAuto, piece 2 SelHero. Inserting
// or moving an entry would make existing texts load into the wrong fields, and the assertion below
// checks only the count, so a new field belongs at the end.
const G::Field kFields[] = {
    &G::story, &G::bAuto, &G::SelHero, &G::GameSpeed, &G::bFail, &G::guidStroy, &G::weChatCount,
    &G::openAdTime, &G::PTNewSection, &G::JYNewSection, &G::SYNewSection, &G::bSweep,
    &G::lastLoginTime, &G::newOpenActIds, &G::activeRedPointList, &G::exchangeActiveIds,
    &G::fashionOpen, &G::jewelMetlingOpen, &G::soulChangeOpen, &G::shopMarkList,
    &G::gemOreEnemyList, &G::roleAidPosOpenList, &G::showBossList, &G::isAutoUseVitDrug,
    &G::isAutoAtkFriendBoss, &G::friendBossAtkWay, &G::resetFBCount, &G::changeActivityIdList,
    &G::closeSpriteFightTips, &G::RecordTimeNow, &G::MarketLoginTime, &G::MarketRedPoint,
    &G::hidVipRespectBtn, &G::IsVipRespect, &G::superVipLink, &G::isstrenghero,
    &G::TalkTaskIDList, &G::setting, &G::GameSpeedIndex, &G::IsAutoFight,
    &G::showOpenGuidePanelList, &G::TimeHero, &G::TimeFirstFull, &G::Rewards, &G::multiple,
    &G::BoosChek,
};
static_assert(std::size(kFields) == G::kFieldCount);

// Merges the lambdas into one visitor whose overload is chosen by the member pointer's type; a
// variant type without a lambda does not compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A bool never fails: "1" is true and any other piece, even an empty one, is false. For numbers
// the parser's answer decides.
bool ReadField(G& r, const G::Field& field, std::string_view piece) {
  return std::visit(
      Overloaded{
          [&](bool G::*m) { r.*m = piece == "1"; return true; },
          [&](int32_t G::*m) { return ParseInt32(piece, r.*m); },
          [&](int64_t G::*m) { return ParseInt64(piece, r.*m); },
          [&](float G::*m) { return ParseFloat(piece, r.*m); },
          [&](std::string G::*m) { r.*m = UnescapeField(piece); return true; },
          [&](std::vector<std::string> G::*m) {
            (r.*m).clear();
            ReadStringList(r.*m, piece);
            return true;
          },
          [&](std::vector<int32_t> G::*m) {
            (r.*m).clear();
            // The list is emptied before reading, so what it held, such as the default 1, 1, 3, 1
            // of setting, is gone even when the read fails.
            return ReadIntList(r.*m, piece);
          },
          [&](std::array<int32_t, 2> G::*m) {
            // Exactly two parts set both entries, one part the first; more leave the pair alone.
            const std::vector<std::string_view> parts = SplitUnescaped(piece, ',');
            if (parts.size() > 2) return true;
            for (size_t i = 0; i < parts.size(); ++i) {
              if (!ParseInt32(parts[i], (r.*m)[i])) return false;
            }
            return true;
          },
      },
      field);
}

// Strings are escaped so that their own text is not split on loading. The list helpers get no ";"
// added here.
void WriteField(const G& r, const G::Field& field, std::string& out) {
  std::visit(Overloaded{
                 [&](bool G::*m) { out += (r.*m) ? "1;" : "0;"; },
                 [&](int32_t G::*m) { out += std::to_string(r.*m) + ';'; },
                 [&](int64_t G::*m) { out += std::to_string(r.*m) + ';'; },
                 [&](float G::*m) { out += FormatFloat(r.*m) + ';'; },
                 [&](std::string G::*m) { out += EscapeField(r.*m) + ';'; },
                 [&](std::vector<std::string> G::*m) { AppendStringList(r.*m, out); },
                 [&](std::vector<int32_t> G::*m) { AppendIntList(r.*m, out); },
                 [&](std::array<int32_t, 2> G::*m) {
                   out += std::to_string((r.*m)[0]) + ',' + std::to_string((r.*m)[1]) + ';';
                 },
             },
             field);
}

}  // namespace

std::span<const G::Field> GameSettingInfo::Fields() { return kFields; }

void GameSettingInfo::Clear() {
  // Starting from a new object resets later-added fields too; one that must survive has to be
  // copied across here.
  GameSettingInfo fresh;
  fresh.PTNewSection = PTNewSection;
  fresh.JYNewSection = JYNewSection;
  fresh.SYNewSection = SYNewSection;
  fresh.setting.clear();
  *this = std::move(fresh);
}

bool GameSettingInfo::LoadData(std::string_view data) {
  const std::vector<std::string_view> pieces = SplitUnescaped(data, ';');
  if (pieces.size() < 3) return false;
  // Pieces beyond the last field are ignored.
  for (size_t k = 0; k < kFieldCount && k < pieces.size(); ++k) {
    if (!ReadField(*this, kFields[k], pieces[k])) return false;
  }
  return true;
}

std::string GameSettingInfo::SaveData() const {
  std::string out;
  for (const Field& f : kFields) WriteField(*this, f, out);
  return out;
}

void GameSettingInfo::LoadString(std::vector<std::string>& datalist, std::string_view data) {
  ReadStringList(datalist, data);
}
bool GameSettingInfo::LoadIntList(std::vector<int32_t>& datalist, std::string_view data) {
  return ReadIntList(datalist, data);
}
void GameSettingInfo::SetString(const std::vector<std::string>& datalist, std::string& data) {
  AppendStringList(datalist, data);
}
void GameSettingInfo::SetIntList(const std::vector<int32_t>& datalist, std::string& data) {
  AppendIntList(datalist, data);
}

}  // namespace core
