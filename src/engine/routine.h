// Deferred routines: C++20 coroutines hosted on a scene object or a component.
//
//   engine::Routine Blink(Widget* w) {
//     co_await engine::WaitForSeconds{1.5f};      // scaled time
//     co_await engine::NextFrame{};              // the next frame's routine phase
//     co_await engine::WaitForSecondsRealtime{1}; // ignores the time scale
//     co_await request;                           // an AsyncOperation (reference or shared_ptr)
//     co_await OtherRoutine();                    // starts it on the same host, waits for its end
//   }
//   handle = component->StartCoroutine(Blink(w));
//
// A started routine runs at once up to its first wait, then is resumed at most once a frame in the
// engine's routine phase when its wait is over; a wait begun in a frame never ends in that same
// frame. It ends with its host: when the host is destroyed or, for a component host, when the
// host's object stops being active in the hierarchy; its frame (and the locals in it) is destroyed
// then. Nothing else cancels it except StopCoroutine / StopAllCoroutines. An exception that
// leaves a routine ends that routine only, with an error line.
//
// Pass what a routine needs as parameters, by value or as handles: they are copied into its
// frame. A lambda's captures and reference parameters are not, and may be gone by the next frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/async_operation.h"
#include "engine/handle.h"

namespace engine {

class Time;
class Routines;
class Routine;
class RoutineHandle;

// Wait for the next frame.
struct NextFrame {};
// Wait until this many seconds of scaled time have passed (frozen while the time scale is 0).
struct WaitForSeconds {
  float seconds;
};
// Wait until this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
  float seconds;
};

namespace detail {

enum class WaitKind { None, Frame, Scaled, Unscaled, Routine, Async };

struct RoutineState;

struct RoutinePromise {
  RoutineState* state = nullptr;  // set when the routine is started

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct Awaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  Awaiter await_transform(NextFrame);
  Awaiter await_transform(WaitForSeconds w);
  Awaiter await_transform(WaitForSecondsRealtime w);
  Awaiter await_transform(const RoutineHandle& other);
  Awaiter await_transform(Routine&& nested);
  Awaiter await_transform(const AsyncOperation& op);
  template <class T, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
  Awaiter await_transform(const std::shared_ptr<T>& op) {
    return AwaitAsync(op.get(), op);
  }

 private:
  Awaiter AwaitAsync(const AsyncOperation* op, std::shared_ptr<const void> keep);
};

struct RoutineState {
  std::coroutine_handle<RoutinePromise> handle;
  Routines* owner = nullptr;
  Handle<Tracked> host;             // the routine dies with it
  const Tracked* hostKey = nullptr; // identity of the host for StopAll
  WaitKind wait = WaitKind::None;
  double until = 0;                 // end of a timed wait, on its clock
  int64_t waitFrame = 0;            // frame in which the current wait began
  std::shared_ptr<RoutineState> waitOn;
  const AsyncOperation* op = nullptr;
  std::shared_ptr<const void> keepOp;  // keeps an awaited shared operation alive
  bool running = false;             // inside resume(): its frame must not be destroyed now
  bool done = false;
  bool stopRequested = false;
  ~RoutineState();
};

}  // namespace detail

// The coroutine type of a deferred routine. Until it is started it owns its frame; starting it
// hands the frame to the engine's scheduler. A routine that is never started never runs.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend struct detail::RoutinePromise;
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

// What StartCoroutine returns: lets the caller stop the routine or wait for it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True once the routine finished or was stopped (and for an empty handle).
  bool IsDone() const { return !state_ || state_->done; }
  bool valid() const { return state_ != nullptr; }

 private:
  friend class Routines;
  friend struct detail::RoutinePromise;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::RoutineState> state_;
};

// The scheduler of one engine run.
class Routines {
 public:
  explicit Routines(const Time& time) : time_(time) {}
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // Runs the routine at once to its first wait. A routine whose host is gone does not start.
  RoutineHandle Start(Routine routine, Tracked* host);
  void Stop(const RoutineHandle& routine);
  void StopAll(const Tracked* host);
  // The routine phase of a frame: resumes every routine whose wait is over, in start order; a
  // routine waiting for another goes on right after that one ends.
  void Step();
  // Routines that have not ended yet.
  size_t Count() const;
  // Ends every routine (the engine does this before its scene goes).
  void Clear();

 private:
  friend struct detail::RoutinePromise;
  void Resume(detail::RoutineState& s);
  bool Due(const detail::RoutineState& s) const;
  void Finish(detail::RoutineState& s);
  void ResumeWaitersOf(const detail::RoutineState& finished);
  void Compact();

  const Time& time_;
  std::vector<std::shared_ptr<detail::RoutineState>> list_;
  // Running routines per host, so that deactivating or destroying a host without routines
  // (nearly all of them) costs nothing.
  std::unordered_map<const Tracked*, int> perHost_;
  bool stepping_ = false;
};

}  // namespace engine
