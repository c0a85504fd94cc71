// The bounds of what scripts may take: the instructions one call from native code may run, and
// the heap the scripts may grow. Scripts arrive in patches and run inside the frame loop, so an
// endless loop or a runaway allocation must end the call that made it, not the client.
//
// A call is counted from the native caller's outermost protected call (nested calls from native
// bindings back into scripts share its count). A count hook charges the instructions; past the
// bound the call fails with a script error that names the running function, and every later
// instruction of that call fails too, so a script cannot swallow the error with pcall and go on.
// Heap growth past the memory bound is refused while scripts run, which Lua reports as "not
// enough memory". Native code is never refused (outside calls, pushing arguments, or inside a
// binding): a failure there would have no protected call to land in, or would unwind C++ frames
// by a long jump.
#pragma once

#include <cstddef>
#include <cstdint>
#include <lua.hpp>

namespace script {

struct ScriptSettings {
  // Instructions one call may run: a few seconds' worth.
  int64_t instruction_limit = 1'000'000'000;
  // Bytes the scripts' heap may hold.
  size_t memory_limit = size_t{256} << 20;
};

// The process-wide settings, read at every check; main thread only.
ScriptSettings& Settings();
// Back to the defaults, for tests.
void ResetSettings();

class Limits {
 public:
  // The state's allocator; `ud` is the Limits.
  static void* Allocate(void* ud, void* ptr, size_t osize, size_t nsize);
  // Installs the count hook on the state's main thread (threads made later inherit it).
  static void InstallHook(lua_State* L);

  // Around every protected call made from native code.
  void Enter(lua_State* L);
  void Leave() { --depth_; }
  void EnterNativeCode() { ++native_; }
  void LeaveNativeCode() {
    if (native_ > 0) --native_;
  }

  // Charges `n` steps of native work done for a script (pattern matching) to the running call;
  // past the bound it fails like the hook does, naming `what`.
  void Charge(lua_State* L, int64_t n, const char* what);

  size_t heapBytes() const { return heap_; }
  // True when the heap bound refused an allocation since the outermost call began.
  bool refusedMemory() const { return refused_; }

 private:
  friend int ProtectedCall(lua_State* L, int nargs, int nresults, int msgh);
  static void Hook(lua_State* L, lua_Debug* ar);
  // Pushes the error naming `where` and makes every later instruction of the thread fail.
  static void PushStop(lua_State* L, const char* where);

  int depth_ = 0;
  int native_ = 0;    // native bindings running (since the innermost protected call)
  int64_t used_ = 0;  // instructions charged to the current call
  size_t heap_ = 0;
  bool refused_ = false;
};

// A protected call counted by the limits of L's state.
int ProtectedCall(lua_State* L, int nargs, int nresults, int msgh);
// Around native code that scripts call (script::Guard): its allocations are not refused. Native
// code may call back into scripts, whose allocations are bounded again.
void EnterNative(lua_State* L);
void LeaveNative(lua_State* L);

}  // namespace script
