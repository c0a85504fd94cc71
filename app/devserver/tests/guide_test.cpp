// The tutorial's progress on the development server: a new character starts at the first guide,
// a save changes only the saving character's progress, it survives a restart and reaches the
// player snapshot; a connection without a session saves nothing.
#include <gtest/gtest.h>

#include "answers.h"
#include "devserver_fixture.h"
#include "proto/Game.pb.h"

namespace devserver {
namespace {

class Guides : public Devserver {
 protected:
  void SetUp() override {
    Devserver::SetUp();
    Start();
  }
  // A game session of the account's character (made once).
  std::unique_ptr<Client> Enter(const std::string& account) {
    const std::string token = Login(account);
    if (!server->accounts().CharacterOf(account, 1)) server->accounts().Create(account, 1, account + "-name", 1);
    auto game = std::make_unique<Client>(server->GamePort());
    EXPECT_EQ(OpenSession(*game, account, token)->result(), "");
    return game;
  }
  int32_t SnapshotGuide(Client& game) {
    auto reply = Ask<pb::PBPlayerResponse>(game, pb::PBPlayerRequest());
    EXPECT_TRUE(reply && reply->error() == 0);
    return reply ? reply->player().guide() : -1;
  }
  static pb::PBNewPlayerGuideRequest Save(int32_t guide) {
    pb::PBNewPlayerGuideRequest r;
    r.set_guide_point(guide);
    return r;
  }
};

TEST_F(Guides, ASaveIsTheSaversOwnAndOutlivesARestart) {
  auto ann = Enter("ann"), bob = Enter("bob");
  EXPECT_EQ(SnapshotGuide(*ann), GuideStore::kFirstGuide);
  auto saved = Ask<pb::PBNewPlayerGuideResponse>(*ann, Save(2));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->result(), "");
  EXPECT_EQ(SnapshotGuide(*ann), 2);
  EXPECT_EQ(SnapshotGuide(*bob), GuideStore::kFirstGuide);

  // Without a session the request is refused and nothing is written.
  Client stranger(server->GamePort());
  EXPECT_EQ(Ask<pb::PBNewPlayerGuideResponse>(stranger, Save(7))->result(), kNotLoggedIn);

  ann.reset();
  bob.reset();
  server.reset();
  Start();
  ann = Enter("ann");
  EXPECT_EQ(SnapshotGuide(*ann), 2);
  const int32_t annPid = server->accounts().CharacterOf("ann", 1)->pid;
  EXPECT_EQ(server->guides().GuideOf(annPid), 2);
}

}  // namespace
}  // namespace devserver
