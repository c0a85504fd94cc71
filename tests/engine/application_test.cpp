/*
 * Checks how Application builds jar-style addresses for package names, maps them back to files,
 * reads package files and keeps a device identifier. Each test gets a new temporary folder with a
 * package folder in it and a file beside that folder which must stay out of reach. The addresses
 * come mostly from PackageUrl and go back into ResolvePackageUrl, so the two are checked as a
 * pair. Separate runs are played by building several Application objects over one data folder.
 */
#include "engine/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// mkdtemp overwrites the six X characters in place, so it needs the writable buffer of a local
// string, and the path copies the result before that string goes.
fs::path MakeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "app_test_XXXXXX").string();
  return fs::path(mkdtemp(tmpl.data()));
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// test reads it.
void WriteFile(const fs::path& file, const std::string& data) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << data;
}

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDir();
    WriteFile(root_ / "pkg" / "readIP.txt", "PlatformType\tabc\r\n");
    WriteFile(root_ / "pkg" / "Effect" / "skill&fire01.vessek", "bundle");
    // This file exists, so a refusal of "../secret.txt" comes from the path check and not from a
    // missing file.
    WriteFile(root_ / "secret.txt", "outside");
  }
  void TearDown() override { fs::remove_all(root_); }
  Application MakeApp() {
    // A trailing separator must not change the addresses.
    return Application({.packageDir = root_ / "pkg/", .persistentDataDir = root_ / "data"});
  }
  fs::path root_;
};

TEST_F(ApplicationTest, PackageUrlsMapToPackageFilesOnly) {
  Application app = MakeApp();
  const std::string pkg = (root_ / "pkg").string();
  EXPECT_EQ(app.dataPath(), pkg);
  EXPECT_EQ(app.PackageUrl("readIP.txt"), "jar:file://" + pkg + "!/assets/readIP.txt");

  struct Case {
    std::string url;
    std::optional<fs::path> file;
  };
  // Mapping goes by the name alone: "a/./b" resolves though no such file exists, and it keeps its
  // dot.
  const Case cases[] = {
      {app.PackageUrl("readIP.txt"), root_ / "pkg" / "readIP.txt"},
      {app.PackageUrl("Effect/skill&fire01.vessek"), root_ / "pkg" / "Effect/skill&fire01.vessek"},
      {app.PackageUrl("a/./b"), root_ / "pkg" / "a/./b"},
      {app.PackageUrl("../secret.txt"), std::nullopt},
      {app.PackageUrl("Effect/../../secret.txt"), std::nullopt},
      {app.PackageUrl("Effect/.."), std::nullopt},
      {app.PackageUrl(".."), std::nullopt},
      {app.PackageUrl("/etc/passwd"), std::nullopt},
      {app.PackageUrl(""), std::nullopt},
      {"jar:file://" + pkg + "2!/assets/readIP.txt", std::nullopt},  // a sibling folder
      {"jar:file:///elsewhere!/assets/readIP.txt", std::nullopt},
      {"jar:file://" + pkg + "!/other/readIP.txt", std::nullopt},
      {"file://" + pkg + "/readIP.txt", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app.ResolvePackageUrl(c.url), c.file) << c.url;
  }
}

TEST_F(ApplicationTest, ReadsPackageFilesAtOnce) {
  Application app = MakeApp();
  EXPECT_EQ(app.ReadPackageFile("readIP.txt"), "PlatformType\tabc\r\n");
  EXPECT_EQ(app.ReadPackageFile("missing.txt"), std::nullopt);
  EXPECT_EQ(app.ReadPackageFile("Effect"), std::nullopt);  // a folder
  EXPECT_EQ(app.ReadPackageFile("../secret.txt"), std::nullopt);
}

TEST_F(ApplicationTest, NoPackageFolderMeansNoPackageFiles) {
  Application app;
  EXPECT_EQ(app.ResolvePackageUrl(app.PackageUrl("readIP.txt")), std::nullopt);
}

TEST_F(ApplicationTest, DeviceIdentifierIsStableAcrossRuns) {
  std::string first = MakeApp().deviceUniqueIdentifier();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Each MakeApp call builds a new object, so the equal identifier must come from the data folder.
  EXPECT_EQ(MakeApp().deviceUniqueIdentifier(), first);

  ApplicationOptions options;
  options.persistentDataDir = root_ / "other";
  Application other(options);
  EXPECT_NE(other.deviceUniqueIdentifier(), first);

  // A damaged id file is replaced, and the new id then holds.
  WriteFile(root_ / "data" / "device_id", "garbage");
  std::string replaced = MakeApp().deviceUniqueIdentifier();
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_EQ(MakeApp().deviceUniqueIdentifier(), replaced);
}

}  // namespace
}  // namespace engine
