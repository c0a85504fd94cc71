// The development server: the login and game ports on loopback, answering the client's login
// chain from an accounts file and the package's tables, and misbehaving on request for fault
// tests.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

#include "dev_server.h"
#include "engine/log.h"
#include "patch_service.h"

namespace {

// Set by the signal handler and tested by the serving loop. The handler does nothing more because
// very little may be called from a signal handler; the shutdown itself happens in main.
std::atomic<bool> stopping{false};

void OnSignal(int) { stopping = true; }

}  // namespace

// Returns 0 after a stop signal, 1 when the server throws and 2 for an unknown misbehaviour name.
// Help and parse errors return through CLI11_PARSE with CLI11's own code.
int main(int argc, char** argv) {
  CLI::App app{"Development server for the headless client"};
  devserver::Options options;
  // Set before the options are registered, so it stays in force unless --package replaces it.
  options.packageFolder = std::string(RPG_SOURCE_DIR) + "/samples/package";
  int loginPort = options.loginPort;
  int gamePort = options.gamePort;
  std::string misbehave = "none";
  app.add_option("--host", options.host, "numeric address to listen on (IPv4 or IPv6)");
  app.add_option("--port", loginPort, "login port (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--game-port", gamePort, "game port (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--accounts", options.accountsFile, "SQLite file of the accounts and characters");
  app.add_option("--package", options.packageFolder, "package folder whose tables the answers read");
  app.add_option("--fight-seed", options.fightSeed, "seed of every start-fight reply (default: random)");
  app.add_option("--patch-list-url", options.patchListUrl, "patch list address of the version reply");
  app.add_option("--announce-url", options.announceUrl, "announcement address of the version reply");
  app.add_option("--version-key", options.versionKey, "key bytes of the version reply");
  app.add_option("--min-version", options.minVersion, "oldest client version served without a download");
  app.add_option("--misbehave", misbehave,
                 "none, split, double, zero, negative, huge, garbage, encrypted, close or silent");
  app.add_option("--misbehave-at", options.misbehaveAt,
                 "only the reply to the first request of this id misbehaves (0: every reply)");
  app.add_option("--accept-delay-ms", options.acceptDelayMs, "wait before accepting each client")
      ->check(CLI::NonNegativeNumber);
  // Must be constructed before the parse, because its constructor adds the patch options to the
  // same app.
  devserver::PatchService patches(app);
  CLI11_PARSE(app, argc, argv);

  const auto mode = net::testing::ParseMisbehaviour(misbehave);
  if (!mode) {
    engine::log::Error("unknown misbehaviour '{}'", misbehave);
    return 2;
  }
  options.misbehaviour = *mode;
  // The range check on the int makes this cast exact; without it 70000 would become 4464.
  options.loginPort = uint16_t(loginPort);
  options.gamePort = uint16_t(gamePort);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Writing to a pipe or socket whose other end is gone then fails with an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // Runs before the DevServer is built, because the server receives the options the service
    // changes. False means no patch folder or a failed start; in both cases the server goes on
    // with the options as given, and otherwise --patch-list-url and --min-version are overridden.
    if (patches.Start(options.host)) {
      // Clients older than the newest patch are sent through the patch list.
      options.patchListUrl = patches.ListUrl();
      options.minVersion = patches.TopVersion();
    }
    devserver::DevServer server(options);
    engine::log::Info("devserver listening on {}:{} (login) and {}:{} (game)", options.host, server.LoginPort(),
                      options.host, server.GamePort());
    // Output to a pipe or file is buffered in blocks, so anything waiting in stdout is pushed out
    // before the long loop.
    std::fflush(stdout);
    while (!stopping) server.Serve(50);
  } catch (const std::exception& e) {
    engine::log::Error("devserver: {}", e.what());
    return 1;
  }
  engine::log::Info("devserver stopped");
  return 0;
}
