// The platform error. An error frame is a try block that catches VYRError; other exceptions pass through it.
#pragma once

#include <stdexcept>
#include <string>

class VYRError : public std::runtime_error {
 public:
  explicit VYRError(const std::string& messageKey, const std::string& detail = {});

  const std::string& GetMsgId() const { return messageKey_; }

 private:
  std::string messageKey_;
};

// Raised by a call through a null handle.
[[noreturn]] void ThrowErrorNullVar();

// Raised by a position outside a list.
[[noreturn]] void ThrowErrorOutOfRange(int position, int size);
