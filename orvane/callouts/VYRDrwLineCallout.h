#pragma once

#include <vector>

#include "host/math/VYRMathPoint.h"
#include "orvane/callouts/VYRDrwCallout.h"

// Where the callouts of sections and of auxiliary views differ.
struct LineCalloutRules {
  const char* styleType;
  // A stored corner length below this one is replaced by a small default.
  double shortestCorner;
  bool storesCornerLinetype;
  // Without a name on the shaped view, the texts are neither created nor moved.
  bool textsNeedViewName;
  // A new text stands by the arrow as it is drawn, which is shorter in an enlarged view.
  bool newTextAllowsForScale;
  // The style that comes with the first new text may change the attachment before the second one is placed.
  bool newTextRereadsAttachment;
};

// The one body of those two callouts: an arrow at each end of a line, and the ident of the shaped view beside each.
// VYRDrwLineCalloutBuild.cpp has the build.
class VYRDrwLineCallout : public VYRDrwArrowCallout, public virtual VYRIDrwLineCallout {
 public:
  // The setters ignore a value outside its range.
  void SetProfileThickness(int thickness) override;
  void SetProfileLinetype(int lineType) override;
  int GetCornerThickness() override;
  void SetCornerThickness(int thickness) override;
  int GetCornerLinetype() override;
  void SetCornerLinetype(int lineType) override;
  double GetCornerLength() override;
  void SetCornerLength(double length) override;
  bool GetArrowsAttachement() override;
  // Slides each arrow along itself by its length, and takes its text to the other side of the line with it.
  void SetArrowsAttachement(bool byHead) override;
  int GetArrowPosition() override;
  void SetArrowPosition(int position) override;

  // Puts the arrows on the ends of the profile, carries their texts along and creates the missing ones.
  HRESULT Build() override;

 protected:
  struct Profile {
    std::vector<VYRMathPoint> points;
    VYRMathVector viewingDirection = VYRMathI;
  };

  explicit VYRDrwLineCallout(const LineCalloutRules& rules) : rules_(rules) {}

  // Without points when the operator is of another kind or has no usable line.
  virtual Profile ReadProfile() = 0;

 private:
  struct End;
  struct Pass;

  void BuildEnd(const End& end, Pass& pass);
  ArrowMove PlaceArrow(VYRIDrwMarkupArrow& arrow, const End& end, bool byHead);
  void MoveText(const VYRISpecObject_var& text, const ArrowMove& move, const VYRISpecObject_var& ident);
  void CreateText(VYRIDrwMarkupArrow& arrow, const End& end, Pass& pass);
  TextSite FindTextSite(VYRIDrwMarkupArrow& arrow, const End& end, const Pass& pass);

  const LineCalloutRules& rules_;
};
