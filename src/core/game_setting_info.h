// The per-player settings record: 46 positional fields stored as one text under the player id,
// each field followed by ";". Most fields are only carried: an older client stored them and the
// record writes them back unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

class GameSettingInfo {
 public:
  static constexpr size_t kFieldCount = 46;

  std::vector<std::string> story;
  bool bAuto = false;
  int32_t SelHero = 0;
  float GameSpeed = 1;
  bool bFail = false;
  std::vector<std::string> guidStroy;
  int32_t weChatCount = 0;
  std::string openAdTime;
  int32_t PTNewSection = -1;
  int32_t JYNewSection = -1;
  int32_t SYNewSection = -1;
  bool bSweep = false;
  std::string lastLoginTime;
  std::vector<int32_t> newOpenActIds;
  std::array<int32_t, 2> activeRedPointList{1, 1};
  std::vector<int32_t> exchangeActiveIds;
  bool fashionOpen = false;
  bool jewelMetlingOpen = false;
  bool soulChangeOpen = false;
  std::vector<int32_t> shopMarkList;
  std::vector<int32_t> gemOreEnemyList;
  std::vector<int32_t> roleAidPosOpenList;
  std::vector<int32_t> showBossList;
  bool isAutoUseVitDrug = false;
  bool isAutoAtkFriendBoss = false;
  int32_t friendBossAtkWay = 0;
  int32_t resetFBCount = 0;
  std::vector<int32_t> changeActivityIdList;
  bool closeSpriteFightTips = false;
  int64_t RecordTimeNow = 0;
  int64_t MarketLoginTime = 0;
  bool MarketRedPoint = false;
  bool hidVipRespectBtn = false;
  bool IsVipRespect = false;
  std::string superVipLink;
  bool isstrenghero = true;
  std::vector<int32_t> TalkTaskIDList;
  std::vector<int32_t> setting{1, 1, 3, 1};
  int32_t GameSpeedIndex = 1;
  bool IsAutoFight = false;
  std::vector<int32_t> showOpenGuidePanelList;
  int64_t TimeHero = 0;
  int64_t TimeFirstFull = 0;
  int32_t Rewards = 0;
  int32_t multiple = 1;
  bool BoosChek = false;

  // The reset state: defaults everywhere except the three section marks, which keep their
  // values, and `setting`, which becomes empty.
  void Clear();
  // Reads a stored text over the record. Positions 0 to 2 must be there; a later position is read
  // when the text reaches it and otherwise keeps the record's value. False at the first field that
  // cannot be read (fields before it are already set).
  bool LoadData(std::string_view data);
  std::string SaveData() const;

  static void LoadString(std::vector<std::string>& datalist, std::string_view data);
  static bool LoadIntList(std::vector<int32_t>& datalist, std::string_view data);
  static void SetString(const std::vector<std::string>& datalist, std::string& data);
  static void SetIntList(const std::vector<int32_t>& datalist, std::string& data);

  using Field = std::variant<bool GameSettingInfo::*, int32_t GameSettingInfo::*,
                             int64_t GameSettingInfo::*, float GameSettingInfo::*,
                             std::string GameSettingInfo::*, std::vector<std::string> GameSettingInfo::*,
                             std::vector<int32_t> GameSettingInfo::*,
                             std::array<int32_t, 2> GameSettingInfo::*>;
  // The fields in stored order.
  static std::span<const Field> Fields();
};

}  // namespace core
