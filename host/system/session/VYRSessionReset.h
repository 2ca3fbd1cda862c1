#pragma once

#include <functional>

// Whatever keeps state for the whole session declares, beside that state, how to return it to its start:
//
//   const VYRSessionReset reset{[] { Repositories().clear(); }};
class VYRSessionReset {
 public:
  // In the order in which they run: closing a document may still queue work, read settings and write to the log.
  enum class Stage { kEditors, kDocuments, kPendingWork, kServices };

  explicit VYRSessionReset(std::function<void()> action, Stage stage = Stage::kServices);
};

// Ends the session and leaves a new one: no document, no pending work, every service as it was at the start.
void VYRResetSession();
