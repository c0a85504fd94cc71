/*
 * Checks that NtModule turns its methods into named SDK calls with text arguments, and the SDK's
 * answers into events. The scripted SDK records each call and, for some methods, starts a
 * coroutine that hands the answer to ChannelSdk::Answer one frame later. A test therefore has to
 * run engine frames between a call and the check of its event. The installed SDK is static state,
 * reset before and after each test.
 */
#include "platform/nt_module.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/channel_sdk.h"
#include "scripted_sdk.h"

namespace platform {
namespace {

class NtModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChannelSdk::ResetForTests();
    ChannelSdk::Install(sdk);
    // The object name matters: ScriptedSdk finds its coroutine host by "NtModule" and sends no
    // answer when there is no such object.
    module = engine::GameObject::Create("NtModule")->AddComponent<NtModule>();
  }
  void TearDown() override { ChannelSdk::ResetForTests(); }

  engine::Engine engine_;
  std::shared_ptr<testing::ScriptedSdk> sdk = std::make_shared<testing::ScriptedSdk>();
  NtModule* module = nullptr;
};

TEST_F(NtModuleTest, CallsNameTheSdkMethodsAndTheirTexts) {
  module->login();
  module->EnterGame("r");
  module->LevelUp("10");
  module->ChangeName("n");
  module->buyProduct("p");
  module->buyWebProduct("w");
  module->SendSDKEvent("gc_opshop");
  module->getProductInfo("j");
  module->StartGame();
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
      {"authLogin", {"_OnLogin"}},     {"playerEnterGame", {"r"}},       {"playerLevelUp", {"10"}},
      {"onCreateRoleName", {"n"}},     {"iapBuyProduct", {"p"}},         {"iapWebBuyProduct", {"w"}},
      {"authSendSDKEvent", {"gc_opshop"}}, {"iapGetProductInfo", {"j", "_OnGetProductInfo"}},
      {"authStartGame", {}}};
  // This must stop the test on a mismatch, because the loop indexes sdk->calls by the expected
  // count.
  ASSERT_EQ(sdk->calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sdk->calls[i].method, expected[i].first);
    EXPECT_EQ(sdk->calls[i].args, expected[i].second);
  }
}

TEST_F(NtModuleTest, AnswersRaiseTheEvents) {
  int ready = 0;
  std::vector<std::string> logins;
  module->AddOnInitOK([&] { ++ready; });
  module->AddOnLogin([&](const std::string& s) { logins.push_back(s); });
  module->startup("");
  EXPECT_EQ(ready, 0);  // the answer comes between frames
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(ready, 1);
  sdk->loginText = "a;b;c;d";
  module->login();
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(logins, std::vector<std::string>{"a;b;c;d"});
}

TEST_F(NtModuleTest, LogoutCallsBackOneScaledSecondLater) {
  int loggedOut = 0;
  module->OnLogout = [&] { ++loggedOut; };
  module->Logout();
  engine_.RunFor(0.9f);
  EXPECT_EQ(loggedOut, 0);
  // 0.9 s and 0.2 s add up to 1.1 s, just past the one-second delay.
  engine_.RunFor(0.2f);
  EXPECT_EQ(loggedOut, 1);
}

TEST_F(NtModuleTest, ExitQuitsAndAnAnswerWithoutTheObjectIsRefused) {
  NtModule::exitDialog();
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_TRUE(engine::Application::Current().quitRequested());
  engine::DestroyImmediate(&module->gameObject());
  EXPECT_FALSE(ChannelSdk::Answer("_OnLogin", "x"));
}

TEST_F(NtModuleTest, TheLocalSdkReportsItselfReady) {
  ChannelSdk::Install(std::make_shared<LocalChannelSdk>());
  int ready = 0;
  module->AddOnInitOK([&] { ++ready; });
  module->startup("");
  // The count of ready must stay 1, so this purchase may not raise the event a second time.
  module->buyProduct("ignored");
  engine_.RunFrames(2, 1.0f / 30);
  EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace platform
