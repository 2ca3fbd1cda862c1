// A connector is a feature that stands for something an element cannot link to: a cell of a body, a technological
// result, or one piece of another element. It has no father, and its user deletes it.
#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/system/VYRIUnknownList.h"

enum class ConnectorSubtype { kPointedElements = 0, kGeometry3D = 1 };
// kElement2D goes with the subtype kPointedElements, the other two with kGeometry3D.
enum class ConnectorType { kNone = 0, kCell = 3, kElement2D = 5, kTechnologicalResult = 6 };

enum class AssociativityKind { kOnGeometry = 0, kCenter = 7 };

// How an annotation holds on to the geometry of a connector.
struct VYRAnnAssociativity {
  double configurationLevel = 0.0;
  AssociativityKind kind = AssociativityKind::kOnGeometry;
  // The connector stands for a generated item rather than for its cell.
  bool isOnGeneratedGeometry = false;
  // Limits the items of a face to one of its silhouettes.
  int silhouetteRank = kNoSilhouette;
};

struct VYRIDrwConnector : virtual VYRBaseUnknown {
  // The cell, the result or the 2D feature; null once it is gone.
  virtual VYRBaseUnknown_var GetPointedObject() = 0;
  virtual ConnectorSubtype GetSubtype() = 0;
  // [geometry, path], or [geometry] for a 2D feature. E_FAIL and no list for a connector to 3D, or a lost element.
  virtual HRESULT GetPointedElements(VYRIUnknownList_var& elements) = 0;
  virtual HRESULT SetAssociativity(const VYRAnnAssociativity& associativity) = 0;
  virtual HRESULT GetAssociativity(VYRAnnAssociativity& associativity) = 0;
};
using VYRIDrwConnector_var = VYRHandle<VYRIDrwConnector>;

struct VYRIConnector : virtual VYRBaseUnknown {
  // The placement of the pointed instance; the identity when there is none.
  virtual VYRMathTransformation GetTransformation() = 0;
};
using VYRIConnector_var = VYRHandle<VYRIConnector>;
