// 3D and generated geometry as the annotation modeller sees it.
#pragma once

#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"

enum class VYRAnnSurfType { kNone = 0, kPlane = 1, kCylinder = 2, kCone = 3, kSphere = 4, kTorus = 5, kRevolution = 6 };
enum class VYRAnn3DType { kNone = 0, kFace = 11 };

// How the axis of a face lies in a view. As an input, kNoAxis stands for any.
enum class VYRAnnViewing { kAxisAlongView = 0, kAxisAsLine = 1, kOblique = 2, kNoAxis = 3 };

// Something in a view that can be annotated.
class VYRAnnAnnotable : public VYRAnnValue {
 public:
  VYRAnnAnnotable(const VYRIView_var& view, const VYRBaseUnknown_var& geometry,
                  const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig);

  const VYRIView_var& GetView() const { return view_; }
  const VYRBaseUnknown_var& GetGeometry() const { return geometry_; }
  VYRAnn3DType Get3DType() const;
  // That of the support of a face's surface.
  VYRAnnSurfType GetSurfType() const;
  const VYRAnnAssociativity& GetAssociativity() const { return associativity_; }

 protected:
  void SetAssociativity(const VYRAnnAssociativity& associativity) { associativity_ = associativity; }

 private:
  VYRIView_var view_;
  VYRBaseUnknown_var geometry_;
  VYRAnnAssociativity associativity_;
};

// A generated item and the point at which it was picked.
class VYRAnn3D2DSelection : public VYRAnnAnnotable {
 public:
  VYRAnn3D2DSelection(const VYRIView_var& view, const VYRBaseUnknown_var& item, const VYRMathPoint2D& point,
                      const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnAnnotable(view, item, configuration), point_(point) {}

  const VYRMathPoint2D& GetPoint() const { return point_; }
  // Ties the associativity to the item, so that a connector made with it stands for the item and not for its cell.
  void FormatReliantData();

 private:
  VYRMathPoint2D point_;
};

class VYRAnnOrienter {
 public:
  // kAxisAlongView for parallel directions, kAxisAsLine for perpendicular ones.
  static VYRAnnViewing GetOrientation(const VYRMathVector& viewNormal, const VYRMathVector& axis);
};

// Tells whether a face is seen as a line or as a circle.
class VYRAnnCanonicityTool {
 public:
  enum class Mode { kMatch = 0, kClassify = 1 };

  // Looks at the face as the item's instance and view show it. A plane seen edge on gives its trace and an axis seen
  // across gives that axis; an axis along the view, or a sphere, gives the largest circle. Anything else answers
  // S_FALSE and no geometry, as does, with kMatch, a face of another viewing or surface type than those passed in
  // (kNoAxis and kNone match any). Both are then written.
  static HRESULT CheckOrientation(const VYRFace_var& face, const VYRIDrawItem_var& item, Mode mode,
                                  VYRAnnViewing& viewing, VYRAnnSurfType& surfaceType,
                                  std::optional<VYRAnn2DGeometry>& geometry);

  // The same geometry of a placed face; the projection of an edge or a vertex.
  static VYRAnn2DGeometry ProjectCell(const VYRCell_var& cell, const VYRMathTransformation& placement,
                                      const VYRMathPlane& viewPlane);
};
