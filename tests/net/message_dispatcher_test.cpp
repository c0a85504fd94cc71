/*
 * Checks how a message finds its handler by id, from single registrations, from a class's table or
 * through a script takeover, and how faults are logged. Handlers write to lists, so a test can
 * compare which ones ran and in what order. The tests share one dispatcher instance and several
 * register id 7 on it. As a duplicate id is an error, each needs to start without the
 * registrations of the one before.
 */
#include "net/message_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace net {
namespace {

class Dispatcher : public testing::Test {
 protected:
  static MessageDispatcher& D() { return MessageDispatcher::Instance(); }
  // Records the name and the body size, such as "version:3". The handler holds this, so it must
  // not be dispatched once the fixture is gone.
  OnMessage Recorder(const std::string& name) {
    return [this, name](const NetMessage& m) { calls.push_back(name + ":" + std::to_string(m.data.size())); };
  }
  std::vector<std::string> calls;
};

TEST_F(Dispatcher, DispatchCallsTheOneHandlerOfTheIdAndIgnoresOthersSilently) {
  D().Register(20000, Recorder("version"));
  // At debug level even a low-priority line about the unhandled 20001 would be captured, so an
  // empty log means real silence.
  engine::log::SetLevel(engine::log::Level::Debug);
  engine::log::Capture log;
  D().Dispatch(20000, {1, 2, 3});
  D().Dispatch(20001, {1});
  EXPECT_EQ(calls, std::vector<std::string>{"version:3"});
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Dispatcher, DuplicateIdFailsAndKeepsTheFirst) {
  D().Register(7, Recorder("first"));
  // Caught by hand instead of with EXPECT_THROW, so that the id carried by the error can be read.
  try {
    D().Register(7, Recorder("second"));
    FAIL() << "no error";
  } catch (const DuplicateIdError& e) {
    EXPECT_EQ(e.cmd, 7);
  }
  D().Dispatch(7, {});
  EXPECT_EQ(calls, std::vector<std::string>{"first:0"});
}

TEST_F(Dispatcher, GetCallbackKeepsOrRemoves) {
  D().Register(7, Recorder("h"));
  EXPECT_TRUE(D().GetCallback(7, false));
  // Removal still returns the handler once; the next call finds nothing.
  EXPECT_TRUE(D().GetCallback(7, true));
  EXPECT_FALSE(D().GetCallback(7, true));
  EXPECT_FALSE(D().GetCallback(8, false));
  D().Dispatch(7, {});
  EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatcher, HandlerErrorsReachTheCaller) {
  D().Register(7, [](const NetMessage&) { throw std::runtime_error("bad body"); });
  EXPECT_THROW(D().Dispatch(7, {}), std::runtime_error);
}

// One warning per fault of a frame, naming the message where its id tells it.
TEST_F(Dispatcher, FrameFaultsAreOneWarningEach) {
  // A reply taken over by a script that fails.
  D().TakeOver(20001, [](const NetMessage&) -> bool { throw std::runtime_error("script failed"); });
  engine::log::Capture log;
  // The fault is logged and the exception still reaches the caller.
  EXPECT_THROW(D().Dispatch(20001, {}), std::runtime_error);
  EXPECT_EQ(log.Count("reply PBLoginResponse failed in its handler: script failed"), 1u);
  D().Dispatch(123456789, {});
  EXPECT_EQ(log.Count("reply dropped: unknown message id 123456789"), 1u);
  EXPECT_THROW(D().DispatchFrame({0xff, 0xff}), std::exception);
  EXPECT_EQ(log.Count("frame dropped: its body of 2 bytes does not decode"), 1u);
  // An envelope marked compressed whose content is no packed body.
  EXPECT_THROW(D().DispatchFrame({0x08, 0xa1, 0x9c, 0x01, 0x12, 0x01, 0x00, 0x18, 0x80, 0x80, 0x80, 0x80, 0x02}),
               std::exception);
  // The envelope decodes before its content is unpacked, so the message can still be named. The id
  // bytes a1 9c 01 give 33 + 28 * 128 + 16384 = 20001, and the mark ends in 2 << 28 = 0x20000000,
  // the compression bit.
  EXPECT_EQ(log.Count("reply PBLoginResponse dropped: its content does not unpack"), 1u);
  // The capture spans the whole test, so this total shows that no fault wrote a second line.
  EXPECT_EQ(log.Lines().size(), 4u);
  // An empty frame (id 0) and a known message without a handler are no faults.
  D().DispatchFrame({});
  D().Dispatch(20002, {});
  EXPECT_EQ(log.Lines().size(), 4u);
}

struct BaseHandlers {
  std::vector<std::string> seen;
  void OnBase(const NetMessage& m) { seen.push_back("base" + std::to_string(m.data.size())); }
};

struct Handlers : BaseHandlers {
  void OnLogin(const NetMessage&) { seen.push_back("login"); }
  void OnPing(const NetMessage&) { seen.push_back("ping"); }
  static std::span<const OnMsgAttribute<Handlers>> OnMsgTable() {
    // Static, because the returned span only points at the table and must stay valid after the
    // call.
    static const OnMsgAttribute<Handlers> table[] = {
        {20001, &Handlers::OnLogin}, {200006, &Handlers::OnPing}, {20009, &BaseHandlers::OnBase}};
    return table;
  }
};

// Its own table hides the inherited one. The clashing id 20001 sits between two free ids to show
// where registration stops.
struct Clashing : Handlers {
  static std::span<const OnMsgAttribute<Clashing>> OnMsgTable() {
    static const OnMsgAttribute<Clashing> table[] = {
        {1, &Handlers::OnLogin}, {20001, &Handlers::OnPing}, {2, &Handlers::OnPing}};
    return table;
  }
};

TEST_F(Dispatcher, RegistrationSweepBindsEveryTableEntryToTheTarget) {
  Handlers target;
  // The entries call into this very object, so it has to outlive every dispatch below.
  D().Register(target);
  D().Dispatch(20001, {});
  D().Dispatch(200006, {});
  D().Dispatch(20009, {4, 4});
  EXPECT_EQ(target.seen, (std::vector<std::string>{"login", "ping", "base2"}));

  Clashing clash;
  EXPECT_THROW(D().Register(clash), DuplicateIdError);
  // A failed sweep is not rolled back: the entry before the clash stays registered.
  EXPECT_TRUE(D().GetCallback(1, false));
  EXPECT_FALSE(D().GetCallback(2, false));  // after the clash: not registered
  D().Dispatch(20001, {});
  EXPECT_EQ(target.seen.back(), "login");  // the first handler stays
}

TEST_F(Dispatcher, ScriptTakeoverDecidesWhetherTheNativeHandlerRuns) {
  D().Register(7, Recorder("native"));
  // Captured by reference, so changing it later changes the script's answer without a new
  // takeover.
  bool goOn = false;
  D().TakeOver(7, [&](const NetMessage& m) {
    calls.push_back("script:" + std::to_string(m.data.size()));
    return goOn;
  });
  D().Dispatch(7, {1});
  EXPECT_EQ(calls, (std::vector<std::string>{"script:1"}));
  calls.clear();
  goOn = true;
  D().Dispatch(7, {1, 2});
  EXPECT_EQ(calls, (std::vector<std::string>{"script:2", "native:2"}));

  calls.clear();
  // Takeovers stack. The newest runs first, and returning true passes the message on to the one
  // before it, down to the native handler.
  D().TakeOver(7, [&](const NetMessage&) {
    calls.push_back("later script");
    return true;
  });
  D().Dispatch(7, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"later script", "script:0", "native:0"}));

  // Without an earlier handler only the script runs, whatever it answers.
  calls.clear();
  D().TakeOver(9, [&](const NetMessage&) {
    calls.push_back("alone");
    // Asking to go on with nothing behind the script is no error.
    return true;
  });
  D().Dispatch(9, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"alone"}));
}

}  // namespace
}  // namespace net
