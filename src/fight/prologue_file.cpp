/*
 * Turns a record name into a path, reads and decodes the record stored there, and writes new ones.
 * A load runs from GetCreatePlayerFightRecordTurn through LoadPrologueRecordFile and
 * PrologueRecordPath to the decoder, and a failure at one stage ends the load with null, nothing
 * or false. A save takes its path from PersistentPath, so it lands in the folder a patched read
 * uses. No state is kept between calls.
 */
#include "fight/prologue_file.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "fight/fight_designer.h"
#include "fight/server_record.h"
#include "proto/Common.pb.h"

namespace fight {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "CG";
constexpr std::string_view kExtension = ".bytes";
// A prologue record is a few kilobytes; anything far larger is not one.
constexpr size_t kMaxRecordFileBytes = 16u << 20;

// Both parts become strings first, as string views have no operator+ before C++26.
std::string FileName(std::string_view name) { return std::string(name) + std::string(kExtension); }

std::optional<fs::path> PersistentPath(const engine::Application& app, std::string_view name) {
  // Joined to an empty folder, the path would be relative and depend on the working directory.
  if (app.persistentDataDir().empty()) {
    engine::log::Error("Prologue record: no persistent data folder");
    return std::nullopt;
  }
  return app.persistentDataDir() / fs::path(std::string(kFolder)) / FileName(name);
}

}  // namespace

std::string PrologueRecordNameForRole(int32_t role) { return role == 1 ? "moviefightmale" : "moviefightfemale"; }

bool IsSafeRecordName(std::string_view name) {
  // Refusing a leading dot rules out "." and "..". A later dot is harmless to the path: with no
  // separators allowed, "a..b" is still one file name.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    // Spelled-out ranges do not depend on the locale, and they refuse every byte of a non-ASCII
    // UTF-8 character.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::optional<fs::path> PrologueRecordPath(const engine::Application& app, std::string_view name, bool patched) {
  if (!IsSafeRecordName(name)) {
    engine::log::Error("Prologue record: refused file name \"{}\"", name);
    return std::nullopt;
  }
  if (patched) return PersistentPath(app, name);
  auto file = app.ResolvePackagePath(std::string(kFolder) + "/" + FileName(name));
  if (!file) engine::log::Error("Prologue record: no package folder for \"{}\"", name);
  return file;
}

std::shared_ptr<protobuf::PBRecordInfo> LoadPrologueRecordFile(const engine::Application& app, std::string_view name,
                                                               bool patched) {
  auto file = PrologueRecordPath(app, name, patched);
  if (!file) return nullptr;
  std::string bytes, error;
  // A file that reads well but holds no bytes takes this branch too.
  if (!engine::ReadFileBytes(*file, kMaxRecordFileBytes, bytes, error) || bytes.empty()) {
    // A package may leave the prologue out (the new character then goes straight to the city), so
    // its absence is only noted; a file that is there and cannot be read is a fault.
    std::error_code ec;
    // With an error code exists() does not throw; it answers false when the status cannot be read,
    // so that case is logged as absent.
    const bool absent = !fs::exists(*file, ec);
    engine::log::Write(absent ? engine::log::Level::Info : engine::log::Level::Error,
                       fmt::format("没有假战斗数据！ {}", error));
    return nullptr;
  }
  // The span only borrows `bytes`, which lives until this function returns.
  auto record = ReadPrologueRecord(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (!record) return nullptr;
  return std::make_shared<protobuf::PBRecordInfo>(std::move(*record));
}

bool GetCreatePlayerFightRecordTurn(const engine::Application& app, int32_t role, bool patched,
                                    data::ArenaFightResult& holder) {
  auto record = LoadPrologueRecordFile(app, PrologueRecordNameForRole(role), patched);
  if (!record) return false;
  AnalysisFightArena(record, holder);
  return true;
}

// The record is taken by value, so the team entries go into this function's own copy.
std::optional<fs::path> SaveCreatePlayerFightRecordTurn(const engine::Application& app, protobuf::PBRecordInfo record,
                                                       const DesignerTeams& lists) {
  std::vector<int32_t> attackerIds;
  for (const TestRoleInfo& fighter : lists.Attacks) {
    record.add_myteam()->set_pid(fighter.id);
    attackerIds.push_back(fighter.id);
  }
  for (const TestRoleInfo& fighter : lists.Defenders1) record.add_enemyteam()->set_pid(fighter.id);
  const std::vector<uint8_t> bytes = WritePrologueRecord(record);

  auto file = PersistentPath(app, PrologueRecordName(attackerIds));
  if (!file) return std::nullopt;
  std::error_code ec;
  // An existing folder is no error: the call then returns false with `ec` clear, which is why `ec`
  // is tested and not the result.
  fs::create_directories(file->parent_path(), ec);
  if (ec) {
    engine::log::Error("Prologue record: cannot create {}: {}", file->parent_path().string(), ec.message());
    return std::nullopt;
  }
  // Written over the old content without emptying the file first.
  std::fstream out(*file, std::ios::binary | std::ios::in | std::ios::out);
  // Opening with `in` fails when the file does not exist; `out` alone creates it, and a successful
  // open clears the earlier failure.
  if (!out.is_open()) out.open(*file, std::ios::binary | std::ios::out);
  if (out.is_open()) {
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the stream state tested below. A
    // failed open shows there as well.
    out.close();
  }
  if (!out) {
    engine::log::Error("Prologue record: cannot write {}", file->string());
    return std::nullopt;
  }
  engine::log::Info("保存战斗信息完成！");
  return file;
}

}  // namespace fight
