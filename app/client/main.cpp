// The headless client: boots the engine and runs the frame driver on the real clock.
#include <CLI/CLI.hpp>

#include "engine/log.h"

int main(int argc, char** argv) {
  CLI::App app{"Headless game client"};
  std::string level = "info";
  app.add_option("--log-level", level, "debug, info, warn, error or off");
  CLI11_PARSE(app, argc, argv);
  engine::log::Level parsed{};
  if (!engine::log::ParseLevel(level, parsed)) {
    engine::log::Error("unknown log level '{}'", level);
    return 2;
  }
  engine::log::SetLevel(parsed);
  engine::log::Info("client started");
  return 0;
}
