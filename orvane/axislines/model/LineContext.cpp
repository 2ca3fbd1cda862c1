/*
 * These are stateless queries on a line, its view and its references. Most rest on handle
 * conversion: an object without the wanted interface gives an empty handle, which becomes a
 * default plane, no segment or an empty list instead of an error. UpdateConnector is the
 * exception, since it changes the object that it is given.
 */
#include "orvane/axislines/model/LineContext.h"

#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureQueries.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/VYRSolidDocuments.h"

VYRMathPlane GetViewPlaneOf(const VYRIView_var& view) {
  const VYRIGenerSpec_var specification(view);
  return specification ? specification->GetProjectionPlane() : VYRMathPlane();
}

std::optional<VYRMathLine2D> GetSegmentOf(const VYRBaseUnknown_var& element) {
  // Without the test for a line, another curve with two end points, such as an arc, would pass as
  // its chord.
  const IDMCurve2D_var curve = element.Answers<IDMLine2D>() ? element : nullptr;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  if (!curve || FAILED(curve->GetEndPoints(start, end))) return std::nullopt;
  // Ends this close together give no dependable direction.
  if (start.DistanceTo(end) <= LengthTolerance()) return std::nullopt;
  return VYRMathLine2D(start, end);
}

bool IsConnectorToResult(const VYRBaseUnknown_var& reference) {
  return VYRCntrUtilities::GetCntrType(reference) == ConnectorType::kTechnologicalResult;
}

void UpdateConnector(const VYRISpecObject_var& connector) {
  if (connector && !connector->IsUpToDate()) VYRUpdateQuietly(connector);
}

bool IsInPartDocument(const VYRBaseUnknown_var& object) {
  const VYRDocument_var document = VYRGetDocumentOf(object);
  return document && document->IsAKindOf(kPartDocument);
}

VYRListValVYRISpecObject_var ListReferencesOf(const VYRBaseUnknown_var& line) {
  VYRListValVYRISpecObject_var references;
  // Each handle is empty for the other kind of line, so an object that is neither yields an empty
  // list.
  if (const VYRIDrwAxisLine_var axisLine = line) axisLine->GetReferences(references);
  if (const VYRIDrwCenterLine_var centerLine = line) centerLine->ListReferences(references);
  return references;
}

VYRListValVYRISpecObject_var ListAllReferencesOf(const VYRBaseUnknown_var& line) {
  VYRListValVYRISpecObject_var references = ListReferencesOf(line);
  const VYRIDrwCenterLine_var centerLine(line);
  if (VYRISpecObject_var direction = centerLine ? centerLine->GetDirectionReference() : nullptr) {
    // The direction goes last so that the other references keep their positions, which
    // kSupportPosition counts on.
    references.Append(std::move(direction));
  }
  return references;
}
