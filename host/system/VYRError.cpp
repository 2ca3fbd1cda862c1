/*
 * Builds the message text and raises the common errors.
 */
#include "host/system/VYRError.h"

// Without a detail the text is the key alone; otherwise it reads like "VYRError.OutOfRange:
// position 5 of 3".
VYRError::VYRError(const std::string& messageKey, const std::string& detail)
    : std::runtime_error(detail.empty() ? messageKey : messageKey + ": " + detail), messageKey_(messageKey) {}

void ThrowErrorNullVar() { throw VYRError("VYRError.NullHandle"); }

void ThrowErrorOutOfRange(int position, int size) {
  throw VYRError("VYRError.OutOfRange", "position " + std::to_string(position) + " of " + std::to_string(size));
}
