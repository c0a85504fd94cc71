// Logging for the whole client. Two kinds of line: "always" lines (Info, Warn, Error) and
// debug-only lines (Debug), which a release client drops; the client's log level option and
// tests switch them on. Text is UTF-8 and passes through untouched (Chinese texts included).
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

// Lines below this level are dropped. Default: Debug in debug builds, Info otherwise.
void SetLevel(Level level);
Level GetLevel();
bool DebugEnabled();
// Parses "debug", "info", "warn", "error", "off"; false for anything else.
bool ParseLevel(std::string_view text, Level& out);

void Write(Level level, std::string_view line);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  if (DebugEnabled()) Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Collects every line written while it lives (after the level filter), for tests. Captures
// nest; each sees every line. Output to the console goes on unless `quiet` is set.
class Capture {
 public:
  explicit Capture(bool quiet = true);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // True if some captured line contains `part`.
  bool Contains(std::string_view part) const;
  // How many captured lines contain `part`.
  size_t Count(std::string_view part) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string_view);
  std::vector<std::string> lines_;
  bool quiet_;
};

}  // namespace engine::log
