/*
 * Holds the one drafting session of the process, and derives its containers from the current
 * drawing at each call, so no container outlives a change of drawing here.
 */
#include "host/drawing/document/VYRDrwSession.h"

#include <optional>

#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/features/VYRIContainer.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

// Constructed in place on first use, which gives the process its initial session and serves static
// initializers in any order.
std::optional<VYRDrwSession>& TheSession() {
  static std::optional<VYRDrwSession> session(std::in_place);
  return session;
}

// Replaces the session even after `End`, dropping drawing and toolbar together.
const VYRSessionReset reset{[] { TheSession().emplace(); }, VYRSessionReset::Stage::kEditors};

}  // namespace

VYRDrwSession* VYRDrwSession::GetSession() { return TheSession() ? &*TheSession() : nullptr; }

VYRDrwSession& VYRDrwSession::Begin() {
  std::optional<VYRDrwSession>& session = TheSession();
  // A running session is kept with its current drawing; only an ended one is made anew.
  return session ? *session : session.emplace();
}

void VYRDrwSession::End() { TheSession().reset(); }

VYRIDrawing_var VYRDrwSession::GetCurrentDrawing() const {
  const VYRIDrawing_var drawing = drawing_.Lock();
  // A locked handle may still stand for a deleted feature, hence the second test.
  return drawing && !drawing->IsNull() ? drawing : nullptr;
}

VYRIContainer_var VYRDrwSession::GetDrwContainer() const {
  const VYRISpecObject_var drawing(GetCurrentDrawing());
  return drawing ? drawing->GetFeatContainer() : nullptr;
}

VYRIContainer_var VYRDrwSession::GetDrwDefaultContainer() const {
  VYRIDrwDefaultContainer_var defaults;
  if (const VYRIDrwAccessContainer_var access(GetDrwContainer()); access) access->GetSubContainer(defaults);
  return defaults;
}

VYRHandle<VYRGeoFactory> VYRDrwSession::GetTmpContainer() const { return VYRMake<VYRGeoFactory>(); }
