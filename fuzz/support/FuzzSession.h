#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "host/system/VYRBaseUnknown.h"
#include "host/system/VYRError.h"
#include "host/system/session/VYRSessionReset.h"
#include "host/system/session/VYRSysLog.h"

// The session of one input. Whatever is logged is fine; a component that outlives the session is a fault. Declare it
// before any handle.
class FuzzSession {
 public:
  FuzzSession() = default;
  ~FuzzSession() {
    VYRResetSession();
    if (VYRBaseUnknown::GetLiveCount() <= componentsAtStart_) return;
    std::cerr << "The input leaves components alive\n";
    std::abort();
  }

 private:
  VYRLogCapture log_;
  std::size_t componentsAtStart_ = VYRBaseUnknown::GetLiveCount();
};

// A platform error is a fine answer to bad data. Any other exception goes on, and ends the program.
template <class Step>
void Attempt(Step step) {
  try {
    step();
  } catch (const VYRError& error) {
    VYRSysLogError(error.what());
  }
}

inline std::string AsText(const std::uint8_t* data, std::size_t size) { return {data, data + size}; }
