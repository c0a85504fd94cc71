/*
 * Builds resource addresses and runs the loads behind them. Root and relative path are joined when
 * a loader is made, so InitPath and the AddUpdatedFile calls must come first; a loader made
 * earlier keeps its old address. A path that would leave its root still yields a loader, but one
 * that reads nothing. Loading runs as a routine and puts its result in the loader's public
 * members, which start null and are left alone on failure, so callers test the result and not a
 * status. SyncLoad is the blocking way to data, and InstallTableReader puts the table store on it.
 */
#include "resources/async_loader.h"

#include <algorithm>
#include <filesystem>

#include "core/common_fun_manager.h"
#include "data/database.h"
#include "engine/application.h"
#include "engine/builtin_resources.h"
#include "engine/bundle_cache.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"
#include "engine/web_request.h"
#include "resources/game_host.h"

namespace resources {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kMaxLocalFileBytes = size_t{256} << 20;

struct UpdatedFileSet {
  std::set<std::string, std::less<>> names;
};

// The search restarts at the front after each erase, so a match formed by joining the two sides
// goes too: removing "ab" from "aabb" leaves nothing. An empty `part` would match at 0 forever,
// hence the early return.
std::string RemoveAll(std::string text, std::string_view part) {
  if (part.empty()) return text;
  for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

std::string ReplaceAll(std::string text, char from, const std::string& to) {
  std::string out;
  for (char c : text) {
    if (c == from) out += to;
    else out.push_back(c);
  }
  return out;
}

}  // namespace

std::string BareName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool StaysInRoot(std::string_view rel) {
  if (rel.starts_with('/') || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // `<=` gives an empty path and the part after a closing slash their turn; the last part sets
  // start to size + 1, which ends the loop. "a/../b" yields "a", then ".." and fails, while "a..b"
  // is one part and passes.
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    if (end == std::string_view::npos) end = rel.size();
    if (rel.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::set<std::string, std::less<>>& AsyncLoader::UpdatedFiles() {
  return engine::SingleInstance<UpdatedFileSet>::Get().names;
}

void AsyncLoader::InitPath() {
  const engine::Application& app = engine::Application::Current();
  // The scheme makes this root usable as an address like the others; ReadUpdated strips it again
  // before it opens the file.
  UPDATE_PATH = std::string(kFileScheme) + app.persistentDataPath() + "/";
  ASSETS_PATH = app.PackageUrl("");
  TABLE_PATH = ASSETS_PATH;
}

void AsyncLoader::AddUpdatedFile(std::string_view filename) {
  UpdatedFiles().insert(BareName(filename));
}

bool AsyncLoader::IsFileUpdated(std::string_view filename) {
  const auto& set = UpdatedFiles();
  return set.find(BareName(filename)) != set.end();
}

void AsyncLoader::ResetForTests() {
  UPDATE_PATH.clear();
  ASSETS_PATH.clear();
  TABLE_PATH.clear();
  UpdatedFiles().clear();
}

// Marking goes by bare name but the disk check by the whole relative path, so a marked "x.bytes"
// in one folder does not redirect a file of that name in another folder unless the update folder
// holds that one too. With the error_code overload a failed check gives false, not an exception.
bool AsyncLoader::FromUpdateFolder(std::string_view relative) {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  if (!IsFileUpdated(relative) || running == nullptr) return false;
  // The list marks the names of files of later versions too, which were not downloaded.
  std::error_code ec;
  return std::filesystem::is_regular_file(running->application().persistentDataDir() / std::string(relative), ec);
}

namespace {
const engine::ResetWithInstances kResetPaths([] { AsyncLoader::ResetForTests(); });

std::shared_ptr<DataLoader> MakeDataLoader(const std::string& root, std::string_view filename,
                                           std::string_view dir, std::string_view type) {
  // The three parts are joined as they are: `dir` must bring its closing slash and `type` its dot.
  std::string rel = std::string(dir) + std::string(filename) + std::string(type);
  bool update = AsyncLoader::FromUpdateFolder(rel);
  return std::make_shared<DataLoader>((update ? AsyncLoader::UPDATE_PATH : root) + rel, update);
}
}  // namespace

std::shared_ptr<DataLoader> AsyncLoader::LoadData(std::string_view filename, std::string_view dir,
                                                  std::string_view type) {
  auto loader = MakeDataLoader(ASSETS_PATH, filename, dir, type);
  loader->refused_ = !StaysInRoot(std::string(dir) + std::string(filename) + std::string(type));
  return loader;
}

std::shared_ptr<DataLoader> AsyncLoader::LoadTableData(std::string_view filename,
                                                       std::string_view dir, std::string_view type) {
  auto loader = MakeDataLoader(TABLE_PATH, filename, dir, type);
  loader->refused_ = !StaysInRoot(std::string(dir) + std::string(filename) + std::string(type));
  return loader;
}

std::string AsyncLoader::BundleAddress(std::string_view dir, std::string_view bundleFile) {
  std::string rel = std::string(dir) + std::string(bundleFile);
  if (!StaysInRoot(rel)) return {};
  return (FromUpdateFolder(rel) ? UPDATE_PATH : ASSETS_PATH) + rel;
}

std::shared_ptr<AssetLoader> AsyncLoader::LoadAsset(std::string_view name, std::string_view dir) {
  std::string bundleName, assetName;
  if (dir == "Effect/") {
    // For "#general/actor_shadow" the bundle name becomes "general", bundleStr and "actor_shadow"
    // in a row, and the asset name "actor_shadow". bundleStr goes in first, so it also passes
    // through the "#" removal and the lower-casing.
    bundleName = ReplaceAll(std::string(name), '/', core::CommonFunManager::bundleStr);
    bundleName = ToLower(RemoveAll(std::move(bundleName), "#"));
    assetName = BareName(name);
  } else {
    bundleName = ToLower(name);
    assetName = std::string(name);
  }
  std::string file = bundleName + engine::kBundleExtension;
  std::string rel = std::string(dir) + file;
  auto loader = std::make_shared<AssetLoader>(
      assetName, (FromUpdateFolder(rel) ? UPDATE_PATH : ASSETS_PATH) + rel);
  loader->refused_ = !StaysInRoot(rel);
  return loader;
}

std::shared_ptr<ILoader> AsyncLoader::LoadPrefab(std::string_view name, std::string_view dir) {
  return LoadAsset(ToLower(name), dir);
}

std::shared_ptr<AssetLoader> AsyncLoader::LoadTexture(std::string_view name) {
  return LoadAsset(name, "textures/");
}

std::shared_ptr<ImageLoader> AsyncLoader::LoadImage(std::string_view filename) {
  std::string rel(filename);
  auto loader = std::make_shared<ImageLoader>((FromUpdateFolder(rel) ? UPDATE_PATH : ASSETS_PATH) + rel);
  // An empty address is this loader's refusal: Loading returns at once and `image` stays null.
  if (!StaysInRoot(rel)) loader->filename.clear();
  return loader;
}

void AsyncLoader::InstallTableReader() {
  Database::SetFileReader([](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    // The slash stays with the folder, so LoadData joins the two back into the same path:
    // "GUI/DataTable/a.bytes" splits into "GUI/DataTable/" and "a.bytes", with no type to add.
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    auto loader = LoadData(BareName(path), dir, "");
    auto data = loader->SyncLoad();
    if (!data) return std::nullopt;
    return std::vector<uint8_t>(data->begin(), data->end());
  });
}

// ---- DataLoader ----

bool DataLoader::ReadUpdated() {
  // Turns the stored address into a plain disk path for good; a second read finds no scheme left
  // to strip and still works. On failure `data` keeps what it held.
  filename = RemoveAll(std::move(filename), kFileScheme);
  std::string bytes, error;
  if (!engine::ReadFileBytes(filename, kMaxLocalFileBytes, bytes, error)) {
    engine::log::Error("updated file {} cannot be read: {}", filename, error);
    return false;
  }
  data = std::make_shared<std::string>(std::move(bytes));
  return true;
}

engine::Routine DataLoader::Loading() {
  if (refused_) {
    engine::log::Error("file {} refused: its path leaves its root", filename);
    co_return;
  }
  if (update) {
    ReadUpdated();
    co_await engine::NextFrame{};
    co_return;
  }
  auto request = engine::WebRequests::Current().Get(filename);
  co_await request;
  if (request->ok()) data = std::make_shared<std::string>(request->bytes());
}

std::shared_ptr<std::string> DataLoader::SyncLoad() {
  if (refused_) {
    engine::log::Error("file {} refused: its path leaves its root", filename);
    return data;
  }
  // An updated file is read from disk again on each call, while the package branch below returns
  // `data` once it is there.
  if (update) {
    ReadUpdated();
    return data;
  }
  if (data) return data;
  auto& requests = engine::WebRequests::Current();
  std::shared_ptr<engine::WebRequest> request;
  if (filename.starts_with("http://") || filename.starts_with("https://")) {
    // For a web address the request is polled until it is done, and the calling thread blocks
    // meanwhile.
    request = requests.Get(filename);
    while (!request->IsDone()) requests.Poll();
  } else {
    request = requests.ReadNow(filename);
  }
  if (request->ok()) data = std::make_shared<std::string>(request->bytes());
  return data;
}

std::shared_ptr<engine::Texture> DataLoader::ToTexture(int width, int height) const {
  auto tex = std::make_shared<engine::Texture>(BareName(filename), width, height);
  std::string error;
  if (!data || !tex->LoadImage(*data, error)) return nullptr;
  return tex;
}

// ---- AssetLoader ----

engine::Routine AssetLoader::Loading() {
  if (refused_) {
    engine::log::Error("bundle {} refused: its path leaves its root", filename);
    co_return;
  }
  auto fetch =
      engine::BundleCache::Current().LoadFromCacheOrDownload(filename, GameHost::NewVersion());
  co_await fetch;
  if (!fetch->error().empty()) {
    engine::log::Info("Loadfilename:{} name:{}", filename, name);
    engine::log::Error("LoadAssetErr:{}", fetch->error());
    co_return;
  }
  if (!fetch->bundle()) co_return;
  // Kept before the asset is requested, so GetBundle has the bundle even when the asset turns out
  // to be missing.
  bundle = fetch->bundle();
  auto request = bundle->LoadAssetAsync(name);
  co_await request;
  obj = request->asset();
}

engine::GameObject* AssetLoader::GetObject() const {
  // The cast gives null for an empty `obj` and for assets such as textures, so Instantiate then
  // returns nullptr as well.
  auto t = std::dynamic_pointer_cast<engine::TemplateAsset>(obj);
  return t ? t->root() : nullptr;
}

engine::GameObject* AssetLoader::Instantiate() {
  engine::GameObject* root = GetObject();
  return root ? engine::Instantiate(*root) : nullptr;
}

// ---- PrefabLoader, ImageLoader ----

engine::Routine PrefabLoader::Loading() {
  if (!isRes) {
    engine::log::Error("[AsyncLoader] Cannot Load Prefab at runtime: {}", name);
    co_return;
  }
  co_await engine::NextFrame{};
  obj = engine::BuiltinResources::Current().LoadTemplate(name);
}

engine::GameObject* PrefabLoader::Instantiate() {
  return obj ? engine::Instantiate(*obj) : nullptr;
}

engine::Routine ImageLoader::Loading() {
  if (filename.empty()) co_return;
  auto request = engine::WebRequests::Current().Get(filename);
  co_await request;
  if (!request->ok()) co_return;
  std::string error;
  image = engine::Texture::Decode(BareName(filename), request->bytes(), error);
}

}  // namespace resources
