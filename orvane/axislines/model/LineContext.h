#pragma once

// What a line asks of its surroundings and of its references.

#include <optional>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRMathPlane.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"

// Among the references of a thread, where the list of threads follows the connector.
inline constexpr int kSupportPosition = 2;

// The default plane for a view without generative specification.
VYRMathPlane GetViewPlaneOf(const VYRIView_var& view);

// From end to end of a straight curve; none for any other, and for one no longer than the tolerance.
std::optional<VYRMathLine2D> GetSegmentOf(const VYRBaseUnknown_var& element);

inline bool IsConnector(const VYRReference& reference) { return reference.Answers<VYRIDrwConnector>(); }

inline bool IsConnectorTo3D(const VYRIDrwConnector_var& reference) {
  return reference && reference->GetSubtype() == ConnectorSubtype::kGeometry3D;
}

bool IsConnectorToResult(const VYRBaseUnknown_var& reference);

// A connector that has lost its target stays as it is: what it then answers says so.
void UpdateConnector(const VYRISpecObject_var& connector);

bool IsInPartDocument(const VYRBaseUnknown_var& object);

// The references of an axis line or of a center line, without the direction reference.
VYRListValVYRISpecObject_var ListReferencesOf(const VYRBaseUnknown_var& line);
// The same, followed by the direction reference if there is one.
VYRListValVYRISpecObject_var ListAllReferencesOf(const VYRBaseUnknown_var& line);
