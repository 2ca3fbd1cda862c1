// The axes and planes of a part that the profile of an operator uses as references.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/system/VYRRegistration.h"
#include "orvane/brep/VYRPrtServices.h"
#include "orvane/support/VYRDftGenEScaleServices.h"
#include "orvane/views/operators/ConnectedCell.h"
#include "orvane/views/profiles/ProfileGeometry.h"

namespace {

const VYRAttrKey kConnector = "Face";
const VYRAttrKey kWireframePlane = "WfPlane";

// Computes its geometry on demand, where the part lies in the product that the view shows.
class ProjectedGeometry : public VYRSpecObjectExt, public VYRIDrwImportedGeometry {
 public:
  void SetConnector(const VYRIConnector_var& connector) override;
  VYRIConnector_var GetConnector() override { return Attributes().GetSpecObject(kConnector); }

  void SetTransformation(const VYRMathTransformation& transformation) override {
    given_ = transformation;
    isGivenStale_ = false;
  }

  void InvalidateTransformation() override { isGivenStale_ = true; }

  // At most one geometry.
  VYRListValVYRBaseUnknown_var GetImplementationValue() const override;

 protected:
  struct PlacedCell {
    VYRCell_var cell = nullptr;
    VYRMathTransformation placement{};
    // The sketch that holds this feature, unless the placement was given.
    VYRISketch_var sketch = nullptr;
  };

  // Null when there is nothing to compute.
  virtual VYRBaseUnknown_var CreateGeometry(const VYRGeoFactory& factory) const = 0;
  PlacedCell FindPlacedCell() const;

 private:
  // A placement from outside. A stale one serves only until the view can be asked, which drops it.
  mutable std::optional<VYRMathTransformation> given_;
  bool isGivenStale_ = false;
};

void ProjectedGeometry::SetConnector(const VYRIConnector_var& connector) {
  const VYRISpecObject_var feature(connector);
  if (!feature || !Attributes().HasAttribute(kConnector)) return;
  const VYRISpecObject_var father = feature->GetFather();
  if (!father) {
    Attributes().SetSpecObject(kConnector, feature);
  } else if (father->IsAKindOf(DfView)) {
    feature->ChangeFather(VYRSketchCatalog::kElements, this, kConnector);
  }
}

VYRListValVYRBaseUnknown_var ProjectedGeometry::GetImplementationValue() const {
  const VYRIDrwAccessContainer_var container = GetFeatContainer();
  VYRGeoFactory_var factory;
  if (!container || FAILED(container->GetSubContainer(factory))) return {};
  const VYRBaseUnknown_var geometry = CreateGeometry(*factory);
  if (!geometry) return {};
  return {geometry};
}

ProjectedGeometry::PlacedCell ProjectedGeometry::FindPlacedCell() const {
  const VYRISpecObject_var connector = Attributes().GetSpecObject(kConnector);
  const VYRCell_var cell = GetConnectedCell(connector);
  if (!cell) return {};
  if (given_ && !isGivenStale_) return {cell, *given_};

  const VYRISpecObject_var sketch = GetFather();
  const VYRISpecObject_var viewOperator = sketch ? sketch->GetFather() : nullptr;
  const VYRISpecObject_var view = viewOperator ? viewOperator->GetFather() : nullptr;
  if (!view) return {cell, {}, sketch};
  if (!view.Answers<VYRIView>()) return {cell, given_.value_or(VYRMathTransformation()), sketch};
  given_.reset();
  return {cell, GetConnectedPlacement(connector, view), sketch};
}

class VYRDrwProjectedAxis : public ProjectedGeometry {
  VYRBaseUnknown_var CreateGeometry(const VYRGeoFactory& factory) const override {
    const PlacedCell placed = FindPlacedCell();
    if (const VYRFace_var face = placed.cell) return CreateAxisOfFace(factory, *face, placed);
    const VYREdge_var edge = placed.cell;
    const auto ends = edge ? edge->GetEndPoints() : std::nullopt;
    return ends ? factory.CreateLine(placed.placement * ends->first, placed.placement * ends->second) : nullptr;
  }

  // In a sketch, only an axis that is seen as a point.
  static VYRLine_var CreateAxisOfFace(const VYRGeoFactory& factory, const VYRFace& face, const PlacedCell& placed) {
    constexpr double kAngleTolerance = 0.001;
    const VYRSurface_var support = face.GetSurface()->GetSupport();
    VYRMathPoint point;
    VYRMathVector direction;
    if (FAILED(GetAxisForProjection(support ? support : face.GetSurface(), point, direction))) return nullptr;
    point = placed.placement * point;
    direction = placed.placement * direction;

    // The angle has always been scaled as a length.
    const double tolerance = VYRGenTolerance(DftGenToleranceType::kLength, kAngleTolerance);
    if (placed.sketch && !SketchAxis::Of(placed.sketch).GetNormal().IsParallel(direction, tolerance)) return nullptr;
    return factory.CreateLine(point, point + direction);
  }
};

class VYRDrwProjectedPlane : public ProjectedGeometry {
  VYRBaseUnknown_var CreateGeometry(const VYRGeoFactory& factory) const override {
    if (Attributes().HasAttribute(kWireframePlane)) {
      const VYRPlane_var plane = Attributes().GetObject(kWireframePlane);
      return plane ? factory.CreatePlane(plane->GetFrame()) : nullptr;
    }
    const PlacedCell placed = FindPlacedCell();
    const VYRFace_var face = placed.cell;
    const VYRPlane_var plane = face ? face->GetSurface() : nullptr;
    return plane ? factory.CreatePlane(placed.placement * plane->GetFrame()) : nullptr;
  }
};

const VYRRegistration<VYRDrwProjectedAxis, VYRIDrwImportedGeometry, VYRISpecObject, LifeCycleObject> axisRegistration{
    VYRClassKind::kDataExtension, DfProjectedAxis};
const VYRRegistration<VYRDrwProjectedPlane, VYRIDrwImportedGeometry, VYRISpecObject, LifeCycleObject> planeRegistration{
    VYRClassKind::kDataExtension, DfProjectedPlane};

}  // namespace
