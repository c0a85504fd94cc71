// Something that finishes over several frames (a web request, a bundle load, a scene load).
// Deferred routines can wait on one; callers poll it once a frame.
#pragma once

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  // 0 to 1; 1 once done.
  virtual float Progress() const = 0;
};

}  // namespace engine
