/*
 * Declares the common base of all generated items, which holds an immutable origin shared by the
 * items of one placed body and a definition of its own. Most answers are read straight from these
 * two, so an item keeps its body and placement as they were at the generation. The kind is the
 * part of the definition that can change later, through SetKindLetter, and the curve object is
 * made on demand.
 */
#pragma once

#include <memory>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/store/VYRFeature.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/hlr/Projector.h"
#include "host/projection/interfaces/VYRIDrawItem.h"

// What the items of one placed body have in common.
struct ItemOrigin {
  VYRIProduct_var instance;
  VYRBody_var body;
  VYRMathTransformation placement;
  // One plane serves all the bodies of a generation, and the curves that GetCurve makes lie on it.
  VYRPlane_var viewPlane;
};

// A transient feature under the HLR view. It keeps the body that it was made from, whatever becomes of the part.
class GeneratedItem : public VYRFeature, public VYRIDrawItem, public VYRIDrawItemSource, public VYRIDrwEltInView {
 public:
  struct Definition {
    std::shared_ptr<const ItemOrigin> origin;
    hlr::Piece piece;
    ItemKind kind;
    // The profile line behind a piece of an unfolded segment, and null for other pieces.
    VYRBaseUnknown_var generatingElement;
  };

  // A curve item or, for a vertex, a point item.
  static VYRHandle<GeneratedItem> Create(const VYRISpecObject_var& hlrView, Definition definition);

  const VYRMathTransformation& GetPlacement() const { return definition_.origin->placement; }

  VYRPCurve_var GetCurve() override;
  bool IsPoint() override;
  VYRMathBox2D GetBox2D() override { return Geometry().Box(); }
  std::vector<VYRMathPoint2D> Discretize(double from, double to, double tolerance) override;

  ItemKind GetKindLetter() override { return definition_.kind; }
  void SetKindLetter(ItemKind kind) override;
  // The status is the answer: S_OK means excluded, and E_FAIL means that the item is drawn, not
  // that the query failed.
  HRESULT QueryExcluded() override { return definition_.kind == ItemKind::kNotDrawn ? S_OK : E_FAIL; }

  VYRCell_var GetCell() override { return definition_.piece.source.cell; }
  VYRListPtrVYRFace GetFaces(bool onApproximateView = false) override;
  VYRListPtrVYREdge GetEdges() override;
  // A piece without a silhouette rank answers kNoSilhouette, which HlrResult tests to decide
  // whether the item is also filed under its faces.
  int GetSilhouetteRank() override { return definition_.piece.source.silhouetteRank.value_or(kNoSilhouette); }
  VYRBody_var GetBody() override { return definition_.origin->body; }
  VYRIProduct_var GetProduct() override { return definition_.origin->instance; }
  VYRISpecObject_var GetFeature() override;
  HRESULT GetTechnoObject(VYRBaseUnknown_var& result) override;
  VYRBaseUnknown_var GetGeneratingElement() override { return definition_.generatingElement; }
  VYRBaseUnknown_var GetItemSource() override { return static_cast<VYRIDrawItemSource*>(this); }

  VYRUnicodeString GetSourceInstanceName() override;
  VYRIView_var GetElementView() override;

 protected:
  // The derived class supplies the late type, by which the display extensions are registered.
  GeneratedItem(const VYRISpecObject_var& hlrView, VYRLateType type, Definition definition);
  const VYRCurve2D& Geometry() const { return definition_.piece.curve; }

 private:
  Definition definition_;
  // Null until GetCurve first needs it, and always null for a point.
  VYRPCurve_var curve_;
};
