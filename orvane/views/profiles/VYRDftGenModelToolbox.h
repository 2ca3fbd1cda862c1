#pragma once

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/math/VYRMathBox2D.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "orvane/support/VYRExport.h"

enum class VYRDftProfileProvenance { kDraftingSketch = 0, k3DSketch = 1 };

enum class VYRDftProfileType {
  // The cutting line of an aligned section: any chain.
  kUnfolded = 0,
  // The cutting line of any other section: an odd number of lines at right angles.
  kStepped = 1,
  // A circle, or a polygon that does not cross itself.
  kClosed = 2,
};

enum class VYRDftSketchAnalysisDiagnosis {
  kValid = 0,
  // Also a line of a stepped profile that runs back against the first.
  kDetached = 1,
  // Also a profile that folds back over its first line.
  kNotAtRightAngles = 2,
  kWrongLineCount = 3,
  kCrossing = 4,
  kAnalysisFailed = 5,
};

// Services on the profiles of operators and on generated views. A null argument answers E_INVALIDARG unless another
// answer is named. The services on views are defined beside the generative specification.
class VYR_EXPORT VYRDftGenModelToolbox {
 public:
  // S_OK whatever the diagnosis; E_FAIL for a sketch without curves of its own. The sketch is never changed.
  static HRESULT AnalyzeSketch(const VYRISketch_var& sketch, VYRDftProfileProvenance provenance, VYRDftProfileType type,
                               VYRDftSketchAnalysisDiagnosis& diagnosis);
  // Intersects the curves that are no neighbours in the list. Fewer than three give kAnalysisFailed, with S_OK.
  static HRESULT DetectCrossings(const VYRISketch_var& sketch, const VYRListValVYRI2DWFGeometry_var& curves,
                                 VYRDftSketchAnalysisDiagnosis& diagnosis);
  // Redraws the target as the lines of a placed 3D sketch, collinear ones merged. Its lines are moved where their
  // number stays the same. E_INVALIDARG for a closed profile; after E_FAIL the target is empty.
  static HRESULT Copy3DProfileInSketch(const VYRISketch_var& source, VYRDftProfileType type,
                                       const VYRMathTransformation& placement, const VYRISketch_var& target);

  // S_OK strictly inside the profile of the view's detail or clipping, otherwise S_FALSE. E_UNEXPECTED without one.
  static HRESULT IsInsideClipping(const VYRIView_var& view, const VYRMathPoint2D& point);
  // The box of the profile of a clipping or a quick detail; none for any other view.
  static std::optional<VYRMathBox2D> FindDetailBE(const VYRIGenerSpec_var& view);
  // The translation, if any, that takes a profile into the broken layout of the view or out of it; it must be empty on
  // entry. S_FALSE for a profile that lies in a break.
  static HRESULT CheckDetailProfileBesidesBroken(const VYRIView_var& view, const VYRISketch_var& profile,
                                                 std::optional<VYRMathTransformation2D>& translation, bool toBroken);
  // Whether the profile reaches into a break; unknown, with S_FALSE, in a view that is not broken. With `toUnbroken`
  // the profile was drawn in the broken layout.
  static HRESULT DetailProfileIntersectsBroken(const VYRIView_var& view, const VYRISketch_var& profile,
                                               std::optional<bool>& intersects, bool toUnbroken);

  // The angle, in radians, of the profile of a section or auxiliary view in its callout view. A view that is not turned
  // upright answers E_FAIL, and the angle all the same.
  static HRESULT GetOrientationAccordingToProfile(const VYRIView_var& view, double& angle);
  // Not for a component, a locked view, or one that takes its plane or its position from another.
  static HRESULT ChangeProjectionPlaneEnabled(const VYRIGenerSpec_var& view, bool& enabled);
  // Repairs every view of the view's sheet.
  static HRESULT ComputeSheetRepairing(const VYRIView_var& view);
  // The view that the operator of a callout shapes.
  static HRESULT GetResultingView(const VYRIDrwCallout_var& callout, VYRIView_var& view);
  // Appends the views that a relation positions on this one, except sections, auxiliary views and details.
  static HRESULT GetViewsLinkedByPosition(const VYRIGenerSpec_var& view, VYRListValVYRISpecObject_var& linkedViews);
  // Gives an item the default look. E_FAIL for a null item.
  static HRESULT InitGraphicProperties(const VYRIDrawItem_var& item);
  static bool IsAFilletSurface(const VYRGeometry_var& geometry);

 private:
  // S_OK when the profile takes in every line of the sketch.
  static HRESULT Process3DSketch(const VYRISketch_var& sketch, const VYRListValVYRI2DWFGeometry_var& profile);
};
