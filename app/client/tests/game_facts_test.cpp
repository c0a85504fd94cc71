// The windows' questions about the game, answered by the real game manager once the client is
// wired: the routine host, the current state, the way home, the connection, the alternate look
// and the tutorial steps the windows report.
#include <gtest/gtest.h>

#include "client/state_reporter.h"
#include "client/wiring.h"
#include "config/rows/text_tables.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/look.h"
#include "core/table_rows.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "net/tcp_connect.h"
#include "resources/update_ui.h"
#include "testing/port_recorders.h"
#include "ui/controls/buttons.h"
#include "ui/core_wiring.h"
#include "ui/guide_steps.h"
#include "ui/ui_services.h"

namespace client {
namespace {

TEST(GameFacts, WindowsAskTheRealGameManager) {
  engine::ResetAllInstancesForTests();
  {
    engine::EngineOptions options;
    options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
    engine::Engine e(options);
    WireGame();
    std::vector<std::string> steps;
    core::GuidePort::Install(std::make_shared<testing_support::GuideRecorder>(steps));
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* gm = static_cast<core::GameManager*>(root->AddComponent(std::make_unique<core::GameManager>()));
    using ui::UiServices;
    EXPECT_EQ(UiServices::CurrentStateType(), -1);  // no state before the start routine
    gm->ChangeState(core::GameStatus::LOGIN);
    EXPECT_EQ(UiServices::CurrentStateType(), 4);
    UiServices::ChangeToHome();
    EXPECT_EQ(UiServices::CurrentStateType(), 6);
    EXPECT_EQ(dynamic_cast<core::NextStateHolder*>(gm->States()[6].get())->nextState, core::GameStatus::HOME);

    net::TcpConnect::Instance().SetCurNetState(net::NetState::DROPPED);
    EXPECT_FALSE(UiServices::ConnectionWorking());
    net::TcpConnect::Instance().SetCurNetState(net::NetState::WORKING);
    EXPECT_TRUE(UiServices::ConnectionWorking());
    core::ChangeGameFlag() = true;
    // The windows' texts follow the game's look.
    core::testing::LoadRows<DataTables::ConfigUIText>({{{"id", {"7"}}, {"text", {"a"}}, {"Changetip", {"b"}}}});
    EXPECT_EQ(ui::UiTextOf(7), "b");

    steps.clear();  // the windows opened so far reported their own
    ui::CheckNextGuid(ui::GuidFin::BtnPressOver, "btn");
    ui::CheckNextGuid(ui::GuidFin::SetValue, "v");
    ui::CheckNextGuid(ui::GuidFin::OpenWindow, "w");
    ui::CheckNextGuid(ui::GuidFin::CloseWindow, "w");
    ui::CheckNextGuid(ui::GuidFin::OpenWindowOver, "w");
    EXPECT_EQ(steps, (std::vector<std::string>{"guide 0 btn 0", "guide 3 v 0", "guide 4 w 0", "guide 5 w 0",
                                             "guide 6 w 0"}));

    // Radio buttons join the group of another object; a button already there is added again.
    engine::GameObject* group = engine::GameObject::Create("tabs");
    auto* radios = group->AddComponent<ui::RadioButtonGroup>();
    engine::GameObject* tab = engine::GameObject::Create("tab1");
    gm->AddRadioButtonGroupList(group, tab);
    gm->AddRadioButtonGroupList(group, tab);
    gm->AddRadioButtonGroupList(tab, group);  // no group there: nothing
    ASSERT_NE(tab->GetComponent<ui::RadioButton>(), nullptr);
    EXPECT_EQ(tab->GetComponents<ui::RadioButton>().size(), 1u);
    EXPECT_EQ(group->GetComponent<ui::RadioButton>(), nullptr);
    EXPECT_EQ(radios->radioButtonList.size(), 2u);
    // The windows' shared routines run on the game manager: stopping its routines stops them.
    bool ran = false;
    UiServices::StartShared([](bool& r) -> engine::Routine {
      co_await engine::NextFrame{};
      r = true;
    }(ran));
    gm->StopAllCoroutines();
    e.RunFrames(2, 0.05f);
    EXPECT_FALSE(ran);
    engine::DestroyImmediate(root);
  }
  engine::ResetAllInstancesForTests();
}

}  // namespace
}  // namespace client
