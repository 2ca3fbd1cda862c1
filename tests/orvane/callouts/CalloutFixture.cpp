/*
 * Shapes section, projection and detail operators, marks them with callouts in `view`, and reads
 * back where heads, labels and shafts end up. A test gets an operator from Section, Projection or
 * Detail, hands it to Mark or CreateCallout, and can then change the profile or the name through
 * the static helpers. The view that an operator shapes is its father, which is how the name is
 * reached from the operator alone.
 */
#include "tests/orvane/callouts/CalloutFixture.h"

#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/math/VYRMathTransformation2D.h"
#include "orvane/views/operators/OperatorLinks.h"

CalloutFixture::CalloutFixture() : VYRDrawingTest(u"ANSI") {
  for (const char* type : {kDetailCalloutStyle, kProjectionCalloutStyle, kSectionCalloutStyle}) {
    Styles()->RemoveStyles(type);
  }
}

// The chain goes into the sketch of a new view, so each operator takes two calls of AddView. An
// empty chain leaves the sketch bare, for Detail to put its circle in.
VYRISketch_var CalloutFixture::AddProfile(const Points& chain, bool closed) const {
  VYRISketch_var profile = AddView();
  if (!chain.empty()) VYRI2DWFFactory_var(profile)->CreateChain(chain, closed);
  return profile;
}

VYRISpecObject_var CalloutFixture::Section(const Points& line, const VYRMathVector& looking, const char* ident) const {
  const VYRIGenerSpec_var shaped = AddView();
  shaped->AddSection(AddProfile(line), false, 0, looking, view, 0, nullptr, nullptr);
  SetIdent(shaped->GetSectionFeature(), ident);
  return shaped->GetSectionFeature();
}

VYRISpecObject_var CalloutFixture::Projection() const {
  const VYRIGenerSpec_var shaped = AddView();
  shaped->AddProjection(AddProfile({{20, 30}, {20, 110}}), VYRMathI, view);
  SetIdent(shaped->GetProjectionFeature(), "P");
  return shaped->GetProjectionFeature();
}

VYRISpecObject_var CalloutFixture::Detail(const char* ident, const Points& polygon) const {
  const VYRIGenerSpec_var shaped = AddView();
  const VYRISketch_var profile = AddProfile(polygon, true);
  if (polygon.empty()) Circle({100, 50}, 10, profile);
  shaped->AddClipping(profile, view, false);
  SetIdent(shaped->GetDetailFeature(), ident);
  return shaped->GetDetailFeature();
}

VYRISpecObject_var CalloutFixture::CreateCallout(const VYRISpecObject_var& viewOperator, int flags) const {
  VYRISpecObject_var callout;
  // EXPECT and not ASSERT, since a fatal assertion of GoogleTest can only stand in a function that
  // returns void.
  EXPECT_EQ(factory->CreateCalloutForView(viewOperator, flags, callout), S_OK);
  return callout;
}

VYRISpecObject_var CalloutFixture::Mark(const VYRISpecObject_var& viewOperator, int flags) const {
  VYRISpecObject_var callout = CreateCallout(viewOperator, flags);
  view->AddCallout(callout);
  EXPECT_EQ(callout->Build(), S_OK);
  return callout;
}

VYRIDftStyle_var CalloutFixture::AddStyle(const char* type,
                                          const std::vector<std::pair<const char*, const char*>>& values) const {
  VYRIDftStyle_var style = Styles()->AddStyle("Own", type);
  for (const auto& [parameter, value] : values) style->SetString(parameter, kStyleOccurrence, value);
  return style;
}

void CalloutFixture::SetIdent(const VYRISpecObject_var& viewOperator, const char* ident) {
  const VYRIView_var shaped = viewOperator->GetFather();
  VYRICkeParm_var(shaped->GetViewName()->GetNamePart("Ident"))->Valuate(VYRUnicodeString(ident));
}

VYRISketch_var CalloutFixture::ProfileOf(const VYRIDrwCallout_var& callout) {
  return GetProfileOf(callout->GetFeatureDef());
}

void CalloutFixture::MoveProfile(const VYRIDrwCallout_var& callout, const VYRMathVector2D& shift) {
  const VYRISketch_var profile = ProfileOf(callout);
  // TransformGroup is given no curves, so the group has to be set to the profile's curves first.
  profile->SetGroup(profile->GetComponents(kIid<VYRI2DCurve>));
  profile->TransformGroup(VYRMathTransformation2D::Translation(shift));
}

Points CalloutFixture::Heads(const VYRIDrwArrowCallout_var& callout) {
  Points heads(2);
  callout->GetStartArrow()->GetHead(heads[0].x, heads[0].y);
  callout->GetEndArrow()->GetHead(heads[1].x, heads[1].y);
  return heads;
}

Points CalloutFixture::TextPositions(const VYRIDrwCallout_var& callout) {
  Points positions;
  // A text that the callout lacks is skipped, so with the first one gone the second is at index 0.
  for (const VYRIDrwAnnotation_var text : {callout->GetText1(), callout->GetText2()}) {
    if (text) positions.push_back(text->GetPosition());
  }
  return positions;
}

Points CalloutFixture::DrawnShaft(const VYRIDrwMarkupArrow_var& arrow) const {
  for (const DrawnItem& item : Shown(view)) {
    const auto* line = std::get_if<DrawnPolyline>(&item.shape);
    if (line != nullptr && line->points.size() == 2 && item.GetModel() == arrow) return line->points;
  }
  // Empty when the arrow has no two-point line on display, which fails a match against two points
  // instead of reading past the end.
  return {};
}
