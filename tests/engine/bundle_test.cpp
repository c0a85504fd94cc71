// Bundle files, their asset decoding, object templates and the version-keyed bundle cache.
#include "testing/sample_types.h"
#include "engine/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/bundle_cache.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"
#include "http_peer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
// RPG_SOURCE_DIR is set by the build, so the samples are found from whatever directory the test
// runs in.
const fs::path kPackage = fs::path(RPG_SOURCE_DIR) / "samples/package";

// Reads a whole sample of at most 16 MiB (1 << 24 bytes). A failed read is recorded against the
// test but does not stop it, since ASSERT cannot be used in a function that returns a value.
std::string ReadAll(const fs::path& p) {
  std::string out, error;
  EXPECT_TRUE(ReadFileBytes(p, 1 << 24, out, error)) << p << error;
  return out;
}

// The name goes into the JSON unescaped, so it must hold no quote or backslash.
std::string Template(const std::string& name) {
  return R"({"name": ")" + name + R"("})";
}

TEST(BundleIndexTest, RoundTripsAndRefusesDamagedIndexes) {
  // The first name is one letter long on purpose, because the patch positions below count on it:
  // 12 + 1 type byte + 2 length bytes + 1 name byte puts the offset at 16 and the size at 20. A
  // longer name would move both.
  std::string bytes = WriteBundle({{"a", AssetType::Template, Template("A")},
                                   {"snd", AssetType::Sound, R"({"length": 2.5})"}});
  std::vector<BundleEntry> entries;
  std::string error;
  ASSERT_TRUE(ParseBundleIndex(bytes, entries, error)) << error;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].name, "snd");
  EXPECT_EQ(entries[1].type, AssetType::Sound);

  // Overwrites as many bytes as it is given, so the file keeps its length and only the patched
  // field is wrong. Values holding zero bytes are passed with an explicit length, since a plain
  // literal would end at the first zero.
  auto patched = [&](size_t at, std::string with) {
    std::string b = bytes;
    b.replace(at, with.size(), with);
    return b;
  };
  // Header 12 bytes; first entry: type at 12, name length at 13, name at 15, offset 16, size 20.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"cut header", bytes.substr(0, 7)},
      {"bad magic", patched(0, "XSSK")},
      {"unknown format", patched(4, std::string("\x02\x00", 2))},
      {"count beyond the file", patched(8, std::string("\xff\xff\xff\x0f", 4))},
      {"unknown type", patched(12, std::string("\x09", 1))},
      {"empty name", patched(13, std::string("\x00\x00", 2))},
      {"name beyond the file", patched(13, std::string("\xff\xff", 2))},
      {"offset beyond the file", patched(16, std::string("\xff\xff\xff\x7f", 4))},
      {"size beyond the file", patched(20, std::string("\xff\xff\xff\xff", 4))},
      {"offset inside the index", patched(16, std::string("\x00\x00\x00\x00", 4))},
      {"payload cut", bytes.substr(0, bytes.size() - 1)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseBundleIndex(c.file, entries, error)) << c.what;
    // The list still holds the two entries of the good parse when the first case runs, so this
    // also shows that a refused index clears what was there before.
    EXPECT_TRUE(entries.empty()) << c.what;
    // Opening a bundle must refuse the same damage as parsing its index does.
    EXPECT_EQ(AssetBundle::FromBytes("x", c.file, error), nullptr) << c.what;
  }
}

// The names given in Describe are the keys a template document uses. A field the document leaves
// out keeps the default below.
struct Probe : Cloneable<Probe> {
  void Describe(Fields& f) {
    f.Name("Probe");
    f.Field("label", label);
    f.Field("level", level);
    f.Field("tint", tint);
    f.Field("offset", offset);
  }
  std::string label;
  int level = 0;
  glm::vec4 tint{1.0f};
  glm::vec2 offset{0.0f};
};

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    // Must come before any ReadTemplate with a Probe in it, since a component type that is not
    // registered fails the whole document.
    ComponentTypes::Instance().Register<Probe>();
  }
  // The destructor body runs before the members are destroyed, so the reset happens while the
  // engine still exists.
  ~TemplateTest() override { ResetAllInstancesForTests(); }
  Engine engine;
};

TEST_F(TemplateTest, ReadsObjectsPlacementAndComponentFields) {
  std::string error;
  auto root = ReadTemplate(R"({"name": "Root", "layer": 8, "position": [1, 2, 3],
      "components": [{"type": "Probe", "label": "hi", "level": 4, "tint": [0.5, 0.5, 0.5, 1]}],
      "children": [{"name": "a", "active": false, "children": [{"name": "b", "tag": "T"}]}]})",
                           error);
  ASSERT_TRUE(root) << error;
  EXPECT_TRUE(root->isTemplate());
  EXPECT_EQ(root->layer(), 8);
  EXPECT_EQ(root->transform().localPosition(), glm::vec3(1, 2, 3));
  auto* probe = root->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_EQ(probe->level, 4);
  // 0.5 has an exact float value, so a plain comparison is enough.
  EXPECT_EQ(probe->tint.x, 0.5f);
  // The path is relative to the root and passes through "a", which is inactive: Find does not skip
  // inactive objects.
  Transform* b = root->transform().Find("a/b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->gameObject().tag(), "T");
  EXPECT_FALSE(root->transform().Find("a")->gameObject().activeSelf());
  // An instance is a live copy with its components.
  GameObject* copy = Instantiate(*root);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<Probe>()->label, "hi");
}

TEST_F(TemplateTest, TwoNumberFieldsReadOnlyAsTwoNumbers) {
  std::string error;
  auto root = ReadTemplate(R"({"name": "r", "components": [{"type": "Probe", "offset": [0.25, -2]}]})", error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->GetComponent<Probe>()->offset, glm::vec2(0.25f, -2.0f));
  // A third number is an error, not something to cut off, so a vector written into the wrong field
  // is noticed.
  EXPECT_EQ(ReadTemplate(R"({"name": "r", "components": [{"type": "Probe", "offset": [1, 2, 3]}]})", error),
            nullptr);
  EXPECT_NE(error.find("'offset' is not two numbers"), std::string::npos) << error;
}

// Each document breaks one rule, and the reason must name the offending key or type, so that a
// template's author can find the mistake.
TEST_F(TemplateTest, BadDocumentsFailWithAReason) {
  std::string deep = R"({"name": "r", "children": [)";
  std::string close;
  // Every pass opens one more child and adds its closing brackets, so the text stays valid JSON
  // and depth is the one thing wrong with it. The loop puts kMaxTemplateDepth + 2 objects below
  // the root.
  for (int i = 0; i < kMaxTemplateDepth + 2; ++i) {
    deep += R"({"name": "c", "children": [)";
    close += "]}";
  }
  deep += close + "]}";
  // The reasons are fragments looked up inside the full message. 9999999999 is refused because it
  // does not fit an int, whose largest value is 2147483647, and the misspelt 'lable' shows that an
  // unknown field is an error and is not ignored.
  const struct {
    const char* doc;
    const char* reason;
  } cases[] = {
      {"{", "not a JSON document"},
      {R"([1])", "no name"},
      {R"({"name": "r", "components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
      {R"({"name": "r", "components": [{"type": "Probe", "level": "x"}]})", "'level' is not"},
      {R"({"name": "r", "components": [{"type": "Probe", "level": 9999999999}]})", "'level' is not"},
      {R"({"name": "r", "components": [{"type": "Probe", "lable": "x"}]})", "unknown field 'lable'"},
      {R"({"name": "r", "components": [{"level": 1}]})", "without a type"},
      {R"({"name": "r", "layer": 40})", "'layer'"},
      {R"({"name": "r", "position": [1, 2]})", "'position'"},
      {R"({"name": "r", "children": [{"active": true}]})", "without a name"},
      {R"({"name": "r", "colour": 1})", "unknown key 'colour'"},
  };
  std::string error;
  for (const auto& c : cases) {
    EXPECT_EQ(ReadTemplate(c.doc, error), nullptr) << c.doc;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.doc << " -> " << error;
  }
  EXPECT_EQ(ReadTemplate(deep, error), nullptr);
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST_F(TemplateTest, SampleBundlesDecodeEveryKind) {
  std::string error;
  auto atlasBundle = AssetBundle::FromBytes(
      "atlas", ReadAll(kPackage / "GUI/atlas/commonatlas.vessek"), error);
  ASSERT_TRUE(atlasBundle) << error;
  // The cast gives null when the asset is of another kind, so the check after it covers both
  // loading and type.
  auto atlas = std::dynamic_pointer_cast<TemplateAsset>(atlasBundle->LoadAsset("CommonAtlas"));
  ASSERT_TRUE(atlas);
  SpriteAtlas* sprites = atlas->root()->GetComponent<SpriteAtlas>();
  ASSERT_TRUE(sprites);
  ASSERT_TRUE(sprites->texture);
  EXPECT_EQ(sprites->texture->width(), 32);
  EXPECT_EQ(sprites->texture->height(), 16);
  EXPECT_EQ(sprites->texture->channels(), 4);
  EXPECT_EQ(sprites->GetSprite("btn_cancel")->x, 16);
  EXPECT_EQ(sprites->GetSprite("none"), nullptr);

  testing_support::RegisterSampleComponentTypes();  // the role model carries effect scripts
  auto role = AssetBundle::FromBytes("role", ReadAll(kPackage / "Role/hero_01.vessek"), error);
  ASSERT_TRUE(role) << error;
  // The results are used by position: the template comes first and a clip second.
  std::vector<AssetPtr> all = role->LoadAllAssets();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->type(), AssetType::Template);
  EXPECT_EQ(std::dynamic_pointer_cast<AnimationClip>(all[1])->length, 1.0f);
  // Asking again answers the same asset; unloading with objects destroys it.
  EXPECT_EQ(role->LoadAsset("hero_01"), all[0]);
  // The pointers in "all" keep the asset objects in memory, so they can still be asked after the
  // unload. They then report themselves destroyed, and the template has let go of its root.
  role->Unload(true);
  EXPECT_TRUE(all[0]->destroyed());
  EXPECT_EQ(std::dynamic_pointer_cast<TemplateAsset>(all[0])->root(), nullptr);
  // An unloaded bundle answers null and does not decode the asset again.
  EXPECT_EQ(role->LoadAsset("hero_01"), nullptr);

  auto sound = AssetBundle::FromBytes("s", ReadAll(kPackage / "Sound/bgm_main.vessek"), error);
  ASSERT_TRUE(sound);
  EXPECT_EQ(std::dynamic_pointer_cast<AudioClip>(sound->LoadAsset("bgm_main"))->length, 92.5f);
}

TEST_F(TemplateTest, AnAssetThatDoesNotDecodeIsAbsentWithOneLine) {
  std::string error;
  auto bundle = AssetBundle::FromBytes(
      "bad",
      WriteBundle({{"img", AssetType::Texture, "not an image"},
                   {"ui", AssetType::Template, R"({"name": "u", "components": [{"type": "Nope"}]})"},
                   {"ok", AssetType::Template, Template("ok")}}),
      error);
  // The index is intact, so the bundle opens. Payloads are decoded only when an asset is asked
  // for, which is where the two bad ones fail.
  ASSERT_TRUE(bundle) << error;
  log::Capture capture;
  EXPECT_EQ(bundle->LoadAsset("img"), nullptr);
  EXPECT_EQ(bundle->LoadAsset("ui"), nullptr);
  // Counted before LoadAllAssets, which meets the same two bad entries again.
  EXPECT_EQ(capture.Count("does not load"), 2u);
  // Assets that do not decode are left out of the list, so callers get no null entries.
  EXPECT_EQ(bundle->LoadAllAssets().size(), 1u);
}

// ---- the bundle cache ----

class BundleCacheTest : public ::testing::Test {
 protected:
  BundleCacheTest() : engine(Options()) {}
  // Static because it runs while the fixture is still being built, to supply the argument for its
  // engine member.
  static EngineOptions Options() {
    EngineOptions o;
    o.packageFolder = kPackage.string();
    return o;
  }
  // Steps the engine until the operation reports done, and answers false if it gives up first.
  // Callers assert on the result, since reading an unfinished operation would tell nothing.
  template <class Op>
  bool Wait(const std::shared_ptr<Op>& op) {
    return engine.RunUntil(
        [&] {
          // Frames pass in simulated time but the peer answers in real time. Without the pause the
          // frames could run out before a download arrives.
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          return op->IsDone();
        },
        20000, 1.0f / 30);
  }
  // The peer outlives the engine, whose connections it would otherwise wait out on stopping.
  testing_peer::HttpPeer peer;
  // Members are destroyed in reverse order, so this has to stay below the peer for the engine to
  // go first.
  Engine engine;
};

TEST_F(BundleCacheTest, StoresByAddressAndVersionAndDownloadsANewVersionAgain) {
  ASSERT_TRUE(peer.running());
  auto& cache = engine.bundles();
  peer.Serve("/Role/a.vessek", WriteBundle({{"a", AssetType::Template, Template("v1")}}));
  const std::string url = peer.Url("/Role/a.vessek");

  auto first = cache.LoadFromCacheOrDownload(url, 1);
  ASSERT_TRUE(Wait(first));
  ASSERT_EQ(first->error(), "");
  // The first fetch comes from the peer, and its bytes are in the store by the time the operation
  // is done.
  EXPECT_FALSE(first->fromStore());
  EXPECT_TRUE(cache.IsStored(url, 1));

  // The stored copy answers the same version, even after the peer changed its file.
  peer.Serve("/Role/a.vessek", WriteBundle({{"a", AssetType::Template, Template("v2")}}));
  auto again = cache.LoadFromCacheOrDownload(url, 1);
  ASSERT_TRUE(Wait(again));
  EXPECT_TRUE(again->fromStore());
  // Still one hit, so the second fetch made no request at all.
  EXPECT_EQ(peer.Hits("/Role/a.vessek"), 1);
  auto request = again->bundle()->LoadAssetAsync("a");
  // An asynchronous load is not done in the call that starts it, even for a bundle already in
  // memory. It needs at least one engine step.
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(Wait(request));
  // The peer now serves "v2", so reading "v1" proves the content came from the stored copy.
  EXPECT_EQ(std::dynamic_pointer_cast<TemplateAsset>(request->asset())->root()->name(), "v1");

  // The version is part of the key: the same address with 2 misses the copy stored under 1 and
  // goes back to the peer, which makes two hits.
  auto bumped = cache.LoadFromCacheOrDownload(url, 2);
  ASSERT_TRUE(Wait(bumped));
  EXPECT_FALSE(bumped->fromStore());
  EXPECT_EQ(peer.Hits("/Role/a.vessek"), 2);
  EXPECT_EQ(std::dynamic_pointer_cast<TemplateAsset>(bumped->bundle()->LoadAsset("a"))->root()->name(),
            "v2");

  EXPECT_TRUE(cache.ClearCache());
  EXPECT_FALSE(cache.IsStored(url, 2));
}

TEST_F(BundleCacheTest, FailedAndDamagedDownloadsAreErrorsAndNotStored) {
  ASSERT_TRUE(peer.running());
  auto& cache = engine.bundles();
  peer.Serve("/bad.vessek", "garbage bytes");
  const std::string missing = peer.Url("/missing.vessek"), bad = peer.Url("/bad.vessek");
  // Three ways to fail: the peer has no such file, the file it serves is no bundle, and the
  // package has no such file. Each must finish with an error and not hang, and must leave nothing
  // stored that a later fetch would pick up.
  for (const std::string& url : {missing, bad, engine.application().PackageUrl("GUI/none.vessek")}) {
    auto f = cache.LoadFromCacheOrDownload(url, 1);
    ASSERT_TRUE(Wait(f));
    EXPECT_NE(f->error(), "") << url;
    EXPECT_EQ(f->bundle(), nullptr);
    EXPECT_FALSE(cache.IsStored(url, 1));
  }
  // A damaged stored copy is dropped, so the next fetch downloads again.
  const std::string pkg = engine.application().PackageUrl("Sound/bgm_main.vessek");
  // Package files go through the same store as downloads, so this fetch leaves a copy to damage.
  auto ok = cache.LoadFromCacheOrDownload(pkg, 3);
  ASSERT_TRUE(Wait(ok));
  ASSERT_EQ(ok->error(), "");
  // Cuts the stored copy down to four bytes, short of the 12-byte header, so its index cannot be
  // read. The temporary stream closes at once, before the next fetch opens the file.
  std::ofstream(cache.StoredPath(pkg, 3), std::ios::binary | std::ios::trunc) << "VSSK";
  auto damaged = cache.LoadFromCacheOrDownload(pkg, 3);
  ASSERT_TRUE(Wait(damaged));
  // The fetch that meets the damage reports it and does not quietly go back to the source. Only
  // the fetch after it gets a good bundle.
  EXPECT_NE(damaged->error(), "");
  auto fresh = cache.LoadFromCacheOrDownload(pkg, 3);
  ASSERT_TRUE(Wait(fresh));
  EXPECT_FALSE(fresh->fromStore());
  EXPECT_EQ(fresh->error(), "");
}

}  // namespace
}  // namespace engine
