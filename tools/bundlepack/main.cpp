// bundlepack: readable bundle sources <-> ".vessek" bundle files.
//
//   bundlepack pack <source folder> <out.vessek>   the folder holds bundle.json:
//       {"assets": [{"name": "loginui", "type": "template", "file": "loginui.json"}, ...]}
//   bundlepack list <file.vessek>                   one line per asset: type, name, size
//
// Packing checks what it can without the client's component types: JSON payloads parse, images
// decode, clip assets read as the client reads them, and so do the clip players (with their clips'
// curves) inside templates.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/animation.h"
#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/assets.h"
#include "engine/object_template.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The clip players of a template's objects, read by the engine's own reader; false with `error`.
bool CheckClipPlayers(const json& node, std::string& error) {
  // Values of another shape pass, since this check judges clip players and nothing else about the
  // template.
  if (!node.is_object()) return true;
  if (auto c = node.find("components"); c != node.end() && c->is_array())
    for (const json& component : *c)
      if (component.is_object() && component.value("type", "") == "Animation" &&
          !engine::ComponentTypes::Instance().Create("Animation", component, error)) {
        // The name is added where the failure is found. Callers further up return false without
        // touching the text, so the message names the object itself and not its parents.
        error = "object '" + node.value("name", "") + "': " + error;
        return false;
      }
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const json& child : *children)
      if (!CheckClipPlayers(child, error)) return false;
  return true;
}

// Takes files up to 256 << 20 = 268435456 bytes. It prints the reason for a failure itself, so
// callers just return 1.
bool Read(const fs::path& file, std::string& out) {
  std::string error;
  if (engine::ReadFileBytes(file, size_t{256} << 20, out, error)) return true;
  std::cerr << file.string() << ": " << error << "\n";
  return false;
}

// Gathers and checks every listed asset in memory and returns the process exit code. The first bad
// one ends the run before any output file is opened.
int Pack(const fs::path& folder, const fs::path& out) {
  std::string text;
  if (!Read(folder / "bundle.json", text)) return 1;
  json manifest = json::parse(text, nullptr, false);
  // Broken JSON parses to a discarded value, which is not an object, so it ends here too. The
  // object test must come first because indexing an array or string by key throws; a missing
  // "assets" becomes null and fails is_array.
  if (!manifest.is_object() || !manifest["assets"].is_array()) {
    std::cerr << folder.string() << "/bundle.json: no asset list\n";
    return 1;
  }
  std::vector<engine::BundleSource> assets;
  for (const json& a : manifest["assets"]) {
    engine::BundleSource src;
    std::string type = a.value("type", "");
    src.name = a.value("name", "");
    std::string file = a.value("file", "");
    // ParseAssetType also fills src.type, which the checks below branch on.
    if (src.name.empty() || file.empty() || !engine::ParseAssetType(type, src.type)) {
      std::cerr << "bad asset entry: " << a.dump() << "\n";
      return 1;
    }
    if (!Read(folder / file, src.payload)) return 1;
    std::string error;
    if (src.type == engine::AssetType::Texture) {
      // Decoding is only a test: the image is thrown away and the file's original bytes go into
      // the bundle.
      if (!engine::Texture::Decode(src.name, src.payload, error)) {
        std::cerr << file << ": " << error << "\n";
        return 1;
      }
    } else {
      json doc = json::parse(src.payload, nullptr, false);
      if (doc.is_discarded()) {
        std::cerr << file << ": not JSON\n";
        return 1;
      }
      if ((src.type == engine::AssetType::Template || src.type == engine::AssetType::Scene) &&
          !CheckClipPlayers(doc, error)) {
        std::cerr << file << ": " << error << "\n";
        return 1;
      }
    }
    assets.push_back(std::move(src));
  }
  std::string bytes = engine::WriteBundle(assets);
  std::string error;
  // Clips are checked by loading them back from the finished bytes, the way a reader of the bundle
  // gets them, so this has to wait until WriteBundle has run.
  auto packed = engine::AssetBundle::FromBytes(out.string(), bytes, error);
  for (const auto& a : assets)
    if (a.type == engine::AssetType::Clip && (!packed || !packed->LoadAsset(a.name, a.type))) {
      std::cerr << out.string() << ": clip '" << a.name << "' does not read\n";
      return 1;
    }
  // Written beside the target first, so "ui.vessek" goes through "ui.vessek.part". A write error
  // seen below returns before the rename and leaves an existing bundle as it was.
  fs::path tmp = out;
  tmp += ".part";
  {
    // The enclosing block closes the stream before the rename, since some platforms refuse to move
    // an open file.
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!o) {
      std::cerr << out.string() << ": cannot write\n";
      return 1;
    }
  }
  fs::rename(tmp, out);
  return 0;
}

// Prints from the index alone; payloads are not decoded, so a listing says nothing about whether
// the assets read.
int List(const fs::path& file) {
  std::string bytes, error;
  if (!Read(file, bytes)) return 1;
  std::vector<engine::BundleEntry> entries;
  if (!engine::ParseBundleIndex(bytes, entries, error)) {
    std::cerr << file.string() << ": " << error << "\n";
    return 1;
  }
  for (const auto& e : entries)
    std::cout << engine::AssetTypeName(e.type) << "\t" << e.name << "\t" << e.size << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Packs readable bundle sources into .vessek bundle files"};
  // Exactly one subcommand is required, which is why anything other than pack can be treated as
  // list below.
  app.require_subcommand(1);
  std::string source, out, file;
  auto* pack = app.add_subcommand("pack", "pack a source folder");
  pack->add_option("source", source)->required();
  pack->add_option("out", out)->required();
  auto* list = app.add_subcommand("list", "list a bundle's assets");
  list->add_option("file", file)->required();
  CLI11_PARSE(app, argc, argv);
  // Has to precede Pack: CheckClipPlayers creates "Animation" components by name through this
  // registry.
  engine::ComponentTypes::Instance().Register<engine::Animation>();
  if (*pack) return Pack(source, out);
  return List(file);
}
