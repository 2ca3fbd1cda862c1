// How callouts take their look from a style of the standard, and give it back to one.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/standard/VYRDftElementWithStyle.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/VYRDrwCallout.h"
#include "orvane/factories/styles/CalloutStyle.h"

namespace {

// Each entry pairs the text a style holds with the layout code of the callout, and the same table
// serves both directions: GetLayout when a style is applied, SetLayout when one is read back.
constexpr NamedCode kDetailLayouts[] = {
    {"Leader text", DetailLayout::kLeaderText},
    {"Arrowed circle", DetailLayout::kArrowedCircle},
    {"Circle", DetailLayout::kCircle},
};
// Existing standards have the spelling "ans".
constexpr NamedCode kSectionLayouts[] = {
    {"Lines and arrows", SectionLayout::kLinesAndArrows},
    {"Lines, corners and arrows", SectionLayout::kLinesAndArrows},
    {"Corners ans arrows", SectionLayout::kCornersAndArrows},
    {"Only one arrow", SectionLayout::kOneArrow},
};
// A separate table although the texts overlap with those of sections, because the codes belong to
// ProjectionLayout. Here each code has one text, while two section texts share kLinesAndArrows, so
// the code alone cannot tell which of those two was applied.
constexpr NamedCode kProjectionLayouts[] = {
    {"Lines, corners and arrows", ProjectionLayout::kLinesAndArrows},
    {"All corners", ProjectionLayout::kAllCorners},
    {"Corners ans arrows", ProjectionLayout::kCornersAndArrows},
    {"Only one arrow", ProjectionLayout::kOneArrow},
};

// The callers dereference each entry without a test, so they count on a list without null handles.
VYRList<VYRIDrwMarkupArrow_var> ListArrows(VYRIDrwArrowCallout& callout) {
  return VYRQueryAll<VYRIDrwMarkupArrow>(std::array{callout.GetStartArrow(), callout.GetEndArrow()});
}

// The public methods refuse a null style, wrap the handle in a CalloutStyle and pass it to one of
// two virtual methods: ApplyCalloutStyle carries values from the style to the callout,
// ReadCalloutStyle from the callout to the style. Mode and context play no part, and S_OK does not
// report on the single setters.
class CalloutStyleHook : public VYRDftElementWithStyle {
 public:
  HRESULT ApplyStyle(const VYRIDftStyle_var& style, DftStyleApplyMode, DftStyleApplyContext) override {
    if (!style) return E_INVALIDARG;
    ApplyCalloutStyle(CalloutStyle(style));
    return S_OK;
  }

  // A callout without its start arrow raises the null-handle error.
  HRESULT GetStyleValues(const VYRIDftStyle_var& style, DftStyleApplyMode, DftStyleApplyContext) override {
    if (!style) return E_INVALIDARG;
    ReadCalloutStyle(CalloutStyle(style));
    return S_OK;
  }

  HRESULT GetStyleObjectTypes(std::vector<VYRUnicodeString>& types) override {
    // Assignment drops whatever the caller's vector held, so the result is exactly one type.
    types = {styleType_};
    return S_OK;
  }

 protected:
  explicit CalloutStyleHook(const char* styleType) : styleType_(styleType) {}

  virtual void ApplyCalloutStyle(const CalloutStyle& style) = 0;
  virtual void ReadCalloutStyle(const CalloutStyle& style) = 0;

 private:
  // Only the pointer is kept, so the text must outlive the hook.
  const char* styleType_;
};

class VYRDrwDetailCalloutStyle final : public CalloutStyleHook {
 public:
  VYRDrwDetailCalloutStyle() : CalloutStyleHook(kDetailCalloutStyle) {}

 protected:
  void ApplyCalloutStyle(const CalloutStyle& style) override {
    const VYRIDrwDetailCallout_var callout(this);
    // The visibility mode is written in any case, unlike the line type and thickness below, which
    // keep the callout's value when the style gives none.
    callout->SetVisibilityMode(style.GetLayout(kDetailLayouts));
    if (const auto lineType = style.GetInteger(kLineType)) callout->SetProfileLinetype(*lineType);
    if (const auto thickness = style.GetInteger(kThickness)) callout->SetProfileThickness(*thickness);
    style.ApplyColor(callout);
    for (const VYRIDrwMarkupArrow_var& arrow : ListArrows(*callout)) style.ApplyArrowHead(*arrow);
    style.ApplyText(callout->GetText1());

    const VYRIDrwLeader_var leader = FindFirstLeader(callout->GetText1());
    // The symbol sits on the leader of the first text, so it is set only if the style gives one
    // and that text has a leader.
    if (const auto symbol = style.GetHeadSymbol(); symbol && leader) leader->SetHeadSymbol(*symbol);
  }

  void ReadCalloutStyle(const CalloutStyle& style) override {
    const VYRIDrwDetailCallout_var callout(this);
    style.SetLayout(kDetailLayouts, {callout->GetVisibilityMode()});
    style.SetInteger(kLineType, callout->GetProfileLinetype());
    style.SetInteger(kThickness, callout->GetProfileThickness());
    style.TakeColor(callout);
    // ApplyCalloutStyle gives both arrows the same head, but only the start arrow is read back. If
    // the two differ, the look of the end arrow does not reach the style.
    style.TakeArrowHead(*callout->GetStartArrow());
    style.TakeText(callout->GetText1());
    if (const VYRIDrwLeader_var leader = FindFirstLeader(callout->GetText1())) {
      style.SetHeadSymbol(leader->GetHeadSymbol());
    }
  }

 private:
  static constexpr const char* kLineType = "LineType";
  static constexpr const char* kThickness = "Thickness";

  // Leaders are counted from 1 here. The result is a null handle if the text has no leader
  // interface or the call fills in nothing, so both callers test it.
  static VYRIDrwLeader_var FindFirstLeader(const VYRIDftElementWithLeader_var& label) {
    VYRIDrwLeader_var leader;
    if (label) label->GetLeader(1, leader);
    return leader;
  }
};

// The one body of the hooks of section and projection callouts.
class LineCalloutStyleHook : public CalloutStyleHook {
 protected:
  // The span only refers to the table. The tables passed here are constants of namespace scope and
  // so outlive each hook.
  LineCalloutStyleHook(const char* styleType, std::span<const NamedCode> layouts)
      : CalloutStyleHook(styleType), layouts_(layouts) {}

  // Called for both arrows with a length from the style. Sections override it because a new length
  // can also require a new head position.
  virtual void ResizeArrow(VYRIDrwMarkupArrow& arrow, double length) { arrow.SetLength(length); }

  void ApplyCalloutStyle(const CalloutStyle& style) override {
    const VYRIDrwLineCallout_var callout(this);
    // Only the text "No" sets the flag. A missing parameter or other text compares unequal and
    // counts like "Yes".
    const bool isSizedOnPaper = style.GetString(kScaleDependence) == VYRUnicodeString("No");
    // Layout and paper flag share one value that is written whole: "Only one arrow" with "No"
    // gives kOneArrow | kSizedOnPaper, while with "Yes" the flag is cleared even if the callout
    // had it before.
    callout->SetVisibilityMode(style.GetLayout(layouts_) | (isSizedOnPaper ? CalloutMode::kSizedOnPaper : 0));
    // This must come before the arrow loop. ApplyLines sets the attachment, and the section's
    // ResizeArrow asks the callout for it to decide whether the head moves.
    ApplyLines(style, *callout);
    style.ApplyColor(callout);
    for (const VYRIDrwMarkupArrow_var& arrow : ListArrows(*callout)) {
      if (const auto length = style.GetDouble(kArrowLength)) ResizeArrow(*arrow, *length);
      if (const auto thickness = style.GetInteger(kArrowThickness)) arrow->SetArrowThickness(*thickness);
      style.ApplyArrowHead(*arrow);
    }
    style.ApplyText(callout->GetText1());
    style.ApplyText(callout->GetText2());
  }

  void ReadCalloutStyle(const CalloutStyle& style) override {
    const VYRIDrwLineCallout_var callout(this);
    // Undoes the combination made on applying: the layout goes back as a text of the table, and
    // the flag separately as "No" or "Yes".
    const CalloutMode mode{callout->GetVisibilityMode()};
    style.SetLayout(layouts_, mode);
    style.SetString(kScaleDependence, mode.IsSizedOnPaper() ? "No" : "Yes");
    TakeLines(style, *callout);
    style.TakeColor(callout);
    // One arrow and one text stand for both, since a style has a single set of values for them.
    // Differences in the end arrow or the second text are not kept.
    const VYRIDrwMarkupArrow_var arrow = callout->GetStartArrow();
    style.SetDouble(kArrowLength, arrow->GetLength());
    style.SetInteger(kArrowThickness, arrow->GetArrowThickness());
    style.TakeArrowHead(*arrow);
    style.TakeText(callout->GetText1());
  }

 private:
  static constexpr const char* kScaleDependence = "ViewScaleDependant";
  static constexpr const char* kLineType = "Profile.LineType";
  static constexpr const char* kThickness = "Profile.Thickness";
  static constexpr const char* kCornerLength = "Corners.Length";
  static constexpr const char* kCornerThickness = "Corners.Thickness";
  static constexpr const char* kAttachment = "Attachment";
  static constexpr const char* kArrowPosition = "Arrows.Position";
  static constexpr const char* kArrowLength = "Arrows.Length";
  static constexpr const char* kArrowThickness = "Arrows.Thickness";

  static void ApplyLines(const CalloutStyle& style, VYRIDrwLineCallout& callout) {
    if (const auto lineType = style.GetInteger(kLineType)) callout.SetProfileLinetype(*lineType);
    if (const auto thickness = style.GetInteger(kThickness)) callout.SetProfileThickness(*thickness);
    if (const auto length = style.GetDouble(kCornerLength)) callout.SetCornerLength(*length);
    if (const auto thickness = style.GetInteger(kCornerThickness)) callout.SetCornerThickness(*thickness);
    // The flag is true for attachment by the head. Only "Tail" makes it false, so other texts
    // count as "Head", and a missing parameter leaves the callout as it is.
    if (const auto attachment = style.GetString(kAttachment)) callout.SetArrowsAttachement(*attachment != "Tail");
    if (const auto position = style.GetInteger(kArrowPosition)) callout.SetArrowPosition(*position);
  }

  // The counterpart of ApplyLines with the same parameter names. It writes all six without
  // condition, so a style filled here overrides each of them when it is applied later.
  static void TakeLines(const CalloutStyle& style, VYRIDrwLineCallout& callout) {
    style.SetInteger(kLineType, callout.GetProfileLinetype());
    style.SetInteger(kThickness, callout.GetProfileThickness());
    style.SetDouble(kCornerLength, callout.GetCornerLength());
    style.SetInteger(kCornerThickness, callout.GetCornerThickness());
    style.SetString(kAttachment, callout.GetArrowsAttachement() ? "Head" : "Tail");
    style.SetInteger(kArrowPosition, callout.GetArrowPosition());
  }

  std::span<const NamedCode> layouts_;
};

class VYRDrwProjectionCalloutStyle final : public LineCalloutStyleHook {
 public:
  VYRDrwProjectionCalloutStyle() : LineCalloutStyleHook(kProjectionCalloutStyle, kProjectionLayouts) {}
};

class VYRDrwSectionCalloutStyle final : public LineCalloutStyleHook {
 public:
  VYRDrwSectionCalloutStyle() : LineCalloutStyleHook(kSectionCalloutStyle, kSectionLayouts) {}

 protected:
  // An arrow that is attached by its tail keeps the tail on the cutting line.
  void ResizeArrow(VYRIDrwMarkupArrow& arrow, double length) override {
    // The old length must be read before SetLength replaces it. From 10 to 15 the growth is 5, so
    // an arrow at angle 0 has its head moved 5 along x; a shorter length gives a negative growth
    // and pulls the head back.
    const double growth = length - arrow.GetLength();
    arrow.SetLength(length);
    // With attachment by the head, the new length is all that changes.
    if (VYRIDrwLineCallout_var(this)->GetArrowsAttachement()) return;
    SetHeadOf(arrow, GetHeadOf(arrow) + VYRMathVector2D::FromDegrees(arrow.GetAngle()) * growth);
  }
};

template <class Hook>
using HookRegistration = VYRRegistration<Hook, VYRIDftElementWithStyle>;

// Constructing these three constants registers the hooks, one for each callout type. Nothing else
// refers to them by name.
const HookRegistration<VYRDrwDetailCalloutStyle> details{VYRClassKind::kCodeExtension, DfDrwDetailCallout};
const HookRegistration<VYRDrwProjectionCalloutStyle> projections{VYRClassKind::kCodeExtension, DfDrwProjectionCallout};
const HookRegistration<VYRDrwSectionCalloutStyle> sections{VYRClassKind::kCodeExtension, DfDrwSectionCallout};

}  // namespace
