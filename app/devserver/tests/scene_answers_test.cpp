// The feature scenes' answers of the development server, from the player's records: a box's
// draws add up (also after a restart) and the drawn heroes follow the count, a formation is kept
// only when it is one, the tower floor and the forts come from the player's own records, an
// escort run is taken once per start until none is left, and a mole round scores only while it
// is under way.
#include <gtest/gtest.h>

#include "answers.h"
#include "devserver_fixture.h"
#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Pvp.pb.h"

namespace devserver {
namespace {

class SceneAnswers : public Devserver {
 protected:
  void SetUp() override {
    Devserver::SetUp();
    Start();
  }
  // A game session of the account's character (made once).
  std::unique_ptr<Client> Enter(const std::string& account) {
    const std::string token = Login(account);
    if (!server->accounts().CharacterOf(account, 1)) server->accounts().Create(account, 1, account, 1);
    auto game = std::make_unique<Client>(server->GamePort());
    EXPECT_EQ(OpenSession(*game, account, token)->result(), "");
    return game;
  }
};

pb::PBBoxOpenRequest Draw(int32_t type, int32_t num) {
  pb::PBBoxOpenRequest r;
  r.set_type(type);
  r.set_num(num);
  return r;
}

TEST_F(SceneAnswers, DrawsAddUpPerBoxAndSurviveARestart) {
  Client stranger(server->GamePort());
  EXPECT_EQ(Ask<pb::PBBoxOpenResponse>(stranger, Draw(1, 1))->result(), kNotLoggedIn);
  auto ann = Enter("ann");
  auto one = Ask<pb::PBBoxOpenResponse>(*ann, Draw(2, 1));
  ASSERT_EQ(one->heros_size(), 1);
  EXPECT_EQ(one->heros(0).key(), 20001);
  EXPECT_EQ(one->boxinfo().allcount(), 1);
  auto ten = Ask<pb::PBBoxOpenResponse>(*ann, Draw(2, 10));
  ASSERT_EQ(ten->heros_size(), 10);
  EXPECT_EQ(ten->heros(0).key(), 20002);  // the cycle goes on from the box's count
  EXPECT_EQ(ten->boxinfo().allcount(), 11);
  for (int32_t bad : {0, 4, -1}) EXPECT_EQ(Ask<pb::PBBoxOpenResponse>(*ann, Draw(bad, 1))->result(), kNotAllowed);

  ann.reset();
  server.reset();
  Start();
  auto back = Enter("ann");
  auto home = Ask<pb::PBBoxHomeResponse>(*back, pb::PBBoxHomeRequest());
  ASSERT_EQ(home->boxes_size(), 3);
  EXPECT_EQ(home->boxes(0).allcount(), 0);
  EXPECT_EQ(home->boxes(1).allcount(), 11);
  EXPECT_EQ(Ask<pb::PBBoxHomeResponse>(*Enter("bob"), pb::PBBoxHomeRequest())->boxes(1).allcount(), 0);
}

TEST_F(SceneAnswers, AFormationIsKeptOnlyWhenItIsOne) {
  auto ann = Enter("ann");
  pb::PBFormationRequest f;
  for (int32_t v : {1, 0, 2}) f.add_formation(v);
  auto kept = Ask<pb::PBFormationResponse>(*ann, f);
  ASSERT_EQ(kept->result(), "");
  ASSERT_EQ(kept->formation_size(), 3);
  EXPECT_EQ(kept->formation(0), 1);
  for (const std::vector<int32_t>& bad : {std::vector<int32_t>{}, {0, 0}, {6}, {-1, 1}, {0, 1, 2, 3, 4, 5, 0}}) {
    pb::PBFormationRequest r;
    for (int32_t v : bad) r.add_formation(v);
    EXPECT_EQ(Ask<pb::PBFormationResponse>(*ann, r)->result(), kNotAllowed);
  }
}

TEST_F(SceneAnswers, TowerFortsEscortAndMoleComeFromThePlayersRecords) {
  auto ann = Enter("ann");
  auto tower = Ask<pb::PBGTowerOpenResponse>(*ann, pb::PBGTowerOpenRequest());
  ASSERT_EQ(tower->info().monsters_size(), 3);
  EXPECT_EQ(tower->info().fight(), 1);
  EXPECT_EQ(tower->info().monsters(1).index(), 1);
  EXPECT_EQ(tower->info().monsters(1).lastb(), 0);  // the beaten position
  auto forts = Ask<pb::PBGBattleHomeResponse>(*ann, pb::PBGBattleHomeRequest());
  ASSERT_EQ(forts->myguild().defends_size(), 6);
  EXPECT_EQ(forts->myguild().defends(0).position(), 1);
  EXPECT_EQ(forts->myguild().defends(1).blood(), 0);

  EXPECT_EQ(Ask<pb::PBDartHomeResponse>(*ann, pb::PBDartHomeRequest())->last(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ask<pb::PBStartDartResponse>(*ann, pb::PBStartDartRequest())->result(), "");
  EXPECT_EQ(Ask<pb::PBStartDartResponse>(*ann, pb::PBStartDartRequest())->result(), kNotAllowed);
  EXPECT_EQ(Ask<pb::PBDartHomeResponse>(*ann, pb::PBDartHomeRequest())->last(), 0);

  auto op = [&](int64_t round, int32_t type) {
    pb::PBMoleActivityOperationRequest r;
    r.set_roundid(round);
    r.set_type(type);
    return Ask<pb::PBMoleActivityOperationResponse>(*ann, r);
  };
  EXPECT_EQ(op(0, 2)->result(), kNotAllowed);  // no round under way
  const int64_t round = op(0, 1)->roundid();
  EXPECT_NE(round, 0);
  EXPECT_EQ(op(round + 1, 2)->result(), kNotAllowed);
  EXPECT_EQ(op(round, 2)->score(), 1);
  auto end = op(round, 3);
  EXPECT_EQ(end->infos_size(), 1);
  EXPECT_EQ(op(round, 2)->result(), kNotAllowed);  // the round is over
  auto home = Ask<pb::PBMoleActivityResponse>(*ann, pb::PBMoleActivityRequest());
  EXPECT_EQ(home->times(), 2);
  EXPECT_EQ(home->score(), 1);
}

}  // namespace
}  // namespace devserver
