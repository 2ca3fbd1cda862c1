#pragma once

// The features that tie the anchor and the direction of an annotation to a reference element. The annotation owns
// them; a reference is the element itself or a connector to it.

#include <vector>

#include "host/drawing/interfaces/VYRDraftingArguments.h"
#include "host/math/VYRMathVector.h"
#include "host/math/VYRMathVector2D.h"

struct VYRIDrwMarkupable;
using VYRIDrwMarkupable_var = VYRHandle<VYRIDrwMarkupable>;
struct VYRIDrwOrientable;
using VYRIDrwOrientable_var = VYRHandle<VYRIDrwOrientable>;

// The model version that `SetModelVersion` writes. A feature that never had it called is of version 0.
inline constexpr int kCurrentAssociativeVersion = 15;

enum class VYRAssPositioningBehavior {
  kProportional = 0,  // The anchor keeps its share of the length of the reference.
  kAbsolute = 1,      // It keeps its distance from the start, or from the nearest corner of a box.
};

// The part of a reference that an annotation rests on. The modes from 3 on are those of dimensions.
enum class VYRAssProjectingMode {
  kProject = 0,
  kFree = 1,
  kHotPoint = 2,
  kExtensionLine = 3,
  kDimensionLineEnd = 4,
  kValueBox = 5,
  kDimensionLine = 6,
  kValueLine = 7,
  kNearestEnd = 8,
  kAlongDirection = 9,  // The dimension line, reached along the direction that the local point holds.
};

enum class VYRAssPositioningMode {
  kFree = 0,
  kAssociative = 1,
  kRigid = 2,  // A move of the annotation is ignored.
};

struct VYRIDrwAssociativePosition : virtual VYRBaseUnknown {
  virtual VYRISpecObject_var GetPositionalReference() = 0;
  // True once the reference was deleted or could not be found again.
  virtual bool IsInvalid() = 0;
  // S_FALSE when there is a secondary reference.
  virtual HRESULT GetPositionReferences(VYRISpecObject_var& positional, VYRISpecObject_var& secondary) = 0;
  virtual HRESULT GetReferencedObjects(VYRBaseUnknown_var& positional, VYRBaseUnknown_var& secondary) = 0;
  // With two references the anchor is their intersection. The second one and the pick point may be null.
  virtual HRESULT SetPositionReference(const VYRBaseUnknown_var& reference, const VYRBaseUnknown_var& secondary,
                                       const VYRMathPoint2D* pickPoint) = 0;
  virtual HRESULT SetPositionReferences(const VYRBaseUnknown_var& positional, const VYRBaseUnknown_var& secondary) = 0;
  virtual HRESULT GetReferenceMarkupable(const VYRBaseUnknown_var& reference, VYRIDrwMarkupable_var& markupable) = 0;
  virtual HRESULT CheckReferences() = 0;

  virtual HRESULT ComputePosition() = 0;
  virtual HRESULT SetViewPoint(const VYRMathPoint2D& point, bool updateShift) = 0;
  virtual HRESULT Set3DViewPoint(const VYRMathPoint& point, bool updateShift) = 0;
  virtual HRESULT GetViewPoint(VYRMathPoint2D& point) = 0;
  virtual HRESULT Get3DViewPoint(VYRMathPoint& point) = 0;
  virtual HRESULT UpdateReferenceData(const VYRMathPoint2D& point) = 0;
  virtual HRESULT Update3DReferenceData(const VYRMathPoint& point) = 0;

  virtual HRESULT GetModelVersion(int& version) = 0;
  virtual HRESULT SetModelVersion() = 0;
  virtual VYRAssPositioningBehavior GetPositioningBehavior() = 0;
  virtual HRESULT SetPositioningBehavior(VYRAssPositioningBehavior behavior) = 0;
  virtual HRESULT GetPositioningMode(VYRAssPositioningMode& mode) = 0;
  virtual HRESULT SetPositioningMode(VYRAssPositioningMode mode) = 0;
  virtual double GetRelativeShift() = 0;
  virtual HRESULT SetRelativeShift(double shift) = 0;
  virtual VYRAssProjectingMode GetProjectingMode() = 0;
  virtual HRESULT SetProjectingMode(VYRAssProjectingMode mode) = 0;
};
using VYRIDrwAssociativePosition_var = VYRHandle<VYRIDrwAssociativePosition>;

// Angles are in degrees, from the direction of the reference.
struct VYRIDrwAssociativeOrientation : virtual VYRBaseUnknown {
  virtual VYRISpecObject_var GetReference() = 0;
  virtual HRESULT GetReferenceObject(VYRBaseUnknown_var& object) = 0;
  // True once the reference was deleted or could not be found again.
  virtual bool IsInvalid() = 0;
  virtual HRESULT SetReference(const VYRBaseUnknown_var& feature) = 0;
  // The point may be null.
  virtual HRESULT SetOrientationReference2D(const VYRBaseUnknown_var& element, int configuration,
                                            const VYRMathPoint2D* point) = 0;
  virtual HRESULT SetOrientationReference(const VYRBaseUnknown_var& element, int configuration,
                                          const VYRMathPoint* point) = 0;
  virtual HRESULT GetReferenceOrientable(VYRIDrwOrientable_var& orientable) = 0;
  virtual HRESULT CheckReference() = 0;

  virtual HRESULT ComputeOrientation() = 0;
  virtual HRESULT GetResultSegment2D(VYRMathPoint2D& start, VYRMathPoint2D& end) = 0;
  virtual HRESULT GetResultSegment3D(VYRMathPoint& start, VYRMathPoint& end) = 0;
  virtual HRESULT PreviewDirections2D(std::vector<VYRMathPoint2D>& points,
                                      std::vector<VYRMathDirection2D>& directions) = 0;
  virtual HRESULT PreviewDirections3D(std::vector<VYRMathPoint>& points, std::vector<VYRMathVector>& directions) = 0;

  // An origin or an angle that is not finite is ignored.
  virtual void SetAngleCriteria2D(const VYRMathPoint2D* point, const double* angle) = 0;
  virtual void SetAngleCriteria3D(const VYRMathPoint* point, const double* angle) = 0;
  // These criteria are stored only: a feature that has one is not recomputed.
  virtual HRESULT SetCriteria2() = 0;
  virtual HRESULT SetCriteria3() = 0;
  virtual HRESULT SetCriteria4() = 0;
  virtual HRESULT SetCriteria5() = 0;
  virtual HRESULT SetCriteriaFlag() = 0;
  virtual HRESULT ClearCriteriaFlag() = 0;
  virtual bool GetCriteriaFlag() = 0;

  virtual HRESULT GetModelVersion(int& version) = 0;
  virtual HRESULT SetModelVersion() = 0;
  virtual VYRAssProjectingMode GetProjectingMode() = 0;
  virtual HRESULT SetProjectingMode(VYRAssProjectingMode mode) = 0;
  virtual double GetProjectingDelta() = 0;
  // E_INVALIDARG unless finite.
  virtual HRESULT SetProjectingDelta(double delta) = 0;
};
using VYRIDrwAssociativeOrientation_var = VYRHandle<VYRIDrwAssociativeOrientation>;

// The host answers it for both associative features.
struct VYRIDrwAssociativeReference : virtual VYRBaseUnknown {
  virtual VYRISpecObject_var GetReferenceElement() = 0;
};
using VYRIDrwAssociativeReference_var = VYRHandle<VYRIDrwAssociativeReference>;

// A father of associative features that is only a part of something: a leader names its annotation.
struct VYRIDrwObjectToUpdate : virtual VYRBaseUnknown {
  // Null when there is none.
  virtual VYRISpecObject_var GetObjectToUpdate() = 0;
};
using VYRIDrwObjectToUpdate_var = VYRHandle<VYRIDrwObjectToUpdate>;

// A reference that calls its listeners itself, in place of a callback on its events.
struct VYRIDrwAssociativeObservable : virtual VYRBaseUnknown {
  virtual HRESULT AddAssociativeListener(const VYRBaseUnknown_var& listener) = 0;
  virtual HRESULT RemoveAssociativeListener(const VYRBaseUnknown_var& listener) = 0;
  virtual HRESULT NotifyAssociativeListeners() = 0;
};
using VYRIDrwAssociativeObservable_var = VYRHandle<VYRIDrwAssociativeObservable>;
