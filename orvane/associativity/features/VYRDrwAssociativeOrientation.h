/*
 * Ties together a stored reference, the criteria that turn an annotation relative to it, and the
 * result last computed. SetOrientationReference and its 2D form are the usual way in: they check
 * and store the reference, subscribe to it and compute. Later rebuilds come back through Compute,
 * and the result segments are read from what was stored. Reference, angle, points and modes live
 * in the feature's attributes, while the object itself holds the subscription and the outcome of
 * the checks.
 */
#pragma once

#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/math/VYRMathPoint.h"
#include "orvane/associativity/features/PackedField.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"

// Keeps the direction of an annotation at an angle to its reference. It stores an origin, asks the reference's
// orientable for a point and a segment there, and stores those for the annotation to read.
class VYRDrwAssociativeOrientation final : public VYRDrwAssociativeObject, public VYRIDrwAssociativeOrientation {
 public:
  VYRDrwAssociativeOrientation();

  HRESULT Update(const VYRBaseUnknown_var& context = nullptr) override;

  // The const overload is VYRISpecObject's, and answers the start-up.
  using VYRSpecObjectExt::GetReference;
  VYRISpecObject_var GetReference() override { return GetStoredReference(); }
  // Unlike GetReference, this looks through a connector and answers the object found behind it at
  // the stored origin.
  HRESULT GetReferenceObject(VYRBaseUnknown_var& object) override;
  // Set when the reference is cleared or fails its check, and reset by a passed check or by a
  // computation that reaches the orientable.
  bool IsInvalid() override { return invalid_; }
  HRESULT SetReference(const VYRBaseUnknown_var& feature) override;
  HRESULT SetOrientationReference2D(const VYRBaseUnknown_var& element, int configuration,
                                    const VYRMathPoint2D* point) override;
  HRESULT SetOrientationReference(const VYRBaseUnknown_var& element, int configuration,
                                  const VYRMathPoint* point) override;
  HRESULT GetReferenceOrientable(VYRIDrwOrientable_var& orientable) override;
  HRESULT CheckReference() override;

  HRESULT ComputeOrientation() override;
  HRESULT GetResultSegment2D(VYRMathPoint2D& start, VYRMathPoint2D& end) override;
  HRESULT GetResultSegment3D(VYRMathPoint& start, VYRMathPoint& end) override;
  HRESULT PreviewDirections2D(std::vector<VYRMathPoint2D>& points,
                              std::vector<VYRMathDirection2D>& directions) override;
  HRESULT PreviewDirections3D(std::vector<VYRMathPoint>& points, std::vector<VYRMathVector>& directions) override;

  // No status comes back: with a value that is not finite, the stored criteria stay unchanged and
  // the caller is not told.
  void SetAngleCriteria2D(const VYRMathPoint2D* point, const double* angle) override;
  void SetAngleCriteria3D(const VYRMathPoint* point, const double* angle) override;
  // Stores the code and nothing else. ComputeOrientation then answers E_FAIL until one of the
  // SetAngleCriteria methods brings kAngle back.
  HRESULT SetCriteria2() override { return SetCriteriaCode(CriteriaCode::kSecond); }
  HRESULT SetCriteria3() override { return SetCriteriaCode(CriteriaCode::kThird); }
  HRESULT SetCriteria4() override { return SetCriteriaCode(CriteriaCode::kFourth); }
  HRESULT SetCriteria5() override { return SetCriteriaCode(CriteriaCode::kFifth); }
  HRESULT SetCriteriaFlag() override;
  HRESULT ClearCriteriaFlag() override;
  bool GetCriteriaFlag() override;
  HRESULT GetModelVersion(int& version) override;
  HRESULT SetModelVersion() override;
  VYRAssProjectingMode GetProjectingMode() override;
  HRESULT SetProjectingMode(VYRAssProjectingMode mode) override;
  double GetProjectingDelta() override;
  HRESULT SetProjectingDelta(double delta) override;

 private:
  // Only the first is computed.
  enum class CriteriaCode { kAngle = 1, kSecond = 2, kThird = 3, kFourth = 4, kFifth = 5 };

  VYRListValVYRISpecObject_var ListReferences() const override;
  int GetVersion() const override;
  // The status is dropped here; a caller that needs it must use ComputeOrientation.
  void Compute() override { ComputeOrientation(); }
  HRESULT SubscribeToReference() override;
  HRESULT UnsubscribeFromReference() override;
  void StopSubscriptions() override;
  int GetSubscriptionState() const override;

  VYRISpecObject_var GetStoredReference() const;
  HRESULT TakeReference(const VYRBaseUnknown_var& element, int configuration, const VYRMathPoint2D* point);
  // Drops a reference that fails its check.
  HRESULT RequireUsableReference();

  HRESULT Compute2D();
  HRESULT Compute3D();
  // Meant for a change of reference, when the stored segment no longer belongs to what is
  // followed.
  void ForgetResultSegment();

  CriteriaCode GetCriteriaCode() const;
  // The code is stored as its number, so the values of the enumerators must not change.
  HRESULT SetCriteriaCode(CriteriaCode code);
  int ReadCriteria(PackedField field) const;
  HRESULT WriteCriteria(PackedField field, int value);
  bool IsType3D() const;
  double GetAngle() const;
  int GetDirectionCode() const;
  void SetDirectionCode(int code);

  // Its change callback is also the mark by which SubscribeToReference knows that the reference is
  // already followed.
  ReferenceSubscription subscription_;
  // Once a check has passed, later references are not checked.
  bool referenceChecked_ = false;
};
