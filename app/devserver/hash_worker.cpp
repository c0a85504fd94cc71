/*
 * Moves jobs through two queues guarded by one mutex: Hash fills queued_, Work computes outside
 * the lock and fills finished_, and RunFinished empties it and calls back. The event descriptor
 * tells the polling thread that finished_ has something, and pending_ follows a job from Hash
 * until its callback has returned.
 */
#include "hash_worker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <stdexcept>

#include "accounts.h"

namespace devserver {

HashWorker::HashWorker(int iterations) : iterations_(iterations) {
  fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (fd_ < 0) throw std::runtime_error("devserver: no event descriptor for the hash worker");
  thread_ = std::thread([this] { Work(); });
}

HashWorker::~HashWorker() {
  {
    // Set under the mutex, so the worker cannot test its wait condition, miss the change and then
    // sleep through the notification.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The join comes before the close because Work writes to the descriptor.
  thread_.join();
  ::close(fd_);
}

void HashWorker::Hash(std::string password, BlobBytes salt, Done done) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(password), std::move(salt), std::move(done), {}});
    ++pending_;
  }
  wake_.notify_one();
}

size_t HashWorker::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

void HashWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    // Stopping wins over queued jobs: those still waiting are dropped and their callbacks never
    // run.
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    lock.unlock();
    job.hash = Accounts::HashOf(job.password, job.salt, iterations_);
    // The job stays in finished_ until its callback has run, so its password text is blanked
    // before it goes there.
    job.password.assign(job.password.size(), '\0');
    lock.lock();
    finished_.push_back(std::move(job));
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(fd_, &one, sizeof one);
  }
}

void HashWorker::RunFinished() {
  uint64_t count = 0;
  // The read resets the counter and must come before the swap. A job finished in between raises it
  // again; reading after the swap could erase the signal of a job that was not taken.
  [[maybe_unused]] const ssize_t n = ::read(fd_, &count, sizeof count);
  std::deque<Job> done;
  {
    std::lock_guard lock(mutex_);
    done.swap(finished_);
  }
  for (Job& job : done) {
    // Called without the lock, so a callback may itself call Hash or Pending without deadlocking
    // on the mutex.
    job.done(job.hash);
    std::lock_guard lock(mutex_);
    --pending_;
  }
}

}  // namespace devserver
