/*
 * Drives the one shared TcpConnect over real sockets against a TestPeer and checks framing,
 * dropping, reconnecting and retry offers, then the parsing of login addresses. Bytes the peer
 * writes are taken in by Update, which the tests call through Frame, and MessageDispatcher passes
 * each decoded message to a handler that records it in the fixture. A header and its body take
 * separate pumps, so a whole message needs two Frame calls before its result can be checked. The
 * captured log tells a quiet outcome from a reported one.
 */
#include "net/tcp_connect.h"

#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>
#include <sys/socket.h>

#include <memory>

#include "engine/log.h"
#include "net/envelope.h"
#include "net/message_dispatcher.h"
#include "net/settings.h"
#include "net/testing/test_peer.h"

namespace net {
namespace {

using testing::TestPeer;

// Ids whose handlers merely record. Tests that need a handler to throw, drop or reconnect register
// further ids of their own, so these two stay usable as proof that later traffic still arrives.
constexpr int32_t kA = 100006;
constexpr int32_t kB = 200006;

class Connection : public ::testing::Test {
 protected:
  // The debug level lets the checks for an empty log cover low-level lines too. The peer is
  // created anew for each test, so its rawBodies start empty and can be counted from zero.
  void SetUp() override {
    engine::log::SetLevel(engine::log::Level::Debug);
    peer = std::make_unique<TestPeer>();
    // The handler copies cmd because the loop variable is gone by the time a message arrives;
    // capturing this ties the registration to the current fixture object.
    for (int32_t cmd : {kA, kB})
      MessageDispatcher::Instance().Register(cmd, [this, cmd](const NetMessage& m) { handled.push_back({cmd, m.data}); });
  }
  // Settings are shared by the process, and some tests lower max_frame_length to 1000; without the
  // reset that limit would carry over into later tests.
  void TearDown() override { ResetSettings(); }

  static TcpConnect& Tcp() { return TcpConnect::Instance(); }
  // StartConnect has settled the state by the time it returns, before the peer accepts, because
  // the system completes the handshake for a listening socket. A failed ASSERT in here leaves only
  // this helper, not the test that called it.
  void Connect() {
    Tcp().StartConnect(peer->Host(), peer->Port());
    ASSERT_EQ(Tcp().CurNetState(), NetState::WORKING);
    ASSERT_TRUE(peer->Accept());
  }
  // One rendered frame of the client.
  void Frame() { Tcp().Update(); }
  size_t Handled() const { return handled.size(); }

  std::unique_ptr<TestPeer> peer;
  // Id and content in the order of dispatch. Tests that loop over cases clear it themselves, or
  // expect it to stay empty throughout.
  std::vector<std::pair<int32_t, Bytes>> handled;
  engine::log::Capture log;
};

// Pins the exact envelope bytes. 100006 splits into the 7-bit groups 38, 13 and 6, lowest first,
// giving A6 8D 06 after the tag 08; the tag 12 with length 00 shows that empty content is still
// written out.
TEST_F(Connection, PingRequestFrameOnTheWire) {
  Connect();
  Tcp().SendToServer(EncodeEnvelope(100006, {}));
  const auto envelope = peer->ReadFrame();
  ASSERT_TRUE(envelope);
  EXPECT_EQ(envelope->cmd, 100006);
  EXPECT_EQ(peer->rawBodies.at(0), (Bytes{0x08, 0xA6, 0x8D, 0x06, 0x12, 0x00}));
}

// Checks both edges of the accepted body size: 1 and 40955 go out whole, while 0 and 40956 drop
// the connection and put nothing on the wire.
TEST_F(Connection, SendsBodiesOfOneTo40955BytesAndDropsOnOthers) {
  Connect();
  for (size_t size : {size_t(1), size_t(40955)}) {
    Tcp().SendToServer(Bytes(size, 0x5a));
    ASSERT_TRUE(peer->ReadFrame());
    EXPECT_EQ(peer->rawBodies.back().size(), size);
  }
  for (size_t size : {size_t(40956), size_t(0)}) {
    SCOPED_TRACE(size);
    // The first size still finds the connection of the loop above; the second needs a new one,
    // since the first ended in a drop.
    if (Tcp().CurNetState() != NetState::WORKING) Connect();
    Tcp().SendToServer(Bytes(size, 0x5a));
    EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
    EXPECT_FALSE(peer->ReadFrame(200));
    // Still the two bodies from the accepted sizes, so not even part of a refused body was framed.
    EXPECT_EQ(peer->rawBodies.size(), 2u);
  }
}

TEST_F(Connection, SendWhileDroppedIsSilentlyLost) {
  Connect();
  Tcp().DropConnect();
  // Waits for the peer to see the close, which shows that DropConnect closes the socket and does
  // not merely change the state.
  ASSERT_TRUE(peer->ClientClosed());
  Tcp().SendToServer(EncodeEnvelope(kA, {}));
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  // Dropping again changes nothing.
  Tcp().DropConnect();
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Connection, HeaderAndBodyAreNeverReadInOneFrame) {
  Connect();
  // Both messages are written at once, so the three pumps they take come from the reading order
  // and not from late arrival.
  peer->Write(TestPeer::Concat({TestPeer::Frame(kA, {1}), TestPeer::Frame(kB, {2})}));
  Frame();  // header of A
  EXPECT_EQ(Handled(), 0u);
  Frame();  // body of A, handled; then the header of B
  ASSERT_EQ(Handled(), 1u);
  EXPECT_EQ(handled[0], (std::pair<int32_t, Bytes>{kA, {1}}));
  Frame();  // body of B
  ASSERT_EQ(Handled(), 2u);
  EXPECT_EQ(handled[1], (std::pair<int32_t, Bytes>{kB, {2}}));
  Frame();
  EXPECT_EQ(Handled(), 2u);
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
}

TEST_F(Connection, BodyInThreePiecesIsHandledOnceInTheFrameOfItsLastPiece) {
  Connect();
  const Bytes frame = TestPeer::Frame(kA, Bytes(3000, 7));
  peer->Write(std::span(frame).first(4));
  Frame();
  // The first 4 bytes, the header, are already sent; the pieces then cover bytes 4 to 1000, 1000
  // to 2000 and 2000 to the end.
  const size_t cuts[] = {4, 1000, 2000, frame.size()};
  for (int piece = 0; piece < 3; ++piece) {
    EXPECT_EQ(Handled(), 0u) << piece;
    peer->Write(std::span(frame).subspan(cuts[piece], cuts[piece + 1] - cuts[piece]));
    Frame();
  }
  ASSERT_EQ(Handled(), 1u);
  EXPECT_EQ(handled[0].second, Bytes(3000, 7));
  // Extra pumps with nothing to read show that a finished body is not dispatched a second time.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Handled(), 1u);
}

TEST_F(Connection, HeaderInTwoPiecesIsReadOnceComplete) {
  Connect();
  const Bytes frame = TestPeer::Frame(kA, {9, 9});
  peer->Write(std::span(frame).first(2));
  // Two pumps on half a header must neither consume the 2 bytes nor take them for a length; the
  // count is only read once all 4 are there.
  Frame();
  Frame();
  peer->Write(std::span(frame).subspan(2));
  Frame();  // now the header
  EXPECT_EQ(Handled(), 0u);
  Frame();
  ASSERT_EQ(Handled(), 1u);
  EXPECT_EQ(handled[0].second, (Bytes{9, 9}));
}

TEST_F(Connection, EmptyFrameIsDiscardedWithoutEffect) {
  Connect();
  // A length of zero has no body to wait for. If the reader waited for one anyway, or took the
  // next header as a body, the message behind it would be lost.
  peer->Write(TestPeer::Concat({TestPeer::Header(0), TestPeer::Frame(kA, {1})}));
  for (int i = 0; i < 4; ++i) Frame();
  ASSERT_EQ(Handled(), 1u);
  EXPECT_EQ(handled[0].first, kA);
  EXPECT_TRUE(log.Lines().empty());
}

// A frame that cannot be handled costs only itself: its bytes are already consumed, so the stream
// is still aligned on the next header. This differs from a bad length, after which the connection
// is dropped.
TEST_F(Connection, FailedFramesAreDiscardedAndTheConnectionStays) {
  MessageDispatcher::Instance().Register(300, [](const NetMessage&) { throw std::runtime_error("handler broke"); });
  struct Case {
    const char* what;
    Bytes frame;
    const char* error;
  };
  // Each failure comes from a different stage: the handler itself, envelope decoding, decryption
  // and unpacking. An empty error text means that only the common prefix of the log line is
  // checked.
  const Case cases[] = {
      {"handler throws", TestPeer::Frame(300, {}), "handler broke"},
      {"no envelope", TestPeer::Concat({TestPeer::Header(3), Bytes{0xff, 0xff, 0xff}}), ""},
      {"encrypted without key", TestPeer::Frame(kA, Bytes(16, 1), 0x40000000), "no cipher key"},
      {"not QuickLZ", TestPeer::Frame(kA, {1, 2, 3}, 0x20000000), "QuickLZ"},
  };
  Connect();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    handled.clear();
    // The good message follows in the same write, so its arrival proves that the reader stopped
    // exactly at the end of the failed frame.
    peer->Write(TestPeer::Concat({c.frame, TestPeer::Frame(kB, {5})}));
    Frame();
    Frame();  // the failing frame: its follower's header is not read after a failure
    EXPECT_EQ(log.Count("AnalyzeProtocol Error"), 1u);
    EXPECT_TRUE(log.Contains(std::string("AnalyzeProtocol Error") + c.error));
    EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
    // Reads only the follower's header, one pump later than after a successful frame, hence still
    // nothing handled.
    Frame();
    EXPECT_EQ(Handled(), 0u);
    Frame();
    ASSERT_EQ(Handled(), 1u);
    EXPECT_EQ(handled[0].first, kB);
  }
}

TEST_F(Connection, CompressedBodiesReachTheirHandlerUnpacked) {
  Connect();
  const Bytes compressed = {0x45, 0x11, 0x18, 0x10, 0x00, 0x00, 0x80, 0x61, 0x62, 0x63, 0x61,
                            0x4e, 0x57, 0x63, 0x61, 0x62, 0x63};
  peer->Write(TestPeer::Frame(kA, compressed, 0x20000000));
  Frame();
  Frame();
  ASSERT_EQ(Handled(), 1u);
  std::string text(handled[0].second.begin(), handled[0].second.end());
  // The 17 bytes of content expand to 24 characters, so the handler receives the unpacked content
  // and never sees the compressed form.
  EXPECT_EQ(text, "abcabcabcabcabcabcabcabc");
}

TEST_F(Connection, BadLengthsDropWithAReceiveError) {
  Settings().max_frame_length = 1000;
  // Covers negative lengths and those above the limit, with 1001 as the nearest refused value.
  // Only the header is sent, so the drop must come from the length alone, without waiting for a
  // body.
  for (int32_t length : {-1, int32_t(0x80000000u), 1001, 0x7fffffff}) {
    SCOPED_TRACE(length);
    log.Clear();
    Connect();
    peer->Write(TestPeer::Header(length));
    Frame();
    EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
    EXPECT_EQ(log.Count("ReceiveSocket Error"), 1u);
    EXPECT_TRUE(peer->ClientClosed());
  }
  log.Clear();
  Connect();
  // Exactly 1000 is still allowed. The zero bytes need not form a usable envelope, so the check
  // rules out a receive error only, not a decoding error.
  peer->Write(TestPeer::Concat({TestPeer::Header(1000), Bytes(1000, 0)}));
  Frame();
  Frame();
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
  EXPECT_FALSE(log.Contains("ReceiveSocket Error"));
}

TEST_F(Connection, PeerClosingIsNoticedInTheNextFrame) {
  // Closed inside a header (its bytes can never make 4) or inside a body.
  for (size_t sent : {size_t(1), size_t(3), size_t(4), size_t(50)}) {
    SCOPED_TRACE(sent);
    log.Clear();
    Connect();
    const Bytes frame = TestPeer::Frame(kA, Bytes(100, 1));
    // With 4 bytes the header is complete and the body entirely absent; with 50 the body has
    // begun. Both leave a frame pending that the close must discard.
    peer->Write(std::span(frame).first(sent));
    Frame();
    Frame();
    peer->CloseClient();
    Frame();
    EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
    EXPECT_EQ(Tcp().QueuedFrames(), 0u);
    EXPECT_EQ(Handled(), 0u);
    // A close by the peer is an ordinary end of the connection, so it drops without the error line
    // that a bad length produces.
    EXPECT_FALSE(log.Contains("ReceiveSocket Error"));
    Frame();  // the pump does nothing once dropped
    EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  }
}

TEST_F(Connection, ReconnectClosesTheOldSocketAndStartsAtAHeader) {
  Connect();
  const Bytes frame = TestPeer::Frame(kA, Bytes(100, 1));
  // Leaves the reader inside a body: 4 header bytes and 56 of the body have arrived. If that state
  // survived the reconnect, the new server's first bytes would be taken as the rest of the old
  // body.
  peer->Write(std::span(frame).first(60));
  Frame();
  Frame();
  TestPeer other;
  Tcp().StartConnect(other.Host(), other.Port());
  EXPECT_TRUE(peer->ClientClosed());
  ASSERT_TRUE(other.Accept());
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
  other.Write(TestPeer::Frame(kB, {4}));
  Frame();
  Frame();
  ASSERT_EQ(Handled(), 1u);
  EXPECT_EQ(handled[0], (std::pair<int32_t, Bytes>{kB, {4}}));
}

// A handler runs inside Update, so the socket can be closed or replaced while the pump is still on
// the stack. The pump must go on with the new state and not touch the old socket.
TEST_F(Connection, HandlersMayDropOrReconnectInsideThePump) {
  TestPeer other;
  MessageDispatcher::Instance().Register(301, [](const NetMessage&) { Tcp().DropConnect(); });
  MessageDispatcher::Instance().Register(302, [&](const NetMessage&) {
    Tcp().StartConnect(other.Host(), other.Port(), [] { Tcp().SendToServer(EncodeEnvelope(kA, {3})); });
  });
  Connect();
  peer->Write(TestPeer::Frame(302, {}));
  Frame();
  Frame();
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
  ASSERT_TRUE(other.Accept());
  const auto sent = other.ReadFrame();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->content, Bytes{3});
  other.Write(TestPeer::Frame(301, {}));
  Frame();
  Frame();
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_FALSE(log.Contains("Error"));
}

TEST_F(Connection, FailedConnectDropsAndOffersTheCallbackForRetry) {
  int ran = 0;
  Connectcallback offered;
  Tcp().SetNetDropHandler([&](Connectcallback retry) { offered = std::move(retry); });
  // A port held bound but not listening: connects are refused and nobody else can take it.
  const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, so bind picks a free one; getsockname then reports
  // which, in network byte order.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), len), 0);
  ::getsockname(holder, reinterpret_cast<sockaddr*>(&addr), &len);
  const uint16_t closedPort = ntohs(addr.sin_port);
  Tcp().StartConnect("127.0.0.1", closedPort, [&] { ++ran; });
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_EQ(ran, 0);
  ASSERT_TRUE(offered);
  // The retry connects again to the server that failed (now listening), not elsewhere.
  ASSERT_EQ(::listen(holder, 1), 0);
  offered();
  // No accept is needed for this: once the socket listens, the system completes the handshake and
  // queues the connection, which the poll below then finds.
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
  EXPECT_EQ(ran, 1);
  pollfd waiting{holder, POLLIN, 0};
  ASSERT_EQ(::poll(&waiting, 1, 2000), 1);
  ::close(::accept(holder, nullptr, nullptr));
  ::close(holder);

  // Cleared so that the check after the next failure can only pass through a new offer.
  offered = nullptr;
  // The .invalid domain is reserved and never resolves, so this fails in the name lookup, where
  // the earlier case failed in the connect itself. Both end in the same drop and offer.
  Tcp().StartConnect("no-such-host.invalid", 80, [&] { ++ran; });
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_TRUE(offered);
  EXPECT_EQ(ran, 1);

  // With no handler to offer the retry to, the failure has to show up in the log.
  Tcp().SetNetDropHandler(nullptr);
  Tcp().StartConnect("no-such-host.invalid", 80);
  EXPECT_TRUE(log.Contains("connect to no-such-host.invalid:80 failed"));
}

TEST_F(Connection, NameLookupSharesTheConnectTimeLimit) {
  // A lookup that never answers: it is handed the connect's deadline and gives up there.
  std::chrono::milliseconds budget{-1};
  Tcp().SetResolver([&](const std::string&, int32_t, Deadline deadline, std::string& error) {
    budget = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    error = "cannot resolve: timed out";
    return AddressList(nullptr, freeaddrinfo);
  });
  Connectcallback offered;
  Tcp().SetNetDropHandler([&](Connectcallback retry) { offered = std::move(retry); });
  Tcp().StartConnect("stalled.example", 80, [] {});
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_TRUE(offered);
  // The lower bound leaves a second for a slow machine; the upper bound shows that the lookup gets
  // no time beyond the connect's own limit.
  EXPECT_GT(budget.count(), TcpConnect::kWaitMs - 1000);
  EXPECT_LE(budget.count(), TcpConnect::kWaitMs);

  // The bounded system lookup: names from the hosts file and numeric addresses, even past the
  // deadline for the latter, which never wait.
  std::string error;
  const auto soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(TcpConnect::kWaitMs);
  EXPECT_TRUE(ResolveWithin("localhost", 80, soon, error)) << error;
  // The deadline has already been reached when the call starts, yet a numeric address needs no
  // lookup and still gives a result.
  AddressList numeric = ResolveWithin("127.0.0.1", 80, std::chrono::steady_clock::now(), error);
  ASSERT_TRUE(numeric);
  EXPECT_EQ(numeric->ai_family, AF_INET);
}

// The callback runs within StartConnect, when the connection can already send, so a first request
// needs no pump and no accept by the peer.
TEST_F(Connection, CallbackSendsBeforeStartConnectReturns) {
  Tcp().StartConnect(peer->Host(), peer->Port(), [] { Tcp().SendToServer(EncodeEnvelope(kA, {8})); });
  ASSERT_TRUE(peer->Accept());
  const auto sent = peer->ReadFrame();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->content, Bytes{8});
}

TEST_F(Connection, WorksOverIPv6) {
  std::unique_ptr<TestPeer> v6;
  try {
    v6 = std::make_unique<TestPeer>("::1");
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no IPv6 loopback: " << e.what();
  }
  // The login address form of the command line: the address in brackets.
  ConnectLoginServer("[::1]:" + std::to_string(v6->Port()), {});
  ASSERT_EQ(Tcp().CurNetState(), NetState::WORKING);
  EXPECT_TRUE(Tcp().UsesIPv6());
  ASSERT_TRUE(v6->Accept());
  v6->Write(TestPeer::Frame(kA, {6}));
  Frame();
  Frame();
  ASSERT_EQ(Handled(), 1u);
}

TEST_F(Connection, MisbehavingPeerRepliesDropOrAreDiscarded) {
  using testing::Misbehaviour;
  struct Case {
    Misbehaviour mode;
    size_t handled;
    NetState state;
    const char* logged;  // a line that must appear, or empty for none at all
  };
  // Bad lengths and a close in mid-frame drop the connection, while undecodable content costs only
  // the frame. Double yields two messages from one Reply.
  const Case cases[] = {
      {Misbehaviour::None, 1, NetState::WORKING, ""},
      {Misbehaviour::Split, 1, NetState::WORKING, ""},
      {Misbehaviour::Double, 2, NetState::WORKING, ""},
      {Misbehaviour::ZeroLength, 1, NetState::WORKING, ""},
      // One warning each says what was wrong with the frame.
      {Misbehaviour::NegativeLength, 0, NetState::DROPPED, "receive stopped: frame length -1 out of range"},
      {Misbehaviour::HugeLength, 0, NetState::DROPPED, "receive stopped: frame length 2147483647 out of range"},
      {Misbehaviour::Garbage, 0, NetState::WORKING, "frame dropped: its body of"},
      {Misbehaviour::Encrypted, 0, NetState::WORKING, "dropped: its content does not unpack"},
      {Misbehaviour::CloseMidFrame, 0, NetState::DROPPED, ""},
      {Misbehaviour::Silent, 0, NetState::WORKING, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    handled.clear();
    log.Clear();
    Connect();
    peer->SetMisbehaviour(c.mode);
    peer->Reply(kA, {1, 2});
    // More pumps than the longest case needs, Double taking three, so surplus pumps also show that
    // nothing is handled or logged twice.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(Handled(), c.handled);
    EXPECT_EQ(Tcp().CurNetState(), c.state);
    if (*c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1u);
      EXPECT_TRUE(log.Contains(c.mode == Misbehaviour::Garbage || c.mode == Misbehaviour::Encrypted
                                   ? "AnalyzeProtocol Error"
                                   : "ReceiveSocket Error"));
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST_F(Connection, PeerServesRequestsFromItsTable) {
  peer->On(10000, [](TestPeer& p, const Envelope& request) { p.Reply(20000, request.content); });
  Tcp().StartConnect(peer->Host(), peer->Port(), [] { Tcp().SendToServer(EncodeEnvelope(10000, {0x10, 0x05})); });
  // Serve returns the number of requests answered. It also takes the waiting connection, as the
  // test never calls Accept.
  EXPECT_EQ(peer->Serve(2000), 1);
  Frame();
  Frame();
  ASSERT_EQ(Handled(), 0u);  // 20000 has no handler here: dropped silently
  MessageDispatcher::Instance().Register(20000, [this](const NetMessage& m) { handled.push_back({20000, m.data}); });
  // The same connection is used again: a reply without a handler is not an error, and a handler
  // registered later applies from the next message on.
  Tcp().SendToServer(EncodeEnvelope(10000, {0x10, 0x06}));
  EXPECT_EQ(peer->Serve(2000), 1);
  Frame();
  Frame();
  ASSERT_EQ(Handled(), 1u);
  EXPECT_EQ(handled[0].second, (Bytes{0x10, 0x06}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(LoginUrl, FormsOfTheAddress) {
  struct Case {
    const char* url;
    const char* host;
    int32_t port;
  };
  // Anything after a second colon is ignored. Brackets are removed from an IPv6 host so that its
  // own colons are not taken for the port separator, and a scope such as %lo stays part of the
  // host.
  const Case good[] = {{"10.0.0.1:9000", "10.0.0.1", 9000},
                       {"login.example:8001:ignored", "login.example", 8001},
                       {"[::1]:9000", "::1", 9000},
                       {"[fe80::1%lo]:7:ignored", "fe80::1%lo", 7}};
  for (const auto& c : good) {
    const HostPort hp = ParseLoginUrl(c.url);
    EXPECT_EQ(hp.host, c.host) << c.url;
    EXPECT_EQ(hp.port, c.port) << c.url;
  }
  // The port must be digits right up to its end: "80x" and " 80" are refused, though a lenient
  // number parser would accept both. A bracketed host needs its closing bracket directly followed
  // by a colon and a port.
  for (const char* bad : {"host", "host:", "host:abc", "host:80x", "host: 80", "[::1", "[::1]", "[::1]x:80", "[::1]:"})
    EXPECT_THROW(ParseLoginUrl(bad), std::invalid_argument) << bad;
}

TEST_F(Connection, ConnectLoginServerUsesHostNameAndPort) {
  // The peer listens on the address that "localhost" resolves to first, IPv4 or IPv6.
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  ASSERT_EQ(getaddrinfo("localhost", "1", &hints, &found), 0);
  char numeric[NI_MAXHOST];
  // Turns the first result into a numeric address to listen on, so the client's own lookup of the
  // name leads to this peer. The text is copied into the buffer before the list is freed.
  getnameinfo(found->ai_addr, found->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST);
  freeaddrinfo(found);
  std::unique_ptr<TestPeer> local;
  try {
    local = std::make_unique<TestPeer>(numeric);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "cannot listen where localhost points: " << e.what();
  }
  int ran = 0;
  ConnectLoginServer("localhost:" + std::to_string(local->Port()) + ":extra", [&] { ++ran; });
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(local->Accept());

  // An address without a port raises nothing to the caller here; the connection that was working
  // ends up dropped and the callback does not run.
  ConnectLoginServer("localhost", [&] { ++ran; });
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_EQ(ran, 1);
}

// A reply past the frame bound (as a flooded mailbox's list was) drops the connection and is kept
// as a refusal: the retry offered then connects to the same server and runs the same completion.
TEST_F(Connection, AFrameRefusedForItsSizeOffersARetryOfTheSameConnect) {
  Settings().max_frame_length = 1000;
  int completions = 0;
  Tcp().StartConnect(peer->Host(), peer->Port(), [&] { ++completions; });
  ASSERT_TRUE(peer->Accept());
  ASSERT_EQ(completions, 1);
  // One above the limit of 1000, and only the header is sent: the length is enough for the
  // refusal.
  peer->Write(TestPeer::Header(1001));
  Frame();
  EXPECT_EQ(Tcp().CurNetState(), NetState::DROPPED);
  EXPECT_TRUE(Tcp().RefusedFrame());
  EXPECT_TRUE(log.Contains("receive stopped: frame length 1001 out of range"));

  Connectcallback offered;
  Tcp().SetNetDropHandler([&](Connectcallback retry) { offered = std::move(retry); });
  Tcp().OfferRetryAfterRefusal();
  // Making the offer uses up the refusal, so a second call without a new refused frame has nothing
  // to offer.
  EXPECT_FALSE(Tcp().RefusedFrame());
  EXPECT_TRUE(log.Contains("a reply could not be read; retry offered"));
  ASSERT_TRUE(offered);
  offered();
  EXPECT_EQ(Tcp().CurNetState(), NetState::WORKING);
  // The first connect ran the completion once; the retry repeats that connect with its callback
  // and runs it again.
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(peer->Accept());

  // Offered once per refusal; a plain drop is no refusal.
  offered = nullptr;
  Tcp().OfferRetryAfterRefusal();
  // Here the drop is the client's own, with no frame refused before it, so the following call must
  // leave the handler unused.
  Tcp().DropConnect();
  Tcp().OfferRetryAfterRefusal();
  EXPECT_FALSE(offered);

  // Without a network-drop screen the failure is an error line, not silence.
  Tcp().SetNetDropHandler(nullptr);
  Connect();
  peer->Write(TestPeer::Header(0x7fffffff));
  Frame();
  // Removes the lines written when the frame was refused, so the count covers only what
  // OfferRetryAfterRefusal logs.
  log.Clear();
  Tcp().OfferRetryAfterRefusal();
  EXPECT_EQ(log.Count("ended: a reply could not be read"), 1u);
}

}  // namespace
}  // namespace net
