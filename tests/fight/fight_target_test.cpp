/*
 * Checks which combatants a chooser gets by target kind, and when a role may be chosen at all.
 * Slots 0 to 2 are the front row and 3 to 5 the back, so slots n and n + 3 share a column. The
 * tests of whole searches fill a FightTeam with Place, then let Pick run the manager's search and
 * turn its result into slot digits, so both the members and their order are compared. Some tests
 * change hp, rage or values between picks, so the order of their steps matters.
 */
#include "fight_fixture.h"

namespace fight {
namespace {

using testing::FightTest;
using testing::LoadTableRows;
using testing::MakeRole;
using namespace DataTables;

// Targets are chosen from the defenders by a chooser on the attacking side (or the reverse),
// on line-ups given as "slot:hp" lists; hp 0 places a dead combatant.
class FightTargetTest : public FightTest {
 protected:
  void Place(FightTeam& team, bool mine, const std::vector<std::pair<int, int64_t>>& slots) {
    for (auto [slot, hp] : slots) {
      // The side not marked mine stands at positions 6 to 11, so its slot 2 is position 8. curHP
      // is set after the role is made, which leaves the slots of a line-up differing in current hp
      // alone.
      auto r = MakeRole(slot + (mine ? 0 : 6), mine, 100);
      r->curHP = hp;
      team.team[size_t(slot)] = r;
    }
  }
  std::string Pick(FightRole& chooser, FightTeam& team, AtkTargetType kind, int32_t param = 1) {
    std::string out;
    // The remainder brings positions of either side back to slots, as 10 % 6 gives 4. An empty
    // string means that nobody was found.
    for (const auto& r : fm().FindTargetByKind(chooser, &team, I(kind), param)) out += std::to_string(r->position % 6);
    return out;
  }
};

TEST_F(FightTargetTest, PositionalKinds) {
  struct Case {
    const char* name;
    int chooserPos;
    std::vector<std::pair<int, int64_t>> line;
    AtkTargetType kind;
    const char* want;
  };
  // The chooser's column is its position modulo 3. Chooser 7 looks at column 1 and takes slot 1;
  // with slot 1 dead it takes slot 0, although slot 4 lives in its own column, because the front
  // row comes before the back. ROW means a column here: chooser 8 finds column 2 empty and gets
  // column 0, slots 0 and 3. ALL answers in slot order, not in the order of placing.
  const Case cases[] = {
      {"single own column", 7, {{0, 50}, {1, 50}, {4, 50}}, AtkTargetType::SINGLE, "1"},
      {"single column dead", 7, {{0, 50}, {1, 0}, {4, 50}}, AtkTargetType::SINGLE, "0"},
      {"single back row only", 7, {{4, 50}, {5, 50}}, AtkTargetType::SINGLE, "4"},
      {"singleback", 6, {{3, 0}, {5, 50}, {0, 50}}, AtkTargetType::SINGLEBACK, "5"},
      {"all", 0, {{5, 9}, {0, 9}, {2, 0}}, AtkTargetType::ALL, "05"},
      {"line front", 0, {{1, 9}, {2, 9}, {3, 9}}, AtkTargetType::LINE, "12"},
      {"line falls back", 0, {{0, 0}, {3, 9}, {5, 9}}, AtkTargetType::LINE, "35"},
      {"lineback", 0, {{0, 9}, {4, 9}}, AtkTargetType::LINEBACK, "4"},
      {"row other column", 8, {{0, 9}, {1, 9}, {3, 9}}, AtkTargetType::ROW, "03"},
      {"row own column", 2, {{2, 9}, {5, 9}, {0, 9}}, AtkTargetType::ROW, "25"},
      {"row only back", 2, {{3, 9}, {4, 9}}, AtkTargetType::ROW, "3"},
  };
  for (const Case& c : cases) {
    FightManager::ResetForTests();
    FightTeam team;
    const bool chooserMine = c.chooserPos < 6;
    Place(team, !chooserMine, c.line);
    auto chooser = MakeRole(c.chooserPos, chooserMine, 100);
    EXPECT_EQ(Pick(*chooser, team, c.kind), c.want) << c.name;
  }
}

TEST_F(FightTargetTest, HiddenSlotIsSkipped) {
  LoadTableRows<ConfigBuff>({"id=1 type=0 time=9 overMin=1 overMax=1 fxId=11"});
  LoadTableRows<ConfigBuffEffect>({"id=11 type=17"});
  testing::RoundCapture cap;
  FightTeam team;
  Place(team, false, {{3, 9}, {5, 9}});
  // Buff 1 leads through fxId to effect 11, whose type 17 hides its bearer. Slot 3 is alive and in
  // the chooser's own column, so only the hiding moves the choice to slot 5.
  team.team[3]->statusBuffer->Add(1, team.team[3].get());
  auto chooser = MakeRole(0, true, 100);
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::SINGLEBACK), "5");
}

// Hiding hides from the other side only, and not from a chooser that sees through it; nobody
// chooses one who is down.
TEST_F(FightTargetTest, HidingHidesFromTheOtherSideOnly) {
  LoadTableRows<ConfigBuff>({"id=1 type=0 time=9 overMin=1 overMax=1 fxId=11",
                             "id=2 type=0 time=9 overMin=1 overMax=1 fxId=12"});
  LoadTableRows<ConfigBuffEffect>({"id=11 type=17", "id=12 type=20"});
  testing::RoundCapture cap;
  struct Case {
    bool hidden, down, sameSide, seesHidden, noChooser, want;
  };
  // Being down outweighs the rest: neither the same side nor seeing through hiding makes such a
  // target choosable. Without a chooser there is no side to share, so a hidden target is refused
  // and a visible one accepted.
  const Case cases[] = {
      {false, false, false, false, false, true}, {true, false, false, false, false, false},
      {true, false, true, false, false, true},   {true, false, false, true, false, true},
      {false, true, true, false, false, false},  {true, true, false, true, false, false},
      {true, false, false, false, true, false},  {false, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    auto target = MakeRole(7, false, 100);
    if (c.down) target->curHP = 0;
    if (c.hidden) target->statusBuffer->Add(1, target.get());
    auto chooser = MakeRole(c.sameSide ? 8 : 1, !c.sameSide, 100);
    if (c.seesHidden) chooser->statusBuffer->Add(2, chooser.get());
    EXPECT_EQ(target->isCanChoose(c.noChooser ? nullptr : chooser.get()), c.want)
        << c.hidden << c.down << c.sameSide << c.seesHidden << c.noChooser;
  }
}

TEST_F(FightTargetTest, AnchorKinds) {
  struct Case {
    int anchorSlot;
    AtkTargetType kind;
    const char* want;
  };
  // The anchor comes first, then its neighbours: slot 4 gives 3 and 5 beside it and 1 in front.
  // Neighbours stop at the row's end, so slot 2 gives 1 but not 3.
  const Case cases[] = {
      {4, AtkTargetType::TARGET_CROSSBORDER, "4351"}, {0, AtkTargetType::TARGET_CROSSBORDER, "013"},
      {2, AtkTargetType::TARGET_LINEBORDER, "21"},    {1, AtkTargetType::TARGET_ROW, "14"},
      {5, AtkTargetType::ATKROLE, "5"},               {5, AtkTargetType::TARGET, "5"},
  };
  for (const Case& c : cases) {
    FightTeam team;
    Place(team, false, {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}});
    auto chooser = MakeRole(0, true, 100);
    chooser->atkRole = team.team[size_t(c.anchorSlot)];
    EXPECT_EQ(Pick(*chooser, team, c.kind), c.want) << c.anchorSlot << " " << I(c.kind);
    team.team[size_t(c.anchorSlot)]->curHP = 0;
    // Five others still live, yet a dead anchor gives nothing: there is no fallback to another
    // target.
    EXPECT_EQ(Pick(*chooser, team, c.kind), "") << "dead anchor";
  }
}

TEST_F(FightTargetTest, RankedKindsBreakTiesByPositionAndHonourTheCount) {
  FightTeam team;
  Place(team, false, {{0, 40}, {2, 40}, {1, 90}});
  auto chooser = MakeRole(0, true, 100);
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::LIFE_LOW, 2), "02");
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::LIFE_HIGH, 1), "1");
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::LIFE_LOWPER, 0), "");
  // A count above the number of candidates gives them all: slot 1 with 90 first, then slots 0 and
  // 2, tied at 40.
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::LIFE_HIGHPER, 5), "102");
  team.team[0]->rage = 5;
  team.team[1]->rage = 1;
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::RAGE_HIGH, 3), "012");
  // RAGE_LOW never picks the chooser itself.
  EXPECT_EQ(Pick(*team.team[1], team, AtkTargetType::RAGE_LOW, 1), "2");
  team.team[2]->SetValue(3, 500);
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::ATK_HIGH, 1), "2");
}

TEST_F(FightTargetTest, RandomDrawsOncePerPickFromTheRemaining) {
  FightTeam team;
  Place(team, false, {{0, 9}, {1, 9}, {2, 9}});
  auto chooser = MakeRole(0, true, 100);
  fm().random.SetSeed(0);
  SyncRandom ref(0);
  // The second draw is bounded by 2 because the first pick has left the list. If both draws gave
  // 1, slot 1 would go first and then slot 2 from the remaining 0 and 2, so the answer would be
  // "12". Equal seeds afterwards prove that the search drew exactly as often as this reference.
  const int32_t first = ref.NextInt(3), second = ref.NextInt(2);
  std::vector<int> left = {0, 1, 2};
  std::string want = std::to_string(left[size_t(first)]);
  left.erase(left.begin() + first);
  want += std::to_string(left[size_t(second)]);
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::RANDOM, 2), want);
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
  EXPECT_EQ(Pick(*chooser, team, AtkTargetType::RANDOM, 3), "012");  // no draw
  EXPECT_EQ(fm().random.Seed(), ref.Seed());
}

}  // namespace
}  // namespace fight
