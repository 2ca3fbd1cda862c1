// The build of section and projection callouts.
#include "host/annotation/VYRDrwTextFactory.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "orvane/callouts/CalloutContext.h"
#include "orvane/callouts/CalloutTexts.h"
#include "orvane/callouts/VYRDrwLineCallout.h"

// One end of the profile, in view coordinates.
struct VYRDrwLineCallout::End {
  double GetArrowAngle() const { return -arrowDirection.AngleTo(VYRMathI2D); }

  bool isStart;
  VYRMathPoint2D point;
  VYRMathPoint2D neighbour;
  VYRMathVector2D arrowDirection;
};

// What one build reads before it places the first end.
struct VYRDrwLineCallout::Pass {
  VYRIView_var view;
  VYRIViewName_var shapedViewName;
  bool byHead;
  double scale;
};

namespace {

constexpr double kNewTextFontSize = 3.5;
constexpr int kNewTextLayoutOption = 1;

// At a right angle to the last piece, on the side to which the view looks from the first; on the left when it looks
// along that piece.
VYRMathVector2D GetEndArrowDirection(std::span<const VYRMathPoint2D> points, const VYRMathVector2D& viewingDirection) {
  const VYRMathVector2D left = (points.back() - points[points.size() - 2]).Normalized().Perpendicular();
  return (points[1] - points[0]).Normalized().Cross(viewingDirection) < 0 ? -left : left;
}

template <class Text>
void CarryAlong(Text& text, const ArrowMove& move) {
  text.SetPosition(ComputeCalloutGeometry(move, text.GetPosition()));
  text.RefreshGeometry();
}

// Answers whether there was a placeholder to replace.
bool LinkPlaceholder(const VYRISpecObject_var& text, const VYRIDrwSubString_var& string, const VYRICkeParm_var& ident) {
  if (!string || !ident || string->GetString() != kIdentPlaceholder) return false;
  string->SetString("<" + ident->GetLinkName() + ">");
  text->Build();
  return true;
}

VYRIDrwText_var CreateIdentText(const VYRIView_var& view, const VYRISpecObject_var& ident) {
  const VYRIDrwText_var text = VYRDrwTextFactory::CreateIsolatedText(view);
  if (!text) return nullptr;
  text->SetPosition(VYRMathO2D);
  text->LinkParameter(1, ident);
  text->SetAnchorPoint(TextAnchorPoint::kLowerLeft);
  const VYRIDrwTextProperties_var properties(text);
  properties->SetLayoutOption(kNewTextLayoutOption);
  properties->SetFontSize(kNewTextFontSize);
  return text;
}

}  // namespace

HRESULT VYRDrwLineCallout::Build() {
  const Profile profile = ReadProfile();
  const VYRIView_var view = GetFather();
  if (profile.points.size() < 2 || !view.Answers<VYRIGenerSpec>()) return S_OK;

  const std::vector<VYRMathPoint2D> points = ProjectIntoView(profile.points, view);
  const VYRMathVector2D viewing = VYRDrwCoordConverter(view).SpaceToView(profile.viewingDirection).Normalized();
  Pass pass{.view = view,
            .shapedViewName = FindShapedViewName(GetFeatureDef()),
            .byHead = GetArrowsAttachement(),
            .scale = rules_.newTextAllowsForScale ? GetNonZeroMakeUpScale(view) : 1};
  BuildEnd({true, points.front(), points[1], viewing}, pass);
  BuildEnd({false, points.back(), points[points.size() - 2], GetEndArrowDirection(points, viewing)}, pass);
  VYRDfsVisuEventsToolbox::DispatchModify(this);
  return S_OK;
}

void VYRDrwLineCallout::BuildEnd(const End& end, Pass& pass) {
  const VYRIDrwMarkupArrow_var arrow = end.isStart ? GetStartArrow() : GetEndArrow();
  if (!arrow) return;
  const ArrowMove move = PlaceArrow(*arrow, end, pass.byHead);
  if (rules_.textsNeedViewName && !pass.shapedViewName) return;

  const VYRISpecObject_var text = end.isStart ? GetText1() : GetText2();
  if (text.Answers<VYRIDrwText>() || text.Answers<VYRIDrwSimpleText>()) {
    MoveText(text, move, FindIdent(pass.shapedViewName));
  } else {
    CreateText(*arrow, end, pass);
  }
}

ArrowMove VYRDrwLineCallout::PlaceArrow(VYRIDrwMarkupArrow& arrow, const End& end, bool byHead) {
  const double reach = byHead ? 0 : arrow.GetLength();
  const auto headAt = [&](double angle) { return end.point + VYRMathVector2D::FromDegrees(angle) * reach; };
  const VYRMathPoint2D oldHead = GetHeadOf(arrow);
  const double oldAngle = arrow.GetAngle();
  const double newAngle = end.GetArrowAngle();
  // Measured between two heads, the shift of an end that stayed is exactly zero, and no build lets a text creep.
  const ArrowMove move{oldHead, oldAngle, headAt(newAngle), newAngle, headAt(oldAngle) - oldHead};

  SetHeadOf(arrow, move.newHead);
  arrow.SetAngle(newAngle);
  VYRDfsVisuEventsToolbox::Connect(this, &arrow);
  VYRDfsVisuEventsToolbox::DispatchModify(&arrow);
  return move;
}

void VYRDrwLineCallout::MoveText(const VYRISpecObject_var& text, const ArrowMove& move,
                                 const VYRISpecObject_var& ident) {
  if (const VYRIDrwText_var richText = text) {
    CarryAlong(*richText, move);
    if (LinkPlaceholder(text, text, ident)) VYRDrwTextFactory::SendEvent(text, TextEvent::kModified);
  }
  if (const VYRIDrwSimpleText_var simpleText = text) {
    CarryAlong(*simpleText, move);
    if (!LinkPlaceholder(text, simpleText->GetStringHolder(1), ident)) return;
    VYRDfsVisuEventsToolbox::Announce(text, this);
  }
}

void VYRDrwLineCallout::CreateText(VYRIDrwMarkupArrow& arrow, const End& end, Pass& pass) {
  const VYRIDrwText_var text = CreateIdentText(pass.view, FindIdent(pass.shapedViewName));
  if (!text) return;
  // This holds for the second text too, even if the style below changes the mode.
  if (!CalloutMode{GetVisibilityMode()}.IsSizedOnPaper()) pass.scale = 1;
  PositionTextForSectionAndAuxiliary(text, FindTextSite(arrow, end, pass));
  end.isStart ? SetText1(text) : SetText2(text);

  VYRDftStandardToolbox::ApplyStyle(this, rules_.styleType);
  text->RefreshGeometry();
  VYRDrwTextFactory::SendEvent(text, TextEvent::kCreated);
  // The style reaches the other text too, of either kind, whose frame and font it may change: that one is drawn again.
  const VYRISpecObject_var other = end.isStart ? GetText2() : GetText1();
  if (other.Answers<VYRIDrwText>()) {
    VYRDrwTextFactory::SendEvent(other, TextEvent::kModified);
  } else if (other.Answers<VYRIDrwSimpleText>()) {
    VYRDfsVisuEventsToolbox::DispatchModify(other);
  }
}

TextSite VYRDrwLineCallout::FindTextSite(VYRIDrwMarkupArrow& arrow, const End& end, const Pass& pass) {
  // The text leans along the profile, or beyond its end where the profile runs downwards from there.
  const VYRMathPoint2D beyondEnd = end.point + (end.point - end.neighbour).Normalized() * (GetCornerLength() / 2);
  const VYRMathPoint2D reference = end.point.y <= end.neighbour.y ? end.neighbour : beyondEnd;

  const VYRMathPoint2D head = GetHeadOf(arrow);
  const VYRMathPoint2D tail =
      head - VYRMathVector2D::FromDegrees(end.GetArrowAngle()) * (arrow.GetLength() / pass.scale);
  const bool byHead = rules_.newTextRereadsAttachment ? GetArrowsAttachement() : pass.byHead;
  return byHead ? TextSite{head, tail, reference} : TextSite{tail, head, reference};
}
