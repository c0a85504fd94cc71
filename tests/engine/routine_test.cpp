// Deferred routines: waits, nesting, stopping and ending with their host.
#include "engine/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

// Adds nothing of its own; the tests only need some component to call StartCoroutine on.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // Create takes no engine argument and works on the current one, so engine is declared first: it
  // is constructed before this body runs.
  RoutineTest() {
    object = GameObject::Create("host");
    host = object->AddComponent<Host>();
  }
  Engine engine;
  GameObject* object;
  Host* host;
};

Routine Steps(std::vector<std::string>* log) {
  log->push_back("begin");
  co_await NextFrame{};
  // The count read after a wait is that of the frame doing the resuming: 1 after the first
  // StepFrame.
  log->push_back("frame " + std::to_string(Engine::Current().time().frameCount()));
  co_await NextFrame{};
  log->push_back("frame " + std::to_string(Engine::Current().time().frameCount()));
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
  std::vector<std::string> log;
  RoutineHandle h = host->StartCoroutine(Steps(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_FALSE(h.IsDone());
  engine.StepFrame(0.0f);
  engine.StepFrame(0.0f);
  // Finds nothing to resume: the second step already ran the routine to its end, so the log stays
  // at three entries.
  engine.StepFrame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame 1", "frame 2"}));
  EXPECT_TRUE(h.IsDone());
  // A finished routine leaves the engine's list instead of staying there marked as done.
  EXPECT_EQ(engine.routines().Count(), 0u);
}

// Writes doneAtFrame only after the wait, so a caller that set it to 0 can read 0 as still
// waiting.
Routine Timed(bool scaled, float seconds, int* doneAtFrame) {
  if (scaled)
    co_await WaitForSeconds{seconds};
  else
    co_await WaitForSecondsRealtime{seconds};
  *doneAtFrame = static_cast<int>(Engine::Current().time().frameCount());
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileUnscaledOnesRun) {
  int scaledDone = 0, unscaledDone = 0;
  engine.time().SetTimeScale(0);
  host->StartCoroutine(Timed(true, 1.0f, &scaledDone));
  host->StartCoroutine(Timed(false, 1.0f, &unscaledDone));
  // 29 frames of 1/30 s make about 0.967 s, just short of the wait; the next frame reaches 1 s, so
  // the unscaled routine ends in frame 30.
  engine.RunFrames(29, 1.0f / 30);
  EXPECT_EQ(unscaledDone, 0);
  engine.StepFrame(1.0f / 30);
  EXPECT_EQ(unscaledDone, 30);
  engine.RunFrames(100, 1.0f / 30);
  EXPECT_EQ(scaledDone, 0) << "no scaled time passes at scale 0";
  engine.time().SetTimeScale(2);
  // At scale 2 a frame adds 2/30 s, so 14 of them give about 0.933 s and the scaled wait still
  // holds.
  engine.RunFrames(14, 1.0f / 30);
  EXPECT_EQ(scaledDone, 0);
  engine.StepFrame(1.0f / 30);  // 15 frames at double speed make one second
  // 30 + 100 + 14 + 1 = 145; the first 130 frames ran at scale 0 and added nothing to the wait.
  EXPECT_EQ(scaledDone, 145);
}

TEST_F(RoutineTest, ZeroWaitStillYieldsAFrame) {
  int done = 0;
  host->StartCoroutine(Timed(true, 0.0f, &done));
  EXPECT_EQ(done, 0);
  engine.StepFrame(0.0f);
  EXPECT_EQ(done, 1);
}

// Has two waits, so it ends in the second frame after its start.
Routine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await NextFrame{};
  co_await NextFrame{};
  log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
  // Awaiting a Routine directly starts it on the spot, which is why "child start" is logged before
  // any frame. The parent resumes in the same frame in which the child ends.
  co_await Child(log);
  log->push_back("parent after child");
}

// Unlike Parent, this waits through a handle for a routine that was started separately and runs
// whether or not anyone waits.
Routine WaitFor(RoutineHandle other, std::vector<std::string>* log) {
  co_await other;
  log->push_back("waiter after other");
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
  std::vector<std::string> log;
  host->StartCoroutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"child start"}));
  engine.RunFrames(2, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));

  log.clear();
  RoutineHandle other = host->StartCoroutine(Child(&log));
  host->StartCoroutine(WaitFor(other, &log));
  engine.RunFrames(3, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "waiter after other"}));
}

// An operation finished by hand: the test sets done, and the waiting routine learns of it through
// IsDone.
class FakeOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.0f : 0.0f; }
  bool done = false;
};

// The shared_ptr is taken by value, so the coroutine frame holds its own reference and the
// operation outlives the suspension. finished is a plain pointer and must stay valid until the
// routine ends.
Routine AwaitOperation(std::shared_ptr<FakeOperation> op, bool* finished) {
  co_await op;
  *finished = true;
}

TEST_F(RoutineTest, WaitsForAnAsyncOperation) {
  auto op = std::make_shared<FakeOperation>();
  bool finished = false;
  host->StartCoroutine(AwaitOperation(op, &finished));
  // Passing frames and time must not end the wait; one step after done is set does.
  engine.RunFrames(5, 0.1f);
  EXPECT_FALSE(finished);
  op->done = true;
  engine.StepFrame(0.1f);
  EXPECT_TRUE(finished);
}

// As a local of a coroutine, its destructor shows that the coroutine's frame was really destroyed,
// not just left unresumed.
struct Guard {
  explicit Guard(bool* released) : released_(released) {}
  ~Guard() { *released_ = true; }
  bool* released_;
};

// Has no end of its own, so released turns true only when something else destroys the frame. ticks
// counts the start plus one for each resume.
Routine Forever(bool* released, int* ticks) {
  Guard guard(released);
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, EndsWithItsHostAndReleasesItsLocals) {
  struct Case {
    const char* what;
    void (*end)(GameObject*, Component*);
    bool objectHost;
    int ticks;  // an end-of-frame destroy lets the routine phase of that frame run first
  };
  // The start and two frames give 3 ticks. The ends that act at once keep it there, while Destroy
  // waits for the end of the next frame, whose routine phase adds a fourth.
  const Case cases[] = {
      {"component host destroyed", [](GameObject*, Component* c) { DestroyImmediate(c); }, false, 3},
      {"component host's object deactivated", [](GameObject* o, Component*) { o->SetActive(false); },
       false, 3},
      {"object host destroyed", [](GameObject* o, Component*) { Destroy(o); }, true, 4},
      {"stopped by StopAllCoroutines",
       [](GameObject* o, Component* c) {
         c->StopAllCoroutines();
         o->StopAllCoroutines();
       },
       false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Becomes the current engine on top of the fixture's, so each row starts with its own scene
    // and frame count.
    Engine e;
    GameObject* o = GameObject::Create("o");
    Component* comp = o->AddComponent<Host>();
    bool released = false;
    int ticks = 0;
    RoutineHandle h = c.objectHost ? o->StartCoroutine(Forever(&released, &ticks))
                                   : comp->StartCoroutine(Forever(&released, &ticks));
    e.RunFrames(2, 0.0f);
    EXPECT_EQ(ticks, 3);
    c.end(o, comp);
    e.RunFrames(2, 0.0f);
    EXPECT_TRUE(released);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(ticks, c.ticks);
  }
}

// Differs from a component host, whose routines end when its object is deactivated: here the start
// and two frames still give 3 ticks.
TEST_F(RoutineTest, DeactivatingAnObjectHostDoesNotEndItsRoutines) {
  bool released = false;
  int ticks = 0;
  object->StartCoroutine(Forever(&released, &ticks));
  object->SetActive(false);
  engine.RunFrames(2, 0.0f);
  EXPECT_FALSE(released);
  EXPECT_EQ(ticks, 3);
  object->StopAllCoroutines();
  // Checked without a further step: stopping from outside destroys the suspended frame right away.
  EXPECT_TRUE(released);
}

Routine StopsItself(Component* self, int* after) {
  co_await NextFrame{};
  self->StopAllCoroutines();
  ++*after;  // runs to the next wait, then the frame goes
  co_await NextFrame{};
  // Not reached, because the routine is not resumed after stopping itself; after therefore ends at
  // 1.
  ++*after;
}

// Throws after a wait, so the exception arises while the engine resumes the routine and not inside
// StartCoroutine.
Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, StoppingFromInsideAndExceptionsEndOnlyThatRoutine) {
  int after = 0;
  RoutineHandle self = host->StartCoroutine(StopsItself(host, &after));
  log::Capture capture;
  RoutineHandle thrower = object->StartCoroutine(Throws());
  engine.RunFrames(3, 0.0f);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(self.IsDone());
  EXPECT_TRUE(thrower.IsDone());
  // The exception ends up in the log and does not come out of RunFrames, which goes on with its
  // remaining frames.
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
  object->SetActive(false);
  std::vector<std::string> log;
  log::Capture capture;
  // Not even the part before the first wait runs. The handle is invalid yet reports done, so code
  // polling IsDone does not wait forever.
  RoutineHandle h = host->StartCoroutine(Steps(&log));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(h.IsDone());
  EXPECT_FALSE(h.valid());
}

}  // namespace
}  // namespace engine
