#pragma once

// An environment variable set for one scope.

#include <cstdlib>
#include <optional>
#include <string>

namespace tevorin::testing {

// Sets or clears (value nullptr) an environment variable for one scope, then puts back what was
// there, so that no later test inherits it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace tevorin::testing
