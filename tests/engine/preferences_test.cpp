/*
 * Exercises Preferences against a real file in a temporary folder made anew for each test. Tests
 * of persistence write through one instance and read through another on the same path, so the
 * value read must have come from disk. Others damage the file or block its path, where values have
 * to live in memory until a Save gets through. Captured log lines tell a reported failure from a
 * quiet open.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    dir_ = mkdtemp(tmpl.data());
    file_ = dir_ / "prefs.db";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  fs::path file_;
};

TEST_F(PreferencesTest, ValuesKeepTheirKind) {
  Preferences p(file_);
  p.SetInt("i", 7);
  p.SetFloat("f", 2.5f);
  p.SetString("s", "text");
  EXPECT_EQ(p.GetInt("i"), 7);
  EXPECT_EQ(p.GetFloat("f"), 2.5f);
  EXPECT_EQ(p.GetString("s"), "text");
  // Asked for another kind, a key answers the default.
  EXPECT_EQ(p.GetInt("s", -1), -1);
  EXPECT_EQ(p.GetInt("f", -1), -1);
  EXPECT_EQ(p.GetFloat("i", 9.5f), 9.5f);
  EXPECT_EQ(p.GetString("i", "def"), "def");
  EXPECT_EQ(p.GetInt("absent"), 0);
  EXPECT_EQ(p.GetFloat("absent"), 0.0f);
  EXPECT_EQ(p.GetString("absent"), "");
  // A new value of another kind replaces the old one.
  p.SetString("i", "now text");
  EXPECT_EQ(p.GetInt("i", -1), -1);
  EXPECT_EQ(p.GetString("i"), "now text");
  EXPECT_TRUE(p.HasKey("i"));
  EXPECT_FALSE(p.HasKey("absent"));
}

TEST_F(PreferencesTest, SurvivesReopenWithDeletes) {
  // The explicit length carries the string past its embedded NUL, where construction from a plain
  // literal would stop.
  const std::string awkward("\xe4\xb8\xad\xe6\x96\x87 with a \0 inside", 20);
  {
    Preferences p(file_);
    p.SetInt("Version", 7);
    p.SetInt("min", INT_MIN);
    p.SetFloat("f", 0.1f);
    p.SetFloat("nan", std::nanf(""));
    p.SetString("s", awkward);
    p.SetString("gone", "x");
    p.DeleteKey("gone");
    EXPECT_TRUE(p.Save());
  }
  Preferences p(file_);
  EXPECT_EQ(p.GetInt("Version"), 7);
  EXPECT_EQ(p.GetInt("min"), INT_MIN);
  EXPECT_EQ(p.GetFloat("f"), 0.1f);
  // With a default of 1.0, a NaN here can only be the stored one.
  EXPECT_TRUE(std::isnan(p.GetFloat("nan", 1.0f)));
  EXPECT_EQ(p.GetString("s"), awkward);
  EXPECT_FALSE(p.HasKey("gone"));

  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("Version"));
  // Opened while p is still alive and without a Save, so DeleteAll must have reached the file by
  // itself.
  Preferences again(file_);
  EXPECT_FALSE(again.HasKey("Version"));
  EXPECT_FALSE(again.HasKey("s"));
}

TEST_F(PreferencesTest, ChangeIsOnDiskWithoutAnOrderlyExit) {
  { Preferences(file_).SetInt("Version", 1); }
  // The temporary above is gone before the fork, so the child inherits no open Preferences on this
  // file.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Preferences p(file_);
    p.SetInt("Version", 3);
    _exit(0);  // no destructors, no Save: as if the client were killed here
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(Preferences(file_).GetInt("Version"), 3);
}

TEST_F(PreferencesTest, CorruptFileFallsBackToEmptyAndIsRecreated) {
  const std::function<void()> damages[] = {
      [&] {
        std::ofstream(file_, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
      },
      [&] {
        // A sound header over a damaged data page: only reading the rows shows it.
        {
          Preferences p(file_);
          // Twenty values of 1000 bytes make over 20000 bytes, so the file reaches well past the
          // 4096 bytes overwritten at offset 4096.
          for (int i = 0; i < 20; ++i) p.SetString("k" + std::to_string(i), std::string(1000, 'v'));
        }
        // Opening for both in and out keeps the content; out alone would empty the file.
        std::fstream f(file_, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4096);
        f << std::string(4096, '\x5a');
      },
  };
  for (const auto& damage : damages) {
    fs::remove(file_);
    damage();
    {
      log::Capture capture;
      Preferences p(file_);
      EXPECT_EQ(capture.Count("Preferences"), 1u);
      EXPECT_FALSE(p.healthy());
      EXPECT_FALSE(p.HasKey("k1"));
      p.SetInt("Version", 4);
      EXPECT_TRUE(p.Save());
      EXPECT_TRUE(p.healthy());
    }
    // A second open that logs nothing shows the file itself was recreated, not just worked around
    // in memory.
    log::Capture capture;
    Preferences p(file_);
    EXPECT_EQ(capture.Count("Preferences"), 0u);
    EXPECT_EQ(p.GetInt("Version"), 4);
    EXPECT_FALSE(p.HasKey("k1"));
  }
}

TEST_F(PreferencesTest, UnopenablePathKeepsValuesUntilASaveCanWrite) {
  fs::create_directories(file_);  // a folder where the database should be
  {
    log::Capture capture;
    Preferences p(file_);
    p.SetString("SettingInfo", "1,1,0");
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(p.GetString("SettingInfo"), "1,1,0");
    // The open, the set and the failed Save log one line between them.
    EXPECT_EQ(capture.Count("Preferences"), 1u);

    // With the folder gone, the same instance can create the file and write the value it held.
    fs::remove_all(file_);
    EXPECT_TRUE(p.Save());
  }
  EXPECT_EQ(Preferences(file_).GetString("SettingInfo"), "1,1,0");
}

}  // namespace
}  // namespace engine
