// Clean-up that also runs when an error leaves the scope.
#pragma once

#include <utility>

// Runs an action at the end of the scope.
template <class Action>
class VYRScopeExit {
 public:
  explicit VYRScopeExit(Action action) : action_(std::move(action)) {}
  VYRScopeExit(const VYRScopeExit&) = delete;
  VYRScopeExit& operator=(const VYRScopeExit&) = delete;
  ~VYRScopeExit() { action_(); }

 private:
  Action action_;
};

// Gives a variable a value until the end of the scope: the usual guard against re-entry.
template <class T>
class VYRScopedValue {
 public:
  VYRScopedValue(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  VYRScopedValue(const VYRScopedValue&) = delete;
  VYRScopedValue& operator=(const VYRScopedValue&) = delete;
  ~VYRScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};
