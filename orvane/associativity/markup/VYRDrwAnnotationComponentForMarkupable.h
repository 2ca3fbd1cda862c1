#pragma once

#include "host/annotation/interfaces/VYRDrwMarkupableExt.h"
#include "orvane/associativity/markup/AnnotationOutline.h"

// Anchors an annotation on the box of another. The reference data take one of three forms:
//
//   side       one coordinate of the local point is exactly 0 or 1 and names a side, the other is the parameter along
//              it; the offset is the distance from that side
//   corner     for the absolute behaviour: the offset numbers a corner, clockwise from the lower left and from 0, and
//              the local point is the anchor seen from there in the axes of the box
//   hot point  the local point is (rank from 1, 0)
class VYRDrwAnnotationComponentForMarkupable : public VYRDrwMarkupableExt {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, bool keepWithinLimits,
                            int version) override;
  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) override;

 protected:
  // What each model version does. `forReference` is set when reference data are made.
  virtual bool MustOrderCorners(int version, bool forReference) const;
  virtual double GetSpanTolerance(int version) const;
  virtual bool UsesSignedSideOffset(int version) const;

 private:
  AnnotationOutline ReadBox(int version, bool forReference) const;
  // The factor from a distance in the view to the stored offset.
  double GetOffsetScale(int version) const;
  HRESULT SnapToHotPoint(const VYRMathPoint2D& viewPoint, int version, VYRMathPoint2D& localPoint, double& offset);
  HRESULT FindHotPoint(double rank, int version, VYRMathPoint2D& viewPoint);
};
