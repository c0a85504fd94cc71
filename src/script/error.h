// The errors of the script layer. ScriptError is what a native caller gets when a protected call
// fails (a Lua error, a bad result); TypeError is raised by conversions of script values and turned
// into a Lua error at the boundary where Lua called native code.
#pragma once

#include <stdexcept>
#include <string>

namespace script {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message, std::string traceback = {})
      : std::runtime_error(message), traceback_(std::move(traceback)) {}
  const std::string& traceback() const { return traceback_; }

 private:
  std::string traceback_;
};

class TypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace script
