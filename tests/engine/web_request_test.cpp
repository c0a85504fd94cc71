/*
 * Checks downloads from local files and over HTTP. Get returns a request that is not yet done, and
 * Poll moves it forward: one call is enough for local addresses, while HTTP requests are polled in
 * a loop with a deadline. Failures arrive as error text on a finished request, not as exceptions.
 * The base fixture lays out a temporary directory, and the derived one adds a loopback server on
 * its own thread. Teardown order matters: requests go first, then the server and its thread, then
 * the files.
 */
#include "engine/web_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Polls as a frame loop would, for at most a few seconds.
bool PollUntilDone(WebRequests& requests, const WebRequest& r) {
  // The deadline keeps a stuck request from hanging the run; the function then returns false and
  // the caller's assertion fails. A steady clock is used so that changes to the system time do not
  // move it.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!r.IsDone() && std::chrono::steady_clock::now() < until) {
    requests.Poll();
    if (!r.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return r.IsDone();
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string tmpl = (fs::temp_directory_path() / "web_test_XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    fs::create_directories(root_ / "pkg");
    std::ofstream(root_ / "pkg" / "readIP.txt", std::ios::binary) << "PlatformType\tabc\r\n";
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. Binary mode keeps the bytes and line ends as written, and the temporary stream closes
    // the file at the end of the statement.
    std::ofstream(root_ / "local.bin", std::ios::binary) << std::string("\0\x01\x02", 3);
    // Lies beside the package directory, so a package address reaches it only by climbing out with
    // "..".
    std::ofstream(root_ / "secret.txt", std::ios::binary) << "outside";
    app_ = std::make_unique<Application>(
        ApplicationOptions{.packageDir = root_ / "pkg", .persistentDataDir = root_});
    requests_ = std::make_unique<WebRequests>(*app_);
  }
  void TearDown() override {
    requests_.reset();
    fs::remove_all(root_);
  }
  fs::path root_;
  // WebRequests is constructed with a reference to this, so it is declared first and destroyed
  // last.
  std::unique_ptr<Application> app_;
  std::unique_ptr<WebRequests> requests_;
};

TEST_F(WebRequestTest, LocalAddressesCompleteOnTheNextPoll) {
  auto pkg = requests_->Get(app_->PackageUrl("readIP.txt"));
  auto file = requests_->Get("file://" + (root_ / "local.bin").string());
  // Even a local file is not read to completion inside Get, so callers see the same order of
  // events as with HTTP.
  EXPECT_FALSE(pkg->IsDone());
  EXPECT_EQ(pkg->Progress(), 0.0f);
  requests_->Poll();
  ASSERT_TRUE(pkg->IsDone());
  EXPECT_EQ(pkg->error(), "");
  EXPECT_EQ(pkg->text(), "PlatformType\tabc\r\n");
  EXPECT_EQ(pkg->Progress(), 1.0f);
  ASSERT_TRUE(file->ok()) << file->error();
  EXPECT_EQ(file->bytes(), std::string("\0\x01\x02", 3));
  EXPECT_EQ(file->bytesDownloaded(), 3u);
  EXPECT_EQ(requests_->pendingCount(), 0u);
}

TEST_F(WebRequestTest, LocalFailuresAreErrors) {
  // Local files obey the cap too: local.bin has 3 bytes and so is one over.
  requests_->SetMaxResponseBytes(2);
  const std::string urls[] = {
      app_->PackageUrl("missing.txt"),
      app_->PackageUrl("../secret.txt"),
      "file://relative/path.txt",
      "file://" + (root_ / "local.bin").string(),  // over the size cap
      "ftp://example.invalid/x",
  };
  for (const std::string& url : urls) {
    auto r = requests_->Get(url);
    requests_->Poll();
    ASSERT_TRUE(r->IsDone()) << url;
    EXPECT_NE(r->error(), "") << url;
    EXPECT_EQ(r->bytes(), "") << url;
    // Progress reaches 1 on failure as well, so a loop that waits for full progress still ends.
    EXPECT_EQ(r->Progress(), 1.0f) << url;
  }
}

TEST_F(WebRequestTest, ReadNowIsSynchronousForLocalAddressesOnly) {
  auto r = requests_->ReadNow(app_->PackageUrl("readIP.txt"));
  ASSERT_TRUE(r->ok()) << r->error();
  EXPECT_EQ(r->text(), "PlatformType\tabc\r\n");
  // An HTTP address is refused with an error on a finished request. No Poll is made here, so the
  // result must be complete on return.
  auto http = requests_->ReadNow("http://127.0.0.1:1/x");
  ASSERT_TRUE(http->IsDone());
  EXPECT_NE(http->error(), "");
}

class HttpRequestTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, world", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "application/octet-stream");
    });
    // Text is sent compressed: the cap must hold for the unpacked size.
    server_.Get("/big-text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // A chunked answer announces no total length, so the size becomes known only as data
      // arrives. Ten chunks of 500 bytes are sent, and the call at offset 5000 ends the body.
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t offset, httplib::DataSink& sink) {
                                         if (offset >= 5000) {
                                           sink.done();
                                         } else {
                                           std::string chunk(500, 'x');
                                           sink.write(chunk.data(), chunk.size());
                                         }
                                         return true;
                                       });
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Well beyond the 100 ms timeout set by the test, yet within the 5 seconds PollUntilDone
      // allows.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    // The system picks a free port, so runs side by side do not collide; Url builds addresses from
    // the stored number.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // Serving blocks until stop is called, hence the separate thread.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is lost on a server whose loop has not started yet.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(server_.is_running());
  }
  void TearDown() override {
    requests_.reset();  // closes the kept-alive connections the server would wait out
    server_.stop();
    // Joining works only after stop has ended the serving loop. The thread is not joinable if
    // SetUp failed before starting it, as TearDown runs even then.
    if (thread_.joinable()) thread_.join();
    WebRequestTest::TearDown();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(HttpRequestTest, DownloadsABody) {
  auto r = requests_->Get(Url("/hello"));
  EXPECT_FALSE(r->IsDone());
  ASSERT_TRUE(PollUntilDone(*requests_, *r));
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->text(), "hello, world");
  EXPECT_EQ(r->Progress(), 1.0f);
}

TEST_F(HttpRequestTest, NotFoundIsAnErrorNamingTheStatus) {
  auto r = requests_->Get(Url("/missing"));
  ASSERT_TRUE(PollUntilDone(*requests_, *r));
  // The status stays readable beside the error, so callers can tell a 404 from a connection that
  // failed.
  EXPECT_EQ(r->responseCode(), 404);
  EXPECT_NE(r->error().find("404"), std::string::npos) << r->error();
  EXPECT_EQ(r->Progress(), 1.0f);
}

TEST_F(HttpRequestTest, BodyOverTheCapIsAnError) {
  requests_->SetMaxResponseBytes(1000);
  // The three paths cover a plain body, one sent compressed and one without a stated length.
  for (const char* path : {"/big", "/big-text", "/big-chunked"}) {
    auto r = requests_->Get(Url(path));
    ASSERT_TRUE(PollUntilDone(*requests_, *r)) << path;
    EXPECT_NE(r->error().find("larger than 1000 bytes"), std::string::npos)
        << path << ": " << r->error();
    // Whatever was received before the refusal must not be counted beyond the cap.
    EXPECT_LE(r->bytesDownloaded(), 1000u) << path;
  }
  // Under the cap the same body arrives whole.
  requests_->SetMaxResponseBytes(5000);
  // The body is exactly 5000 bytes, so the cap is inclusive: reaching it is allowed, passing it is
  // not.
  auto r = requests_->Get(Url("/big-text"));
  ASSERT_TRUE(PollUntilDone(*requests_, *r));
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->bytes(), std::string(5000, 'x'));
}

TEST_F(HttpRequestTest, SlowAnswerEndsAtTheTimeout) {
  requests_->SetTimeout(std::chrono::milliseconds(100));
  auto r = requests_->Get(Url("/slow"));
  ASSERT_TRUE(PollUntilDone(*requests_, *r));
  EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
  EXPECT_EQ(r->text(), "");
}

TEST_F(HttpRequestTest, RefusedPortIsAnError) {
  // A port the system just handed out and nobody listens on.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, which lets bind choose a free one; getsockname then reads it back.
  // The socket closes without ever listening, so connecting to that port is refused.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  close(s);

  auto r = requests_->Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x");
  ASSERT_TRUE(PollUntilDone(*requests_, *r));
  EXPECT_NE(r->error(), "");
  // No HTTP answer arrived, so the code stays 0.
  EXPECT_EQ(r->responseCode(), 0);
  EXPECT_EQ(r->Progress(), 1.0f);
}

TEST_F(HttpRequestTest, ShuttingDownEndsRunningRequests) {
  auto r = requests_->Get(Url("/hello"));
  // Destroys the owner without a single Poll. The test's own r outlives it and must be finished
  // with an error, or code waiting on it would never end.
  requests_.reset();
  ASSERT_TRUE(r->IsDone());
  EXPECT_NE(r->error(), "");
}

}  // namespace
}  // namespace engine
