#pragma once

#include "host/annotation/core/AnnotationBox.h"
#include "host/annotation/core/FollowingFeature.h"

class VYR2DCustomRep;

// The core of every annotation: where it stands, its box, and the build that makes it follow its references.
class VYRDrwAnnotationExt : public FollowingFeature,
                            public VYRIDrwAnnotation,
                            public VYRIDrwAnnotationComponent,
                            public VYRIDrwFrame {
 public:
  VYRDrwAnnotationExt();

  VYRMathPoint2D GetPosition() override;
  HRESULT SetPosition(const VYRMathPoint2D& position) override;
  VYRIDrwAssociativePosition_var GetAssociativePosition() override { return Ties().GetPosition(); }
  VYRIDrwAssociativeOrientation_var GetAssociativeOrientation() override { return Ties().GetOrientation(); }
  HRESULT AttachPosition(const VYRBaseUnknown_var& reference, const VYRAnnAttachment& attachment) override;
  HRESULT AttachOrientation(const VYRBaseUnknown_var& reference, VYRAssProjectingMode mode) override;

  double GetAngle() override;
  HRESULT SetAngle(double angle) override;
  bool IsAngleRelativeToView() override;
  void SetAngleRelativeToView(bool relative) override;
  bool IsMirrored() override;
  void SetMirrored(bool mirrored) override;
  HRESULT SetSize(double width, double height) override;
  VYRIDrwFrame_var GetFrame() override { return this; }
  int GetShapeCode() override;
  VYRAnnCorners GetBoxCorners() override { return GetBox().Corners(); }

  // In the coordinates of the view.
  AnnotationBox GetBox() { return LayOutBox(GetUnit()); }
  // The length in the view of one millimetre of the annotation.
  double GetUnit();

  // Draws all but the leaders.
  virtual void Draw(VYR2DCustomRep& rep);

 protected:
  void Recompute() override;
  VYRListValVYRISpecObject_var ListSources() const override { return {}; }
  int CountChangesOfParts() const override;

  // The characters that it shows.
  virtual VYRUnicodeString GetLabel() { return {}; }
  // Runs once the anchor is known and before the box is laid out.
  virtual void RecomputeContent() {}
  virtual void FollowAnchor(const VYRMathPoint2D& anchor);
  virtual void FollowDirection(const VYRMathVector2D& direction);
  // Where the position lies in the box, from its lower left corner.
  virtual VYRMathVector2D LocateAnchor(const AnnotationBox& box);

  AnnotationBox LayOutBox(double unit);
  VYRMathVector2D MeasureLabel(double unit);

 private:
  // What the stored angle has more than the angle in the view, in degrees.
  double GetAngleBias();
};
