/*
 * Checks that lines below the set level are dropped, that a Capture holds the formatted text of
 * the others, and that level names parse.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine::log {
namespace {

TEST(Log, CaptureSeesLinesAboveLevelAndKeepsUtf8) {
  Level saved = GetLevel();
  SetLevel(Level::Info);
  Capture capture;
  Debug("hidden {}", 1);
  Info("TABLE:{}", "ConfigHero");
  Error("网络断开 {}", 3);
  // Three lines were logged, but the Debug one lies below Info.
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[1], "网络断开 3");
  EXPECT_TRUE(capture.Contains("TABLE:ConfigHero"));
  SetLevel(Level::Debug);
  Debug("shown");
  EXPECT_EQ(capture.Count("shown"), 1u);
  SetLevel(saved);
}

TEST(Log, ParseLevel) {
  Level l{};
  EXPECT_TRUE(ParseLevel("warn", l));
  EXPECT_EQ(l, Level::Warn);
  EXPECT_FALSE(ParseLevel("loud", l));
}

}  // namespace
}  // namespace engine::log
