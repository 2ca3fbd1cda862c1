#pragma once

// The wireframe of a turned face in a generated view: its axis as a segment, and its circle. There is one class for
// each kind of surface. Each adds the drafting side to the annotation modeller's wire of that kind.

#include <optional>

#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/projection/geometry/VYRAnnAnnotable.h"
#include "host/projection/geometry/VYRAnnWire.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "orvane/brep/FaceAxis.h"
#include "orvane/support/VYRExport.h"

// What the five kinds share. The first axis and the first circle that are found are kept, whatever is set or passed
// afterwards.
class VYR_EXPORT VYRAnnWire2D {
 public:
  VYRAnnWire2D(const VYRAnnWire2D&) = delete;
  VYRAnnWire2D& operator=(const VYRAnnWire2D&) = delete;
  virtual ~VYRAnnWire2D() = default;

  // Each answers E_FAIL, and keeps what it had, for a null argument or an empty list. The caller keeps the items and
  // the placement of the part alive. Without items, those that the view generated for the face are used.
  HRESULT SetView(const VYRIView_var& view);
  HRESULT Set2DItems(const VYRListValVYRIDrawItem* items);
  HRESULT SetProduct(const VYRIProduct_var& product);
  HRESULT SetTransformation(const VYRMathTransformation* transformation);

  // Over the extent of the items; S_FALSE when it is not to be drawn. With `unfold`, the axis follows its items in an
  // aligned section.
  virtual HRESULT GetAxisLine2D(VYRAnnLine2D& line, AxisVisibilityTest test, bool unfold);
  HRESULT GetCircle2D(VYRAnnCircle2D& circle);

  // This object as the modeller's wire.
  virtual VYRAnnWire& GetWire() = 0;
  // In the coordinates of the part; none for a sphere.
  std::optional<VYRMathLine> GetAxisInPart();

 protected:
  explicit VYRAnnWire2D(const VYRAnnAnnotable* annotable);

  // The centre that the arcs of the circle must have, if it is known beforehand.
  virtual std::optional<VYRMathPoint2D> GetKnownCenter() { return std::nullopt; }
  virtual HRESULT Relimit(VYRMathLine2D& segment, const VYRMathTransformation& placement, AxisVisibilityTest test);
  HRESULT RelimitOnItemsOrFace(VYRMathLine2D& segment, const VYRMathTransformation& placement);

  VYRAnnViewing OrientAxis(const VYRMathVector& directionInPart);
  // Forgets the circle and reads the items from the view again, with those of the related faces if asked.
  HRESULT RestartCircle(bool withRelatedFaces);

  const VYRFace_var& GetFace() const { return face_; }
  const VYRListValVYRIDrawItem& GetItems() const { return *items_; }
  VYRMathTransformation GetPlacement() const;
  int GetViewVersion() const;

 private:
  // Fetches the items unless there are some. It fails, and drops them, when the view is not a generated one.
  HRESULT ObtainItems();
  void DropItems();
  void AppendItemsOfRelatedFaces();
  HRESULT ComputeAxis(AxisVisibilityTest test, bool unfold);
  HRESULT ComputeCircle();

  VYRIView_var view_;
  VYRFace_var face_;
  VYRIProduct_var product_;
  const VYRMathTransformation* transformation_ = nullptr;
  // The caller's list, or `ownItems_`, or null.
  const VYRListValVYRIDrawItem* items_ = nullptr;
  VYRListValVYRIDrawItem ownItems_;
  std::optional<VYRAnnLine2D> axis_;
  std::optional<VYRAnnCircle2D> circle_;
};

// Joins the shared part to one of the modeller's wires.
template <class Wire, VYRAnnSurfType kSurfaceType>
class VYR_EXPORT VYRAnnWire2DOf : public Wire, public VYRAnnWire2D {
 public:
  // The annotable may be null.
  VYRAnnWire2DOf(const VYRMathPlane& viewPlane, const VYRAnnAnnotable* annotable)
      : Wire(viewPlane, annotable), VYRAnnWire2D(annotable) {}

  // Of the face where the product places it.
  VYRAnnViewing GetOrientation() override { return OrientAxis(this->GetAxisSystem().GetThirdDirection()); }

  HRESULT GetType(VYRAnnType& type, VYRAnnSurfType& surfaceType) override {
    type = VYRAnnType::kWire;
    surfaceType = kSurfaceType;
    return S_OK;
  }

  VYRAnnWire& GetWire() override { return *this; }
};

class VYR_EXPORT VYRAnnWCyl2D : public VYRAnnWire2DOf<VYRAnnWCyl, VYRAnnSurfType::kCylinder> {
 public:
  using VYRAnnWire2D::GetCircle2D;
  using VYRAnnWire2DOf::VYRAnnWire2DOf;

  // A recomputed circle also takes in the other faces of the same cylinder, such as the second half of a split hole.
  HRESULT GetCircle2D(VYRAnnCircle2D& circle, bool recompute);
};

class VYR_EXPORT VYRAnnWCone2D : public VYRAnnWire2DOf<VYRAnnWCone, VYRAnnSurfType::kCone> {
 public:
  using VYRAnnWire2DOf::VYRAnnWire2DOf;
};

class VYR_EXPORT VYRAnnWTorus2D : public VYRAnnWire2DOf<VYRAnnWTorus, VYRAnnSurfType::kTorus> {
 public:
  using VYRAnnWire2DOf::VYRAnnWire2DOf;
};

// A sphere has no axis.
class VYR_EXPORT VYRAnnWSphere2D : public VYRAnnWire2DOf<VYRAnnWSphere, VYRAnnSurfType::kSphere> {
 public:
  using VYRAnnWire2DOf::VYRAnnWire2DOf;

  VYRAnnViewing GetOrientation() override { return VYRAnnViewing::kNoAxis; }
  HRESULT GetAxisLine2D(VYRAnnLine2D&) { return S_FALSE; }
  HRESULT GetAxisLine2D(VYRAnnLine2D& line, AxisVisibilityTest, bool) override { return GetAxisLine2D(line); }

 protected:
  std::optional<VYRMathPoint2D> GetKnownCenter() override;
};

class VYR_EXPORT VYRAnnWRevol2D : public VYRAnnWire2DOf<VYRAnnWRevol, VYRAnnSurfType::kRevolution> {
 public:
  using VYRAnnWire2DOf::VYRAnnWire2DOf;

  // kNoAxis on a face that is no surface of revolution.
  VYRAnnViewing GetOrientation() override;

 protected:
  HRESULT Relimit(VYRMathLine2D& segment, const VYRMathTransformation& placement, AxisVisibilityTest test) override;
};
