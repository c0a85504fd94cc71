// A real HTTP peer on loopback for tests: serves set bodies by path and counts the requests.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_peer {

// Requests are answered on the server's threads while the test calls Serve and Hits, so mutex_
// guards both maps.
class HttpPeer {
 public:
  HttpPeer() {
    server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Counted before the lookup, so a request answered with 404 is a hit too.
      ++hits_[req.path];
      auto it = bodies_.find(req.path);
      if (it == bodies_.end()) {
        res.status = 404;
        return;
      }
      res.status = it->second.first;
      res.set_content(it->second.second, "application/octet-stream");
    });
    // Binding before the thread starts fixes port_, which Url() needs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits at most 5000 sleeps of 1 ms; if the listener is still not up, construction ends anyway
    // and running() answers false.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HttpPeer() {
    // Ends listen_after_bind, which the join below waits for.
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  bool running() const { return port_ > 0 && server_.is_running(); }
  void Serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    bodies_[path] = {status, std::move(body)};
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    // A path not requested yet gets an entry of 0.
    return hits_[path];
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> bodies_;
  std::map<std::string, int> hits_;
};

}  // namespace testing_peer
