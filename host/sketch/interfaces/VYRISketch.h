// Sketches: a plane in space and the 2D geometry drawn in it. Views, profiles and 2D components are sketches too.
#pragma once

#include "host/math/VYRMathPoint.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"

struct VYRISketch : virtual VYRBaseUnknown {
  // The origin and the two directions, as they were given. Setting them moves no 2D element.
  virtual HRESULT GetAxisData(VYRMathPoint& origin, VYRMathVector& horizontal, VYRMathVector& vertical) = 0;
  virtual HRESULT SetAxisData(const VYRMathPoint& origin, const VYRMathVector& horizontal,
                              const VYRMathVector& vertical) = 0;
  // The element that stands for the axis: a child of the sketch, but none of its components.
  virtual VYRI2DWFGeometry_var GetAbsoluteAxis() = 0;

  // The points and curves that answer an interface, in the order of their creation.
  virtual VYRListValVYRI2DWFGeometry_var GetComponents(const IID& iid) = 0;
  template <class Interface>
  VYRList<VYRHandle<Interface>> GetComponents() {
    return VYRQueryAll<Interface>(GetComponents(kIid<Interface>));
  }
  virtual bool IsEmpty() = 0;
  // Whether there is a profile and all its curves form loops. Construction and imported curves do not count.
  virtual bool IsClosed() = 0;

  // Edition is only a flag: it sends no event and holds none back.
  virtual bool InEdition() = 0;
  virtual void OpenEdition() = 0;
  virtual void CloseEdition() = 0;

  // Moves elements together, by any affine map; a point that they share moves once, and takes its other curves along.
  // SetGroup refuses, with E_INVALIDARG, an empty list and elements of another sketch.
  virtual HRESULT SetGroup(const VYRListValVYRI2DWFGeometry_var& elements) = 0;
  virtual HRESULT TransformGroup(const VYRMathTransformation2D& transformation) = 0;
  virtual void ResetGroup() = 0;
};
using VYRISketch_var = VYRHandle<VYRISketch>;

// Keeps a sketch in edition to the end of the scope. One that was in edition already stays so, and null is ignored.
class VYRSketchEdition {
 public:
  explicit VYRSketchEdition(const VYRISketch_var& sketch) : opened_(sketch && !sketch->InEdition() ? sketch : nullptr) {
    if (opened_) opened_->OpenEdition();
  }
  VYRSketchEdition(const VYRSketchEdition&) = delete;
  VYRSketchEdition& operator=(const VYRSketchEdition&) = delete;
  ~VYRSketchEdition() {
    if (opened_) opened_->CloseEdition();
  }

 private:
  VYRISketch_var opened_;
};

// Answered by the containers that hold sketches.
struct VYRISketchFactory : virtual VYRBaseUnknown {
  // A sketch without father. It takes the axis of `support` when that is a sketch.
  virtual VYRISketch_var CreateSketch(const VYRBaseUnknown_var& support) = 0;
};
using VYRISketchFactory_var = VYRHandle<VYRISketchFactory>;

// Answered by the geometry and the constraints of a sketch.
struct VYRISketchElement : virtual VYRBaseUnknown {
  virtual VYRISketch_var GetSketch() = 0;
};
using VYRISketchElement_var = VYRHandle<VYRISketchElement>;

struct VYRISketchExternalReferences : virtual VYRBaseUnknown {
  // Brings the features of "Asso3DList" up to date.
  virtual HRESULT Refresh() = 0;
};
using VYRISketchExternalReferences_var = VYRHandle<VYRISketchExternalReferences>;

struct VYRISketchEditor : virtual VYRBaseUnknown {
  // Tells the listeners of the sketch's constraints to read their status again. Nothing is solved.
  virtual HRESULT UpdateSketch() = 0;
};
using VYRISketchEditor_var = VYRHandle<VYRISketchEditor>;

// Marks a feature that is defined by a sketch that it owns, its profile. After each edit of its geometry a profile
// sends a VYRModify of its own and puts that feature out of date.
struct VYRIProfileOwner : virtual VYRBaseUnknown {};

struct VYRI2DTopologicalOperators : virtual VYRBaseUnknown {
  // Every curve that starts or ends on a point of the sketch, in the order of their creation. E_FAIL for a null point.
  virtual HRESULT GetCurvesAtPoint(const VYRI2DPoint_var& point, VYRListValVYRI2DCurve_var& curves) = 0;
};
using VYRI2DTopologicalOperators_var = VYRHandle<VYRI2DTopologicalOperators>;
