// Resource paths, the updated-file test and the raw loaders over real files and a real peer.
#include "resources/async_loader.h"

#include "../engine/http_peer.h"
#include "config/rows/text_tables.h"
#include "config/table_key.h"
#include "config/table_text.h"
#include "data/database.h"
#include "engine/web_request.h"
#include "resource_fixture.h"

namespace resources::testing {
namespace {

// Follows a resource from its name to its bytes: the loader first decides between the package and
// the update folder, then reads the file, bundle or address and leaves the result in its public
// members. An update copy is used only when the bare file name is marked and the file is really in
// the folder. Most loads are coroutines, run to their end by RunToEnd before the result is looked
// at; SyncLoad does the same for raw data in one call. The last tests send the table store and
// plain HTTP through the same loaders.
TEST_F(ResourceTest, RootsAndTheUpdatedFileTest) {
  EXPECT_EQ(AsyncLoader::UPDATE_PATH, "file://" + engine.application().persistentDataPath() + "/");
  EXPECT_EQ(AsyncLoader::ASSETS_PATH, engine.application().PackageUrl(""));
  EXPECT_EQ(AsyncLoader::TABLE_PATH, AsyncLoader::ASSETS_PATH);
  // Only the part after the last slash is kept: x/c.txt therefore counts as updated too, while
  // C.txt does not, because case matters.
  AsyncLoader::AddUpdatedFile("a/b/c.txt");
  EXPECT_TRUE(AsyncLoader::IsFileUpdated("x/c.txt"));
  EXPECT_FALSE(AsyncLoader::IsFileUpdated("C.txt"));
  EXPECT_FALSE(AsyncLoader::IsFileUpdated("dir/"));
  AsyncLoader::AddUpdatedFile("only/");
  EXPECT_TRUE(AsyncLoader::IsFileUpdated("other/"));  // both are the empty name
}

TEST_F(ResourceTest, BundleAddresses) {
  const std::string& pkg = AsyncLoader::ASSETS_PATH;
  const std::string& upd = AsyncLoader::UPDATE_PATH;
  AsyncLoader::AddUpdatedFile("Role/a.vessek");
  // The mark was made under Role/ but the copy lies under Prefabs/. The load from Prefabs/ still
  // finds it, as marks carry no folder.
  fs::create_directories(persistent() / "Prefabs");
  std::ofstream(persistent() / "Prefabs/a.vessek") << "x";
  // Marked, but the update folder holds no copy (a file of a later version, not downloaded).
  AsyncLoader::AddUpdatedFile("Role/b.vessek");
  // The address is lower-cased, a slash in the name becomes & and # is dropped, so Skill/Fire#01
  // is stored as skill&fire01. The asset inside keeps its spelling and loses only the folder part.
  const struct {
    std::string name, dir, address, asset;
  } cases[] = {
      {"a", "Prefabs/", upd + "Prefabs/a.vessek", "a"},  // any folder of that bare name
      {"b", "Role/", pkg + "Role/b.vessek", "b"},
      {"Skill/Fire#01", "Effect/", pkg + "Effect/skill&fire01.vessek", "Fire#01"},
      {"Hero_01", "Role/", pkg + "Role/hero_01.vessek", "Hero_01"},
  };
  for (const auto& c : cases) {
    auto loader = AsyncLoader::LoadAsset(c.name, c.dir);
    EXPECT_EQ(loader->filename, c.address) << c.name;
    EXPECT_EQ(loader->name, c.asset) << c.name;
  }
  // Once the update folder has its own copy, the same name and folder resolve there instead of to
  // the package.
  PutUpdatedBytes("Effect/skill&fire01.vessek", "x");
  EXPECT_EQ(AsyncLoader::LoadAsset("Skill/Fire#01", "Effect/")->filename,
            upd + "Effect/skill&fire01.vessek");
  // Templates go by the lower-cased name, also inside the bundle.
  auto prefab = std::static_pointer_cast<AssetLoader>(AsyncLoader::LoadPrefab("LoginUI", "GUI/prefabs/"));
  EXPECT_EQ(prefab->name, "loginui");
  EXPECT_EQ(AsyncLoader::LoadTexture("T")->filename, pkg + "textures/t.vessek");

  AsyncLoader::ResetForTests();
  // A data file from the package is named by its relative path without a root, unlike the bundles
  // above, which carry a full address.
  EXPECT_EQ(AsyncLoader::LoadData("x", "GUI/data/", ".bytes")->filename, "GUI/data/x.bytes");
}

TEST_F(ResourceTest, DataLoaderReadsThePackageOrTheUpdateFolder) {
  auto pkg = AsyncLoader::LoadData("ConfigGlobal", "GUI/DataTable/", ".bytes");
  EXPECT_FALSE(pkg->update);
  ASSERT_TRUE(RunToEnd(pkg->Loading()));
  ASSERT_TRUE(pkg->ToData());
  std::string expected, error;
  // Read straight from disk, past the loader, so that the comparison has an independent source.
  ASSERT_TRUE(engine::ReadFileBytes(kPackage / "GUI/DataTable/ConfigGlobal.bytes", 1 << 20, expected, error));
  EXPECT_EQ(*pkg->ToData(), expected);

  PutUpdatedBytes("GUI/data/x.bytes", "patched");
  auto upd = AsyncLoader::LoadData("x", "GUI/data/", ".bytes");
  EXPECT_TRUE(upd->update);
  EXPECT_EQ(upd->filename, "file://" + engine.application().persistentDataPath() + "/GUI/data/x.bytes");
  ASSERT_TRUE(RunToEnd(upd->Loading()));
  EXPECT_EQ(upd->filename, engine.application().persistentDataPath() + "/GUI/data/x.bytes");
  EXPECT_EQ(*upd->data, "patched");

  auto sync = AsyncLoader::LoadData("ConfigGlobal", "GUI/DataTable/", ".bytes");
  ASSERT_TRUE(sync->SyncLoad());
  EXPECT_EQ(*sync->data, expected);
  auto missing = AsyncLoader::LoadData("none", "lua/", ".lua");
  // A missing file gives a null result rather than an empty string.
  EXPECT_EQ(missing->SyncLoad(), nullptr);
}

TEST_F(ResourceTest, FaultyPathsAndFilesEndTheLoadWithoutData) {
  engine::log::Capture capture;
  // A marked name the update folder holds no copy of reads the package's (here: none either).
  AsyncLoader::AddUpdatedFile("gone.bytes");
  auto gone = AsyncLoader::LoadData("gone", "GUI/data/", ".bytes");
  EXPECT_FALSE(gone->update);
  ASSERT_TRUE(RunToEnd(gone->Loading()));
  EXPECT_EQ(gone->data, nullptr);
  // The mark alone does not divert the load: with no copy in the update folder the package's table
  // is read, and no read error is logged for the attempt.
  AsyncLoader::AddUpdatedFile("ConfigGlobal.bytes");
  auto table = AsyncLoader::LoadData("ConfigGlobal", "GUI/DataTable/", ".bytes");
  ASSERT_TRUE(table->SyncLoad());
  EXPECT_FALSE(table->data->empty());
  EXPECT_EQ(capture.Count("cannot be read"), 0u);

  // Three ways out of the roots: climbing up at the start of the name, an absolute folder, and
  // climbing up in the middle of a name that begins harmlessly.
  const std::pair<std::string, std::string> escapes[] = {
      {"../../secret", "GUI/data/"}, {"x", "/etc/"}, {"a/../../b", "lua/"}};
  for (const auto& [name, dir] : escapes) {
    auto data = AsyncLoader::LoadData(name, dir, ".txt");
    ASSERT_TRUE(RunToEnd(data->Loading())) << name;
    EXPECT_EQ(data->data, nullptr) << name;
    EXPECT_EQ(data->SyncLoad(), nullptr) << name;
    auto bundle = AsyncLoader::LoadAsset(name, dir);
    ASSERT_TRUE(RunToEnd(bundle->Loading())) << name;
    EXPECT_EQ(bundle->obj, nullptr) << name;
  }
  // Three paths, each refused three times: by the data coroutine, by SyncLoad and by the bundle
  // load.
  EXPECT_EQ(capture.Count("refused"), 9u);
}

TEST_F(ResourceTest, AssetLoaderTakesTheNamedAssetAndLogsFetchErrors) {
  auto ui = std::static_pointer_cast<AssetLoader>(AsyncLoader::LoadPrefab("LoginUI", "GUI/prefabs/"));
  ASSERT_TRUE(RunToEnd(ui->Loading()));
  ASSERT_TRUE(ui->GetObject());
  // The asset was asked for as "loginui" but the object still reports its own name with capitals.
  EXPECT_EQ(ui->GetObject()->name(), "LoginUI");
  EXPECT_TRUE(ui->GetBundle());
  engine::GameObject* copy = ui->Instantiate();
  ASSERT_TRUE(copy);
  // Instantiate gives a live copy with the template's children, so changes to it do not touch the
  // loaded object.
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_TRUE(copy->transform().Find("icon"));

  engine::log::Capture capture;
  auto missing = AsyncLoader::LoadAsset("nothing", "Role/");
  ASSERT_TRUE(RunToEnd(missing->Loading()));
  EXPECT_EQ(missing->obj, nullptr);
  EXPECT_EQ(missing->bundle, nullptr);
  EXPECT_TRUE(capture.Contains("Loadfilename:" + missing->filename + " name:nothing"));
  EXPECT_TRUE(capture.Contains("LoadAssetErr:"));

  // A bundle without the asset: no object, no log, the bundle is set.
  capture.Clear();
  // The address is lower-cased and finds the bundle, but the asset name is not, so the lookup
  // inside misses. LoadPrefab avoids this by lower-casing both.
  auto other = AsyncLoader::LoadAsset("Hero_01", "Role/");  // the bundle holds "hero_01"
  ASSERT_TRUE(RunToEnd(other->Loading()));
  EXPECT_EQ(other->obj, nullptr);
  EXPECT_TRUE(other->bundle);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ResourceTest, PrefabAndImageLoaders) {
  engine.resources().RegisterTemplate("Update/UpdateUI", engine::GameObject::CreateTemplate("UpdateUI"));
  PrefabLoader res("Update/UpdateUI", true);
  ASSERT_TRUE(RunToEnd(res.Loading()));
  ASSERT_TRUE(res.GetObject());
  EXPECT_TRUE(res.Instantiate());
  engine::log::Capture capture;
  // With false the loader does not look in the built-in resources; the coroutine still ends
  // normally and only the log tells of the failure.
  PrefabLoader runtime("X", false);
  ASSERT_TRUE(RunToEnd(runtime.Loading()));
  EXPECT_TRUE(capture.Contains("[AsyncLoader] Cannot Load Prefab at runtime: X"));

  // Borrows the bytes of a real package image, since the loader has to decode them; its width of
  // 16 is checked below.
  PutUpdatedBytes("pic.png", [] {
    std::string b, e;
    engine::ReadFileBytes(kPackage / "GUI/icon_sword.bundle/icon_sword.png", 1 << 20, b, e);
    return b;
  }());
  auto image = AsyncLoader::LoadImage("pic.png");
  ASSERT_TRUE(RunToEnd(image->Loading()));
  ASSERT_TRUE(image->ToTexture());
  EXPECT_EQ(image->ToTexture()->width(), 16);
  auto data = AsyncLoader::LoadData("pic", "", ".png");
  ASSERT_TRUE(data->SyncLoad());
  auto tex = data->ToTexture(2, 2);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->height(), 8);  // the image's own size
}

TEST_F(ResourceTest, TheTableStoreReadsThePackageOrThePatchedTable) {
  using GlobalTable = config::CSVTable<int, DataTables::ConfigGlobal>;
  // The table store outlives a single test, so it is emptied before and after this one.
  Database::ResetForTests();
  Database::AddTable(GlobalTable::Instance().Create(
      "ConfigGlobal", [](const DataTables::ConfigGlobal& r) { return r.id; }, false));
  // The reader has to be in place before LoadTableFile, and the table registered above, or there
  // is nothing to read with or to fill.
  AsyncLoader::InstallTableReader();
  ASSERT_TRUE(Database::LoadTableFile("ConfigGlobal"));
  EXPECT_EQ(GlobalTable::Instance().getDataById(2)->param, 120);
  std::string text = "t\nid\tparam\n2\t77\n";
  std::vector<uint8_t> patched(text.begin(), text.end());
  // The table file is expected in its XORed form, so the patch is written that way; applying the
  // same key again restores the text.
  config::XorWithKey(patched, config::TableKey());
  PutUpdatedBytes("GUI/DataTable/ConfigGlobal.bytes", std::string(patched.begin(), patched.end()));
  // Loading the same table again replaces the row: parameter 2 goes from the package's 120 to the
  // patch's 77.
  ASSERT_TRUE(Database::LoadTableFile("ConfigGlobal"));
  EXPECT_EQ(GlobalTable::Instance().getDataById(2)->param, 77);
  Database::ResetForTests();
}

// Listed as the first base of the HTTP fixture, so the peer is built before the resource fixture
// and destroyed after it, and is there for as long as loads may run.
struct PeerHolder {
  testing_peer::HttpPeer peer;
};
class HttpLoaderTest : public PeerHolder, public ResourceTest {};

TEST_F(HttpLoaderTest, DownloadsOverHttpAndFailuresLeaveNoData) {
  ASSERT_TRUE(peer.running());
  peer.Serve("/lua/a.lua", "return 1");
  DataLoader ok(peer.Url("/lua/a.lua"), false);
  ASSERT_TRUE(RunToEnd(ok.Loading()));
  ASSERT_TRUE(ok.data);
  EXPECT_EQ(*ok.data, "return 1");
  DataLoader sync(peer.Url("/lua/a.lua"), false);
  ASSERT_TRUE(sync.SyncLoad());
  // Started only after the good loads, so it covers the failing ones alone. A failed download is
  // silent, unlike a failed bundle fetch, and the null data is the only sign of it.
  engine::log::Capture capture;
  DataLoader failed(peer.Url("/lua/none.lua"), false);
  ASSERT_TRUE(RunToEnd(failed.Loading()));
  EXPECT_EQ(failed.data, nullptr);
  EXPECT_EQ(failed.SyncLoad(), nullptr);
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace resources::testing
