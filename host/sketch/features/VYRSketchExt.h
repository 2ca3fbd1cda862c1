// The extensions of "Sketch" that its sub-types build on.
#pragma once

#include "host/features/VYRSpecObjectExt.h"
#include "host/sketch/interfaces/VYRISketch.h"

// The sketch itself. It holds the edition flag and the group; the rest is in attributes.
class VYRSketchExt : public VYRISketch {
 public:
  HRESULT GetAxisData(VYRMathPoint& origin, VYRMathVector& horizontal, VYRMathVector& vertical) override;
  HRESULT SetAxisData(const VYRMathPoint& origin, const VYRMathVector& horizontal,
                      const VYRMathVector& vertical) override;
  VYRI2DWFGeometry_var GetAbsoluteAxis() override;

  using VYRISketch::GetComponents;
  VYRListValVYRI2DWFGeometry_var GetComponents(const IID& iid) override;
  bool IsEmpty() override;
  bool IsClosed() override;

  bool InEdition() override { return inEdition_; }
  void OpenEdition() override { inEdition_ = true; }
  void CloseEdition() override { inEdition_ = false; }

  HRESULT SetGroup(const VYRListValVYRI2DWFGeometry_var& elements) override;
  HRESULT TransformGroup(const VYRMathTransformation2D& transformation) override;
  void ResetGroup() override { group_.clear(); }

 protected:
  // Called after SetAxisData has stored another axis.
  virtual void OnAxisChanged() {}

 private:
  bool inEdition_ = false;
  std::vector<VYRWeak<VYRI2DWFGeometry>> group_;
};

// The sketch as a feature.
class VYRSketchExtISpecObject : public VYRSpecObjectExt {
 public:
  // An instance of a sketch that is no start-up stands for that sketch, and has no feature lists of its own.
  VYRISpecObject_var Instanciate(const VYRUnicodeString& name, const VYRIContainer_var& container) override;
  // Losing geometry is an edit of a profile.
  HRESULT Remove(const VYRISpecObject_var& child, int mode) override;
};

// What the sketch factory of a container does: a fatherless sketch of a type, with the axis of `support` when that is
// a sketch.
VYRISketch_var VYRCreateSketch(const VYRIContainer_var& container, VYRLateType type = "Sketch",
                               const VYRBaseUnknown_var& support = nullptr);
