// The development server: a loopback peer speaking the client's protocol, answering the
// requests of the client's main road from a table, and misbehaving on request for fault tests.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

#include "engine/log.h"
#include "net/envelope.h"
#include "net/messages/message_codec.h"
#include "net/testing/test_peer.h"
#include "patch_service.h"
#include "proto/Login.pb.h"

namespace {

std::atomic<bool> stopping{false};

void OnSignal(int) { stopping = true; }

using net::testing::TestPeer;

struct Answer {
  int32_t request;
  TestPeer::Handler handler;
};

// The version check: always current, nothing to download.
void AnswerVersion(TestPeer& peer, const net::Envelope&) {
  protobuf::PBVersionResponse reply;
  reply.set_result(0);
  peer.Reply(protobuf::__PBVersionResponse, net::Serialize(reply));
}

const Answer kAnswers[] = {
    {protobuf::__PBVersionRequest, AnswerVersion},
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Development server for the headless client"};
  std::string host = "127.0.0.1";
  int port = 40001;
  std::string misbehave = "none";
  int acceptDelayMs = 0;
  app.add_option("--host", host, "numeric address to listen on (IPv4 or IPv6)");
  app.add_option("--port", port, "port to listen on (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--misbehave", misbehave,
                 "none, split, double, zero, negative, huge, garbage, encrypted, close or silent");
  app.add_option("--accept-delay-ms", acceptDelayMs, "wait before accepting each client")->check(CLI::NonNegativeNumber);
  devserver::PatchService patches(app);
  CLI11_PARSE(app, argc, argv);

  const auto mode = net::testing::ParseMisbehaviour(misbehave);
  if (!mode) {
    engine::log::Error("unknown misbehaviour '{}'", misbehave);
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  try {
    TestPeer peer(host, uint16_t(port));
    peer.SetMisbehaviour(*mode);
    peer.SetAcceptDelayMs(acceptDelayMs);
    for (const auto& answer : kAnswers) peer.On(answer.request, answer.handler);
    if (patches.Start(host)) patches.AnswerVersion(peer);
    engine::log::Info("devserver listening on {}:{}", host, peer.Port());
    std::fflush(stdout);
    while (!stopping) peer.Serve(100);
  } catch (const std::exception& e) {
    engine::log::Error("devserver: {}", e.what());
    return 1;
  }
  engine::log::Info("devserver stopped");
  return 0;
}
