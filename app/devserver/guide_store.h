// The development server's tutorial progress in the accounts' SQLite file: per character, the
// group of the next guide. A character never saved is at the first guide.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace devserver {

class GuideStore {
 public:
  static constexpr int32_t kFirstGuide = 1;

  // Opens (creating the table when missing) the file; throws std::runtime_error when it cannot.
  explicit GuideStore(const std::string& file);
  ~GuideStore();
  GuideStore(const GuideStore&) = delete;
  GuideStore& operator=(const GuideStore&) = delete;

  int32_t GuideOf(int32_t pid) const;
  // Durable once it returns.
  void Save(int32_t pid, int32_t guide);

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace devserver
