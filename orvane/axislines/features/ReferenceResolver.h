#pragma once

#include <optional>

#include "host/math/VYRMathTransformation.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"

class VYRDrwAxisCenterExt;

// What a line wants of a reference.
enum class ResolutionKind {
  kCenter = 0,     // A centre and a radius.
  kDirection = 1,  // A line or a point that turns a center line.
  kAxis = 2,       // The whole axis.
  kOneOfTwo = 3,   // A line, or a centre and a radius, for an axis between two references.
};

struct Resolution {
  ResolutionKind kind;
  // The axis crosses the line that is looked for, instead of running along it.
  bool isPerpendicular = false;
  // The radius for a point, if it is positive.
  double defaultRadius = 0;
  // A thread is drawn with the line type of its circle.
  bool takesLineType = false;
};

// Turns one reference of a line into 2D geometry. Connectors and results lead to cells, and those to the face analyser
// or to the items that the line's view shows for them. It lives for one resolution.
class ReferenceResolver {
 public:
  // `current` receives the face, body and product that are met on the way.
  ReferenceResolver(VYRDrwAxisCenterExt& line, VYRDrwFaceReference& current, const Resolution& resolution);

  HRESULT Resolve(const VYRBaseUnknown_var& reference, ReferenceGeometry& geometry);

 private:
  // Whether the reference alone places the line, which then shows a whole face and not one item of it.
  bool IsSoleSource() const {
    return resolution_.kind == ResolutionKind::kCenter || resolution_.kind == ResolutionKind::kAxis;
  }
  HRESULT ResolveNested(const VYRBaseUnknown_var& element, bool takesLineType, ReferenceGeometry& geometry);
  HRESULT ResolveGeometry2D(const VYRBaseUnknown_var& element, ReferenceGeometry& geometry);
  HRESULT ResolveResult(const VYRBaseUnknown_var& reference, ReferenceGeometry& geometry);
  HRESULT ResolveConnector(const VYRIDrwConnector_var& connector, ReferenceGeometry& geometry);
  HRESULT ResolvePointedElement(const VYRIDrwConnector_var& connector, ReferenceGeometry& geometry);
  HRESULT ResolveGeneratedItem(const VYRIDrwConnector_var& connector, ReferenceGeometry& geometry);
  VYRListValVYRBaseUnknown_var ListCells(const VYRIDrwConnector_var& connector) const;
  void TakeLineType(bool isHidden);
  void TakeLineTypeOf(const VYRIDrawItem_var& item);

  // ReferenceResolverCells.cpp
  HRESULT ResolveCells(const VYRListValVYRBaseUnknown_var& cells, const VYRMathTransformation& placement,
                       ReferenceGeometry& geometry);
  HRESULT ComputeFaceGeometry(const VYRListValVYRBaseUnknown_var& faces, const VYRMathTransformation& placement,
                              ReferenceGeometry& geometry);
  HRESULT ResolveItemsOfFace(const VYRFace_var& face, ReferenceGeometry& geometry);
  HRESULT ResolveItemsOfEdge(const VYREdge_var& edge, ReferenceGeometry& geometry);
  std::optional<VYRMathLine2D> GetStoredAxis() const;
  int FindItemAlongAxis(const VYRListValVYRIDrawItem& items);
  std::optional<VYRMathLine2D> MergeCollinearItems(const VYRListValVYRIDrawItem& items);

  VYRDrwAxisCenterExt& line_;
  VYRDrwFaceReference& current_;
  Resolution resolution_;
  // Null for a center line or a thread, which take their references as they are drawn in a broken view.
  VYRIDrwAxisLine_var axisLine_;
  // Known once cells are reached.
  VYRIView_var view_;
  VYRIHlrView_var hlrView_;
};
