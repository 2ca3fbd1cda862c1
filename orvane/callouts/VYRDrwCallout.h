// The bases of the callout features. They keep no state: everything lies in the feature's attributes, and a setter does
// nothing where its attribute is missing.
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/features/VYRSpecObjectExt.h"
#include "orvane/callouts/TextPlacement.h"

// What every callout has: its operator, its texts and its visibility mode.
class VYRDrwCallout : public VYRSpecObjectExt, public virtual VYRIDrwCallout {
 public:
  void SetVisibilityMode(int mode) override;
  int GetVisibilityMode() override;
  VYRISpecObject_var GetFeatureDef() override;
  void SetFeatureDef(const VYRISpecObject_var& viewOperator) override;
  VYRISpecObject_var GetViewNameDef() override;
  // Null keeps the link, where the other setters clear theirs.
  void SetViewNameDef(const VYRISpecObject_var& viewName) override;
  VYRISpecObject_var GetText1() override;
  void SetText1(const VYRISpecObject_var& text) override;
  VYRISpecObject_var GetText2() override;
  void SetText2(const VYRISpecObject_var& text) override;

  HRESULT Remove(const VYRISpecObject_var& child, int mode) override;

 protected:
  // For a build that cannot place the texts: each is still built where it stands, since a text that was moved is drawn
  // again only by a build, and nothing but the callout's builds its texts.
  void RefreshTexts();
  // Leaves the text alone in a view whose scale is not positive.
  void PositionTextForSectionAndAuxiliary(const VYRIDrwText_var& text, const TextSite& site) const;

 private:
  void FollowProfileSketch(bool follow);
  void RebuildForDetailLayout(int oldMode, int mode);
};

// A callout whose profile has a line type and a thickness. Any value is stored.
class VYRDrwProfileCallout : public VYRDrwCallout, public virtual VYRIDrwProfileCallout {
 public:
  int GetProfileThickness() override;
  void SetProfileThickness(int thickness) override;
  int GetProfileLinetype() override;
  void SetProfileLinetype(int lineType) override;
};

class VYRDrwArrowCallout : public VYRDrwProfileCallout, public virtual VYRIDrwArrowCallout {
 public:
  VYRIDrwMarkupArrow_var GetStartArrow() override;
  VYRIDrwMarkupArrow_var GetEndArrow() override;
};

// The origin for an arrow that cannot tell.
inline VYRMathPoint2D GetHeadOf(VYRIDrwMarkupArrow& arrow) {
  VYRMathPoint2D head;
  arrow.GetHead(head.x, head.y);
  return head;
}

inline void SetHeadOf(VYRIDrwMarkupArrow& arrow, const VYRMathPoint2D& head) { arrow.SetHead(head.x, head.y); }
