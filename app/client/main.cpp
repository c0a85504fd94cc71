// The headless client: boots the game manager on the real clock against a login server and
// reports the game states, windows, notes, patch steps, requests and replies it passes through,
// then a summary. It ends when the road is done (status 0: the main city, then every step the
// main screen's script plays from there) or when a step fails or a bound comes first (status 1,
// with where it stood).
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "client/state_reporter.h"
#include "client/wiring.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "resources/update_ui.h"

namespace {

std::string DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "rpgclient").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (std::filesystem::path(home) / ".local/share/rpgclient").string();
  return (std::filesystem::current_path() / "rpgclient-data").string();
}

// "host:port" or "[IPv6 address]:port", with a port of 1 to 65535.
bool ValidServerAddress(const std::string& address) {
  size_t colon = address.find(':');
  if (address.starts_with('[')) {
    const size_t close = address.find(']');
    if (close == std::string::npos || close == 1) return false;
    colon = close + 1;
    if (colon >= address.size() || address[colon] != ':') return false;
  } else if (colon != address.rfind(':')) {
    return false;  // a bare IPv6 address: its colons cannot be told from the port's
  }
  if (colon == std::string::npos || colon == 0 || colon + 1 == address.size()) return false;
  int port = 0;
  const char* first = address.data() + colon + 1;
  const char* last = address.data() + address.size();
  auto [end, ec] = std::from_chars(first, last, port);
  return ec == std::errc() && end == last && port >= 1 && port <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Headless game client"};
  std::string package = std::string(RPG_SOURCE_DIR) + "/samples/package";
  std::string data = DefaultDataFolder();
  std::string loginServer = "127.0.0.1:40001";
  int64_t frames = 0;
  double seconds = 0;
  std::string level = "info";
  std::string road = "main";
  std::string account;
  app.add_option("--package", package, "package folder (the shipped assets)");
  app.add_option("--data", data, "persistent data folder (preferences, patches)");
  app.add_option("--login-server", loginServer, "login server as host:port or [IPv6 address]:port");
  app.add_option("--frames", frames, "stop after this many frames (0: no frame bound)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seconds", seconds, "stop after this many seconds (0: no time bound)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--log-level", level, "debug, info, warn, error or off");
  app.add_option("--road", road, "the road the scripts play: main, or peer (the second client beside it)")
      ->check(CLI::IsMember({"main", "peer"}));
  app.add_option("--account", account, "the account to sign in with (default: the login script's own)");
  // Reads the arguments and stops: silent when they would run, the options on --help, the error
  // and the options for an argument refused (the main command asks before it starts anything).
  bool checkOnly = false;
  app.add_flag("--check-options", checkOnly)->group("");
  app.failure_message(CLI::FailureMessage::help);
  CLI11_PARSE(app, argc, argv);

  const auto refuse = [&app](int status) {
    std::cerr << app.help();
    return status;
  };
  engine::log::Level parsed{};
  if (!engine::log::ParseLevel(level, parsed)) {
    engine::log::Error("unknown log level '{}'", level);
    return refuse(2);
  }
  engine::log::SetLevel(parsed);
  if (!ValidServerAddress(loginServer)) {
    engine::log::Error("login server '{}' is not host:port or [IPv6 address]:port", loginServer);
    return refuse(2);
  }
  if (!std::filesystem::is_directory(package)) {
    engine::log::Error("package folder '{}' not found", package);
    return refuse(1);
  }
  if (checkOnly) return 0;
  // Without any bound the client would run until told to quit; a bound keeps a stuck boot short.
  if (frames == 0 && seconds == 0) seconds = 120;

  engine::EngineOptions options;
  options.packageFolder = package;
  options.persistentDataFolder = data;
  engine::Engine engine(options);
  engine::log::Info("client started: package {}, data {}, login server {}", package, data,
                    loginServer);
  client::Options() = client::RoadOptions{road, account};
  client::WireGame();

  // The first scene: the game manager's object and the state reporter.
  engine::GameObject* root = engine::GameObject::Create("GameManager");
  // The road: the main city, then the steps the main screen's script plays from there; it is done
  // when the script says its road is over.
  auto* reporter = root->AddComponent<client::StateReporter>(std::vector{core::GameStatus::HOME}, true);
  auto gm = std::make_unique<core::GameManager>();
  gm->LoginUrl = loginServer;
  // What a fight show skips for want of a clip, bone, effect or anchor goes into the log.
  gm->ShowErrorData = true;
  root->AddComponent(std::move(gm));

  const int64_t ran = engine.RunRealtime(frames, seconds);
  const bool ok = reporter->reached && client::Summary().StepsOk();
  engine::log::Info("client stopped: {}", ok ? "the road is done" : "the road was not finished");
  for (const std::string& line : client::SummaryLines(client::Summary(), ran, engine.time().realtimeSinceStartup(), ok))
    engine::log::Info("summary: {}", line);
  return ok ? 0 : 1;
}
