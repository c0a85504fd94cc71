// Password hashes computed off the serving thread: the hash takes a deliberate 100,000 rounds,
// and on the one serving thread a burst of sign-ins would hold every other player's traffic.
// One worker thread takes the queued hashes in order; what each sign-in does with its hash runs
// back on the serving thread (RunFinished), so the accounts file and the connections are only
// ever touched there.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "sql_statement.h"

namespace devserver {

class HashWorker {
 public:
  explicit HashWorker(int iterations);
  ~HashWorker();
  HashWorker(const HashWorker&) = delete;
  HashWorker& operator=(const HashWorker&) = delete;

  using Done = std::function<void(const BlobBytes& hash)>;
  // Queues the hash of `password` with `salt`; `done` runs in a later RunFinished.
  void Hash(std::string password, BlobBytes salt, Done done);
  // Readable while finished hashes wait (for poll).
  int Fd() const { return fd_; }
  // Runs what waits for the finished hashes, in the order they were queued.
  void RunFinished();
  // Hashes queued or computed and not yet run.
  size_t Pending() const;

 private:
  struct Job {
    std::string password;
    BlobBytes salt;
    Done done;
    BlobBytes hash;
  };
  void Work();

  int iterations_;
  int fd_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queued_;
  std::deque<Job> finished_;
  size_t pending_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace devserver
