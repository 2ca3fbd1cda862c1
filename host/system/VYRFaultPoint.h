// A countdown that makes the n-th change of the feature store fail with VYRError, so that a test can check that an edit
// that breaks off anywhere leaves nothing half done. Each elementary change of a feature passes it before it touches
// anything: an attribute written, added or taken away, a link made or broken, a feature created or deleted. It is off
// unless armed, and then costs one branch.
//
//   VYRFaultPoint::Arm();            // counts only
//   Edit();
//   const int changes = VYRFaultPoint::Disarm();
//   VYRFaultPoint::Arm(n);           // the n-th change from now raises, once
#pragma once

#include <optional>

class VYRFaultPoint {
 public:
  // Starts counting the changes from zero. With a number, that change raises, and the point counts on without raising.
  static void Arm(std::optional<int> failingChange = {});
  // Stops counting, and answers how many changes passed since Arm, the failing one included.
  static int Disarm();

  static void Pass() {
    if (armed_) [[unlikely]]
      Count();
  }

 private:
  static void Count();

  static bool armed_;
};
