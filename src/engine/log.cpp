/*
 * Sends each line that passes the level filter to the live captures and then to a stderr logger.
 * The level, the list of captures and the logger are shared by the whole process. Filtering
 * happens here alone, as the spdlog logger is opened at its lowest level and flushes after each
 * line.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::log {
namespace {

#ifdef NDEBUG
Level g_level = Level::Info;
#else
Level g_level = Level::Debug;
#endif

// A local static is built on first use, so logging works even from the initialisers of other
// globals.
std::vector<Capture*>& Captures() {
  static std::vector<Capture*> captures;
  return captures;
}

spdlog::logger& Console() {
  // Plain stderr sink: no colour codes, the line's bytes as given.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("rpg", std::make_shared<spdlog::sinks::stderr_sink_st>());
    l->set_pattern("[%H:%M:%S.%e] %L %v");
    l->set_level(spdlog::level::trace);
    l->flush_on(spdlog::level::trace);
    return l;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    case Level::Off: break;
  }
  return spdlog::level::off;
}

}  // namespace

void SetLevel(Level level) { g_level = level; }
Level GetLevel() { return g_level; }
bool DebugEnabled() { return g_level <= Level::Debug; }

bool ParseLevel(std::string_view text, Level& out) {
  static constexpr std::pair<std::string_view, Level> kNames[] = {
      {"debug", Level::Debug}, {"info", Level::Info}, {"warn", Level::Warn},
      {"error", Level::Error}, {"off", Level::Off}};
  for (const auto& [name, level] : kNames) {
    if (name == text) {
      out = level;
      return true;
    }
  }
  return false;
}

void Write(Level level, std::string_view line) {
  // Off is the highest level and would pass the comparison, so it is refused by name.
  if (level < g_level || level == Level::Off) return;
  bool quiet = false;
  for (Capture* c : Captures()) {
    c->lines_.emplace_back(line);
    quiet = quiet || c->quiet_;
  }
  // One quiet capture silences the console for all. The line is passed as an argument, not as the
  // format, so braces in it are printed as they are.
  if (!quiet) Console().log(ToSpd(level), "{}", line);
}

Capture::Capture(bool quiet) : quiet_(quiet) { Captures().push_back(this); }

Capture::~Capture() {
  auto& all = Captures();
  // Removed by address, so captures may end in any order.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Capture::Contains(std::string_view part) const { return Count(part) > 0; }

size_t Capture::Count(std::string_view part) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
    return l.find(part) != std::string::npos;
  }));
}

}  // namespace engine::log
