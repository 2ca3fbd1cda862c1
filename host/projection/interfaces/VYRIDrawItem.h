#pragma once

#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathBox2D.h"
#include "host/solid/VYRSolidHandles.h"

enum class ItemKind : char {
  kVisible = 'v',
  kHidden = 'c',    // Drawn dashed.
  kNotDrawn = 's',  // Hidden, in a view without hidden lines; never a reference.
  kUnlinked = 'r',  // Has no usable link to 3D.
};

// A curve or a point that the generation of a view made. Each generation replaces all items; one that was replaced
// keeps answering as it did. A curve also answers IDMCurve2D and the IDM interface of its kind, a point IDMPoint2D.
struct VYRIDrawItem : virtual VYRBaseUnknown {
  // On the view plane, so that its (u, v) are view coordinates. Null for a point.
  virtual VYRPCurve_var GetCurve() = 0;
  virtual bool IsPoint() = 0;
  // Around the arc, not its circle. It may be flat, but is never empty.
  virtual VYRMathBox2D GetBox2D() = 0;
  // Points from one parameter to the other whose chords stay within the tolerance. Empty for a point item.
  virtual std::vector<VYRMathPoint2D> Discretize(double from, double to, double tolerance) = 0;

  virtual ItemKind GetKindLetter() = 0;
  virtual void SetKindLetter(ItemKind kind) = 0;
  // Succeeds for an item that is not drawn, and FAILS for all others.
  virtual HRESULT QueryExcluded() = 0;

  // The edge or vertex that the item shows, or the face whose silhouette it is.
  virtual VYRCell_var GetCell() = 0;
  // Both faces of an edge; the one face of a silhouette. No view of this host is approximate, so the flag has no
  // effect.
  virtual VYRListPtrVYRFace GetFaces(bool onApproximateView = false) = 0;
  // None for a silhouette.
  virtual VYRListPtrVYREdge GetEdges() = 0;
  // Which silhouette of its face the item lies on; kNoSilhouette for an edge or a point.
  virtual int GetSilhouetteRank() = 0;
  virtual VYRBody_var GetBody() = 0;
  // The instance through which the body is seen; the root product for a lone part.
  virtual VYRIProduct_var GetProduct() = 0;
  // The feature of the part that the body comes from.
  virtual VYRISpecObject_var GetFeature() = 0;
  // The hole or thread result of one of its faces; E_FAIL without one.
  virtual HRESULT GetTechnoObject(VYRBaseUnknown_var& result) = 0;
  // The profile line that unfolded the item in an aligned section; null in any other view.
  virtual VYRBaseUnknown_var GetGeneratingElement() = 0;
  // Answers VYRIDrawItemSource.
  virtual VYRBaseUnknown_var GetItemSource() = 0;
};
using VYRIDrawItem_var = VYRHandle<VYRIDrawItem>;
using VYRListValVYRIDrawItem = VYRList<VYRIDrawItem_var>;
using VYRListValVYRIDrawItem_var = VYRListValVYRIDrawItem;

inline constexpr int kNoSilhouette = -1;

// What an item designates in 3D.
struct VYRIDrawItemSource : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetSourceInstanceName() = 0;
};
using VYRIDrawItemSource_var = VYRHandle<VYRIDrawItemSource>;
