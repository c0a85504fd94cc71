/*
 * Packs named assets into one binary file, checks the index of such a file, and turns payloads
 * into assets on demand. FromBytes parses the index and keeps the whole file in memory, since
 * entries hold only offsets into it. LoadAsset finds an entry, answers with the asset already
 * loaded from it if that still lives, and otherwise calls Decode, which can call LoadAsset again
 * for a texture that an atlas or material names. The asynchronous forms queue a request whose Run
 * makes the same synchronous calls. After Unload the bytes are gone and loads give nullptr.
 */
#include "engine/asset_bundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/bundle_cache.h"
#include "engine/clip_curves.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object_template.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr char kMagic[4] = {'V', 'S', 'S', 'K'};
constexpr uint16_t kFormat = 1;
// Magic 4, format 2, zero field 2 and count 4 bytes.
constexpr size_t kHeaderSize = 12;
// Type, name length, offset and size: 11 bytes before counting the name itself.
constexpr size_t kMinEntrySize = 1 + 2 + 4 + 4;

template <class T>
T ReadLe(const char* p) {
  T v = 0;
  // The step through uint8_t stops a negative char from spreading its sign into the higher bytes.
  // The bytes 34 12 (hex) read as 0x1234.
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<uint8_t>(p[i])) << (8 * i);
  return v;
}
template <class T>
void WriteLe(std::string& out, T v) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The range matches the named rows of kTypeNames in assets.cpp, so a new asset type has to extend
// both.
bool ValidType(uint8_t t) { return t >= 1 && t <= 7; }

// Checked reads of payload numbers: a value out of range fails the asset like a wrong type.
int Int(const json& j) {
  // Throwing the library's own exception type lets the catch in Decode handle a bad number
  // together with missing keys and short arrays.
  if (!j.is_number_integer() || j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX)
    throw json::type_error::create(302, "not a 32-bit integer", nullptr);
  return j.get<int>();
}
float Float(const json& j) {
  // The test is made on the double, before narrowing: 1e39 is beyond the float range and is
  // refused instead of turning into infinity.
  if (!j.is_number() || std::fabs(j.get<double>()) > std::numeric_limits<float>::max())
    throw json::type_error::create(302, "not a number", nullptr);
  return j.get<float>();
}
// The fallback covers only an absent key; a key that is present with a wrong value still throws.
int IntOr(const json& doc, const char* key, int fallback) {
  auto it = doc.find(key);
  return it == doc.end() ? fallback : Int(*it);
}

}  // namespace

bool ParseBundleIndex(std::string_view bytes, std::vector<BundleEntry>& entries,
                      std::string& error) {
  entries.clear();
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "not a bundle file";
    return false;
  }
  if (ReadLe<uint16_t>(bytes.data() + 4) != kFormat) {
    error = "unknown bundle format";
    return false;
  }
  uint32_t count = ReadLe<uint32_t>(bytes.data() + 8);
  // Bounds the count before reserve uses it. A 34-byte file has 22 bytes after the header, room
  // for two entries at most, so a count of 3 is refused.
  if (count > (bytes.size() - kHeaderSize) / kMinEntrySize) {
    error = "index longer than the file";
    return false;
  }
  size_t pos = kHeaderSize;
  entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    // pos never passes the end of the bytes, because each advance is checked first, so this
    // subtraction cannot wrap.
    if (bytes.size() - pos < kMinEntrySize) return error = "index cut short", false;
    uint8_t type = static_cast<uint8_t>(bytes[pos]);
    uint16_t nameLen = ReadLe<uint16_t>(bytes.data() + pos + 1);
    pos += 3;
    if (!ValidType(type)) return error = "unknown asset type " + std::to_string(type), false;
    // Besides the name, 8 bytes must remain for offset and size. An entry named "ab" takes 3 + 2 +
    // 8 = 13 bytes.
    if (nameLen == 0 || bytes.size() - pos < size_t{nameLen} + 8)
      return error = "index cut short", false;
    BundleEntry e;
    e.type = static_cast<AssetType>(type);
    e.name.assign(bytes.data() + pos, nameLen);
    pos += nameLen;
    e.offset = ReadLe<uint32_t>(bytes.data() + pos);
    e.size = ReadLe<uint32_t>(bytes.data() + pos + 4);
    pos += 8;
    entries.push_back(std::move(e));
  }
  // Done after the whole index is read, because only then is pos the end of the index, the
  // earliest place a payload may start. The size is compared with what is left after the offset,
  // since adding the two could wrap in 32 bits. An empty payload at the very end of the file is
  // accepted.
  for (const BundleEntry& e : entries)
    if (e.offset < pos || e.offset > bytes.size() || e.size > bytes.size() - e.offset) {
      error = "asset '" + e.name + "' lies outside the file";
      entries.clear();
      return false;
    }
  return true;
}

// Names must be 1 to 65535 bytes long and the whole file must stay below 4 GiB, the limits of the
// 16-bit and 32-bit fields.
std::string WriteBundle(const std::vector<BundleSource>& assets) {
  std::string out(kMagic, 4);
  WriteLe<uint16_t>(out, kFormat);
  WriteLe<uint16_t>(out, 0);
  WriteLe<uint32_t>(out, static_cast<uint32_t>(assets.size()));
  size_t indexSize = 0;
  for (const auto& a : assets) indexSize += kMinEntrySize + a.name.size();
  // Names "a" and "bc" make an index of 12 + 13 = 25 bytes, so the first payload starts at 37; if
  // it holds 5 bytes, the second starts at 42.
  uint32_t offset = static_cast<uint32_t>(kHeaderSize + indexSize);
  for (const auto& a : assets) {
    out.push_back(static_cast<char>(a.type));
    WriteLe<uint16_t>(out, static_cast<uint16_t>(a.name.size()));
    out += a.name;
    WriteLe<uint32_t>(out, offset);
    WriteLe<uint32_t>(out, static_cast<uint32_t>(a.payload.size()));
    offset += static_cast<uint32_t>(a.payload.size());
  }
  // Payloads must follow in the order of the index loop, or the offsets written above would point
  // at the wrong ones.
  for (const auto& a : assets) out += a.payload;
  return out;
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string address, std::string bytes,
                                                    std::string& error) {
  auto b = std::make_shared<AssetBundle>();
  if (!ParseBundleIndex(bytes, b->entries_, error)) {
    error = address + ": " + error;
    return nullptr;
  }
  b->address_ = std::move(address);
  // The entries own copies of their names, so moving the bytes after parsing leaves them valid.
  b->bytes_ = std::move(bytes);
  return b;
}

bool AssetBundle::Contains(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return true;
  return false;
}

// Failures set `error` and leave `out` null, so they are logged in one place at the end.
AssetPtr AssetBundle::Decode(const BundleEntry& entry) {
  std::string_view payload(bytes_.data() + entry.offset, entry.size);
  std::string error;
  AssetPtr out;
  auto textureOf = [&](const json& doc) -> std::shared_ptr<Texture> {
    auto it = doc.find("texture");
    if (it == doc.end() || !it->is_string()) return nullptr;
    // Going through LoadAsset lets atlases and materials share one texture while it lives. Asking
    // for the Texture type also limits the nesting to one level, since decoding a texture loads
    // nothing else.
    return std::dynamic_pointer_cast<Texture>(LoadAsset(it->get<std::string>(), AssetType::Texture));
  };
  switch (entry.type) {
    case AssetType::Template:
    case AssetType::Scene: {
      auto root = ReadTemplate(payload, error);
      if (root) out = std::make_shared<TemplateAsset>(entry.name, entry.type, std::move(root));
      break;
    }
    case AssetType::Texture:
      out = Texture::Decode(entry.name, payload, error);
      break;
    default: {
      // With exceptions off, malformed text gives a discarded value, which is not an object, so
      // the next test catches both bad syntax and other kinds of JSON.
      json doc = json::parse(payload.begin(), payload.end(), nullptr, false);
      if (!doc.is_object()) {
        error = "not a JSON object";
        break;
      }
      try {
        if (entry.type == AssetType::Atlas) {
          auto root = GameObject::CreateTemplate(entry.name);
          auto* atlas = root->AddComponent<SpriteAtlas>();
          atlas->texture = textureOf(doc);
          if (!atlas->texture) {
            error = "atlas without its texture";
            break;
          }
          // An atlas without a "sprites" key loads with no sprites; a key holding something other
          // than an object fails it.
          const json sprites = doc.value("sprites", json::object());
          if (!sprites.is_object()) throw json::type_error::create(302, "sprites is not an object", nullptr);
          for (auto& [name, r] : sprites.items()) {
            SpriteRect rect{Int(r.at(0)), Int(r.at(1)), Int(r.at(2)), Int(r.at(3))};
            atlas->sprites[name] = rect;
          }
          out = std::make_shared<TemplateAsset>(entry.name, AssetType::Atlas, std::move(root));
        } else if (entry.type == AssetType::Material) {
          auto m = std::make_shared<Material>(entry.name);
          if (auto sh = doc.find("shader"); sh != doc.end()) m->shader = sh->get<std::string>();
          // Unlike an atlas, a material loads without a texture, and mainTexture is then null.
          m->mainTexture = textureOf(doc);
          if (auto c = doc.find("color"); c != doc.end())
            for (int i = 0; i < 4; ++i) m->color[i] = Float(c->at(i));
          out = m;
        } else if (entry.type == AssetType::Sound) {
          auto s = std::make_shared<AudioClip>(entry.name);
          // The length is required, while frequency and channels fall back to 44100 and 1.
          s->length = Float(doc.at("length"));
          s->frequency = IntOr(doc, "frequency", 44100);
          s->channels = IntOr(doc, "channels", 1);
          out = s;
        } else if (entry.type == AssetType::Clip) {
          auto c = std::make_shared<CurveClip>(entry.name);
          TemplateFields record(doc, entry.name, "clip");
          ReadClipRecord(record, *c);
          error = record.Finish();
          if (error.empty()) out = c;
        }
      } catch (const json::exception& e) {
        error = e.what();
        out = nullptr;
      }
      break;
    }
  }
  if (!out)
    log::Error("bundle {}: asset '{}' ({}) does not load: {}", address_, entry.name,
               AssetTypeName(entry.type), error);
  return out;
}

AssetPtr AssetBundle::LoadAsset(std::string_view name, std::optional<AssetType> type) {
  if (unloaded_) return nullptr;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const BundleEntry& e = entries_[i];
    // The first matching entry wins, so `type` is what separates entries that share a name.
    if (e.name != name || (type && e.type != *type)) continue;
    // loaded_ holds weak references, so the bundle does not keep its assets alive. Once the last
    // user lets go, the lock fails and the asset is decoded anew.
    for (auto& [index, weak] : loaded_)
      if (index == i)
        if (AssetPtr a = weak.lock()) return a;
    // Decode can re-enter LoadAsset and grow loaded_, so it must run outside the loop over that
    // vector. A failure is not remembered: the next call decodes and logs again.
    AssetPtr a = Decode(e);
    if (a) loaded_.emplace_back(i, a);
    return a;
  }
  return nullptr;
}

// Assets that do not load are left out, so the result can be shorter than entries() and its
// positions need not match.
std::vector<AssetPtr> AssetBundle::LoadAllAssets() {
  std::vector<AssetPtr> out;
  for (const BundleEntry& e : entries_)
    if (AssetPtr a = LoadAsset(e.name, e.type)) out.push_back(std::move(a));
  return out;
}

// Meant to run once, since it gives up the bundle at the end. The request counts as done even when
// nothing loaded, so callers must test the asset as well.
void AssetBundleRequest::Run() {
  if (all_requested_) all_ = bundle_->LoadAllAssets();
  else asset_ = bundle_->LoadAsset(name_, type_);
  bundle_.reset();
  done_ = true;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string name,
                                                                 std::optional<AssetType> type) {
  auto r = std::make_shared<AssetBundleRequest>();
  // The request keeps the bundle alive until it has run, which requires a bundle owned by a
  // shared_ptr, as FromBytes makes it. If Unload comes first, the request still completes, with
  // nullptr.
  r->bundle_ = shared_from_this();
  r->name_ = std::move(name);
  r->type_ = type;
  BundleCache::Current().Queue(r);
  return r;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
  auto r = std::make_shared<AssetBundleRequest>();
  r->bundle_ = shared_from_this();
  r->all_requested_ = true;
  BundleCache::Current().Queue(r);
  return r;
}

// entries_ is kept, so Contains and entries() still answer afterwards although nothing can be
// loaded. Assets must be destroyed before loaded_ is cleared, because that list is the only way to
// reach them from here.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects)
    for (auto& [index, weak] : loaded_)
      if (AssetPtr a = weak.lock()) a->Destroy();
  loaded_.clear();
  bytes_.clear();
  // clear alone would keep the buffer; this asks for the memory back.
  bytes_.shrink_to_fit();
  unloaded_ = true;
}

}  // namespace engine
