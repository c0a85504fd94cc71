/*
 * Runs coroutines as tasks paced by frames. Start moves the coroutine frame from a Routine into a
 * shared RoutineState and resumes it at once; a co_await inside it goes through await_transform,
 * which notes in that state what is waited for and in which frame the wait began. Step asks Due
 * about the listed states and resumes the ready ones, and Finish marks a state done and destroys
 * its frame. The frame count must advance between two Steps, or no recorded wait comes due.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

namespace {
// Running sums of frame deltas round; a wait of 1.5 s over 45 frames of 1/30 s must end on the
// 45th frame, not the 46th.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

namespace detail {

RoutineState::~RoutineState() {
  if (handle) {
    auto h = handle;
    handle = nullptr;
    h.destroy();
  }
}

Routine RoutinePromise::get_return_object() {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// The bare throw brings back the exception in flight to learn its type. Returning normally lets
// the coroutine reach its final suspend point, so Resume sees done() and calls Finish.
void RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("routine ended by an exception: {}", e.what());
  } catch (...) {
    log::Error("routine ended by an exception");
  }
}

RoutinePromise::Awaiter RoutinePromise::await_transform(NextFrame) {
  state->wait = WaitKind::Frame;
  state->waitFrame = state->owner->time_.frameCount();
  return {false};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForSeconds w) {
  state->wait = WaitKind::Scaled;
  state->waitFrame = state->owner->time_.frameCount();
  // A wait of 1.5 begun at 10.0 is over at 11.5. Zero or negative seconds still cost a frame,
  // because Due compares waitFrame first.
  state->until = state->owner->time_.timeAsDouble() + w.seconds;
  return {false};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
  state->wait = WaitKind::Unscaled;
  state->waitFrame = state->owner->time_.frameCount();
  state->until = state->owner->time_.unscaledTimeAsDouble() + w.seconds;
  return {false};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(const RoutineHandle& other) {
  // Ready means no suspension: an ended routine or empty handle leaves nothing to wait for, and a
  // routine waiting for itself would never go on.
  if (other.IsDone() || other.state_.get() == state) return {true};
  state->wait = WaitKind::Routine;
  state->waitFrame = state->owner->time_.frameCount();
  state->waitOn = other.state_;
  return {false};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Routine&& nested) {
  // The child runs to its first wait inside Start. If it ends there, or its host is gone and the
  // handle comes back empty, the parent continues without suspending.
  RoutineHandle child = state->owner->Start(std::move(nested), state->host.Get());
  return await_transform(child);
}

RoutinePromise::Awaiter RoutinePromise::await_transform(const AsyncOperation& op) {
  return AwaitAsync(&op, nullptr);
}

RoutinePromise::Awaiter RoutinePromise::AwaitAsync(const AsyncOperation* op,
                                                   std::shared_ptr<const void> keep) {
  // A null operation counts as done. One awaited by plain reference comes with an empty keep, so
  // it must outlive the wait.
  if (!op || op->IsDone()) return {true};
  state->wait = WaitKind::Async;
  state->waitFrame = state->owner->time_.frameCount();
  state->op = op;
  state->keepOp = std::move(keep);
  return {false};
}

}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

Routines::~Routines() { Clear(); }

RoutineHandle Routines::Start(Routine routine, Tracked* host) {
  if (!routine.h_) return {};
  if (!host || !host->IsAlive()) {
    log::Warn("routine not started: its host is gone");
    return {};  // the Routine's destructor frees the frame
  }
  auto state = std::make_shared<detail::RoutineState>();
  state->handle = routine.h_;
  routine.h_ = nullptr;
  state->owner = this;
  state->host = Handle<Tracked>(host);
  state->hostKey = host;
  // Must precede the first resume: await_transform writes its waits through this pointer.
  state->handle.promise().state = state.get();
  // Listed and counted before it runs, so a StopAll for the host from within the routine finds it.
  list_.push_back(state);
  ++perHost_[host];
  Resume(*state);
  return RoutineHandle(state);
}

void Routines::Resume(detail::RoutineState& s) {
  s.wait = detail::WaitKind::None;
  s.waitOn.reset();
  s.op = nullptr;
  s.keepOp.reset();
  // While this is set, Finish only notes a stop request, since a coroutine must not be destroyed
  // while it executes; the check after the resume then ends it.
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done() || s.stopRequested) Finish(s);
}

void Routines::Finish(detail::RoutineState& s) {
  if (s.done) return;
  if (s.running) {
    s.stopRequested = true;  // its frame goes once it suspends
    return;
  }
  s.done = true;
  if (auto it = perHost_.find(s.hostKey); it != perHost_.end() && --it->second <= 0)
    perHost_.erase(it);
  s.waitOn.reset();
  s.keepOp.reset();
  s.op = nullptr;
  if (s.handle) {
    // Cleared first: destructors of the frame's locals may stop routines themselves.
    auto h = s.handle;
    s.handle = nullptr;
    h.destroy();
  }
}

void Routines::Stop(const RoutineHandle& routine) {
  if (routine.state_ && routine.state_->owner == this) Finish(*routine.state_);
}

void Routines::StopAll(const Tracked* host) {
  if (perHost_.find(host) == perHost_.end()) return;
  for (size_t i = 0; i < list_.size(); ++i) {
    auto s = list_[i];
    if (!s->done && s->hostKey == host) Finish(*s);
  }
}

bool Routines::Due(const detail::RoutineState& s) const {
  // Holds for each kind of wait: one begun in frame 7 can end in frame 8 at the earliest.
  if (time_.frameCount() <= s.waitFrame) return false;
  switch (s.wait) {
    case detail::WaitKind::None:
    case detail::WaitKind::Frame:
      return true;
    case detail::WaitKind::Scaled:
      return time_.timeAsDouble() + kTimeTolerance >= s.until;
    case detail::WaitKind::Unscaled:
      return time_.unscaledTimeAsDouble() + kTimeTolerance >= s.until;
    case detail::WaitKind::Routine:
      return !s.waitOn || s.waitOn->done;
    case detail::WaitKind::Async:
      return !s.op || s.op->IsDone();
  }
  return true;
}

void Routines::Step() {
  stepping_ = true;
  // Routines started during this phase already ran to their first wait; they are not resumed
  // again before the next frame.
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = list_[i];
    if (s->done) continue;
    if (!s->host) {
      // Ending a routine here wakes no waiter at once; a waiter goes on when Step reaches it and
      // Due sees the done flag.
      Finish(*s);
      continue;
    }
    if (Due(*s)) {
      Resume(*s);
      if (s->done) ResumeWaitersOf(*s);
    }
  }
  stepping_ = false;
  Compact();
}

void Routines::ResumeWaitersOf(const detail::RoutineState& finished) {
  // A routine waiting for this one goes on in the same phase, wherever it stands in the list.
  for (size_t i = 0; i < list_.size(); ++i) {
    // If A waits for B and B for C, the end of C can carry B and then A to their ends in one Step.
    // A waiter whose wait began in this very frame is left for a later one by Due.
    auto s = list_[i];
    if (s->done || s->wait != detail::WaitKind::Routine || s->waitOn.get() != &finished) continue;
    if (!s->host) {
      Finish(*s);
    } else if (Due(*s)) {
      Resume(*s);
      if (s->done) ResumeWaitersOf(*s);
    }
  }
}

void Routines::Compact() {
  list_.erase(std::remove_if(list_.begin(), list_.end(),
                             [](const std::shared_ptr<detail::RoutineState>& s) { return s->done; }),
              list_.end());
}

size_t Routines::Count() const {
  return static_cast<size_t>(std::count_if(
      list_.begin(), list_.end(),
      [](const std::shared_ptr<detail::RoutineState>& s) { return !s->done; }));
}

void Routines::Clear() {
  // Stopping one routine can start or stop others; loop until nothing is left.
  while (!list_.empty()) {
    // Taken out of the member first, so routines started by destructors land in a fresh list.
    auto all = std::move(list_);
    list_.clear();
    for (auto& s : all) Finish(*s);
  }
}

}  // namespace engine
