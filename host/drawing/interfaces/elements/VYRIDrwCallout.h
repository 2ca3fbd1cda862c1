#pragma once

// Callouts mark an operator in the view where it was drawn. That view owns them; they own their texts and arrows.

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The public face of a callout.
struct VYRIDrwCalloutAccess : virtual VYRBaseUnknown {};
using VYRIDrwCalloutAccess_var = VYRHandle<VYRIDrwCalloutAccess>;

// An arrow of a callout. Angles are in degrees.
struct VYRIDrwMarkupArrow : virtual VYRBaseUnknown {
  virtual void GetHead(double& x, double& y) = 0;
  virtual void SetHead(double x, double y) = 0;
  // The direction from the tail to the head.
  virtual double GetAngle() = 0;
  virtual void SetAngle(double angle) = 0;
  virtual double GetLength() = 0;
  virtual void SetLength(double length) = 0;

  // The head symbol.
  virtual int GetArrowStyle() = 0;
  virtual void SetArrowStyle(int style) = 0;
  virtual double GetArrowLength() = 0;
  virtual void SetArrowLength(double length) = 0;
  virtual double GetArrowAngle() = 0;
  virtual void SetArrowAngle(double angle) = 0;
  virtual int GetArrowThickness() = 0;
  virtual void SetArrowThickness(int thickness) = 0;
};
using VYRIDrwMarkupArrow_var = VYRHandle<VYRIDrwMarkupArrow>;

// The types of the styles that a standard has for callouts.
inline constexpr const char* kDetailCalloutStyle = "DetailCallout";
inline constexpr const char* kProjectionCalloutStyle = "ProjectionCallout";
inline constexpr const char* kSectionCalloutStyle = "SectionCallout";

// The layouts of each kind of callout.
struct DetailLayout {
  static constexpr int kLeaderText = 1;
  static constexpr int kArrowedCircle = 2;
  static constexpr int kCircle = 3;
};
struct SectionLayout {
  static constexpr int kLinesAndArrows = 1;
  static constexpr int kCornersAndArrows = 2;
  static constexpr int kOneArrow = 3;
};
struct ProjectionLayout {
  static constexpr int kLinesAndArrows = 1;
  static constexpr int kAllCorners = 2;
  static constexpr int kCornersAndArrows = 3;
  static constexpr int kOneArrow = 4;
};

// The visibility mode of a callout, unpacked.
struct CalloutMode {
  // Added to a layout, it has the arrows keep their size on paper whatever the scale of the view.
  static constexpr int kSizedOnPaper = 0x10;

  constexpr int GetLayout() const { return word & 0xFF0F; }
  // Any of four bits says so, and a negative mode is no exception.
  constexpr bool IsSizedOnPaper() const { return (word & 0xF0) != 0; }
  // The callout gives way to its profile sketch, and listens to it.
  constexpr bool IsHidden() const { return word < 0; }
  // A new callout has no layout yet.
  constexpr bool HasLayout() const { return word > 0; }

  int word = 0;
};

struct VYRIDrwCallout : virtual VYRBaseUnknown {
  // See CalloutMode.
  virtual void SetVisibilityMode(int mode) = 0;
  virtual int GetVisibilityMode() = 0;
  // The operator that the callout stands for.
  virtual VYRISpecObject_var GetFeatureDef() = 0;
  virtual void SetFeatureDef(const VYRISpecObject_var& viewOperator) = 0;
  virtual VYRISpecObject_var GetViewNameDef() = 0;
  virtual void SetViewNameDef(const VYRISpecObject_var& viewName) = 0;
  virtual VYRISpecObject_var GetText1() = 0;
  virtual void SetText1(const VYRISpecObject_var& text) = 0;
  virtual VYRISpecObject_var GetText2() = 0;
  virtual void SetText2(const VYRISpecObject_var& text) = 0;
};
using VYRIDrwCallout_var = VYRHandle<VYRIDrwCallout>;

// What every callout stores about the lines of its profile.
struct VYRIDrwProfileCallout : virtual VYRIDrwCallout {
  virtual int GetProfileThickness() = 0;
  virtual void SetProfileThickness(int thickness) = 0;
  virtual int GetProfileLinetype() = 0;
  virtual void SetProfileLinetype(int lineType) = 0;
};
using VYRIDrwProfileCallout_var = VYRHandle<VYRIDrwProfileCallout>;

struct VYRIDrwBreakViewCallout : virtual VYRIDrwProfileCallout {};
using VYRIDrwBreakViewCallout_var = VYRHandle<VYRIDrwBreakViewCallout>;

// Every callout but that of a broken view has two arrows.
struct VYRIDrwArrowCallout : virtual VYRIDrwProfileCallout {
  virtual VYRIDrwMarkupArrow_var GetStartArrow() = 0;
  virtual VYRIDrwMarkupArrow_var GetEndArrow() = 0;
};
using VYRIDrwArrowCallout_var = VYRHandle<VYRIDrwArrowCallout>;

struct VYRIDrwDetailCallout : virtual VYRIDrwArrowCallout {
  // The curve whose chord, taken as an unbounded line, passes nearest. Null without a profile.
  virtual VYRISpecObject_var GetNearestProfileCurve(const VYRMathPoint2D& point) = 0;
  // Has the next build place the label anew.
  virtual void RequestFirstPlacement() = 0;
  // With a null point the callout chooses where the leader ends.
  virtual void CreateDetailCalloutLeader(const VYRMathPoint2D* point) = 0;
};
using VYRIDrwDetailCallout_var = VYRHandle<VYRIDrwDetailCallout>;

// What section and projection callouts share: a line with corners, and an arrow at each end.
struct VYRIDrwLineCallout : virtual VYRIDrwArrowCallout {
  virtual int GetCornerThickness() = 0;
  virtual void SetCornerThickness(int thickness) = 0;
  virtual int GetCornerLinetype() = 0;
  virtual void SetCornerLinetype(int lineType) = 0;
  virtual double GetCornerLength() = 0;
  virtual void SetCornerLength(double length) = 0;
  // True when the arrows touch the profile with their heads, false when with their tails.
  virtual bool GetArrowsAttachement() = 0;
  virtual void SetArrowsAttachement(bool byHead) = 0;
  // From 0 to 100.
  virtual int GetArrowPosition() = 0;
  virtual void SetArrowPosition(int position) = 0;
};
using VYRIDrwLineCallout_var = VYRHandle<VYRIDrwLineCallout>;

struct VYRIDrwSectionCallout : virtual VYRIDrwLineCallout {};
using VYRIDrwSectionCallout_var = VYRHandle<VYRIDrwSectionCallout>;

struct VYRIDrwProjectionCallout : virtual VYRIDrwLineCallout {};
using VYRIDrwProjectionCallout_var = VYRHandle<VYRIDrwProjectionCallout>;
