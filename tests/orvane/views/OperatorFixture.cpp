/*
 * Builds the operators that the view tests need, and reads back their profiles, callouts and
 * constraints. Each operator goes through the public calls of `spec`. The functions that return a
 * new operator take it from the end of a list, so they rely on it being appended last. The file
 * also registers a callout type of its own, which AddCallout instantiates by name and CountBuilds
 * looks into.
 */
#include "tests/orvane/views/OperatorFixture.h"

#include "host/features/VYRCatalog.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/system/VYRRegistration.h"

namespace {

// Only Build and the FeatureDef link do something. The other functions are there because the
// interfaces ask for them, and answer with null, zero or nothing.
class CountingCallout : public VYRSpecObjectExt, public VYRIDrwCallout, public VYRIDrwCalloutAccess {
 public:
  HRESULT Build() override {
    ++builds;
    return S_OK;
  }

  // The link is an attribute of the feature, not a member of this class, so it is found by
  // anything that reads the attributes of the callout.
  VYRISpecObject_var GetFeatureDef() override { return Attributes().GetSpecObject("FeatureDef"); }
  void SetFeatureDef(const VYRISpecObject_var& viewOperator) override {
    Attributes().SetSpecObject("FeatureDef", viewOperator);
  }

  void SetVisibilityMode(int) override {}
  int GetVisibilityMode() override { return 0; }
  VYRISpecObject_var GetViewNameDef() override { return nullptr; }
  void SetViewNameDef(const VYRISpecObject_var&) override {}
  VYRISpecObject_var GetText1() override { return nullptr; }
  void SetText1(const VYRISpecObject_var&) override {}
  VYRISpecObject_var GetText2() override { return nullptr; }
  void SetText2(const VYRISpecObject_var&) override {}

  // Kept in the extension object. CountBuilds reaches it by turning the interface handle into one
  // of this class.
  int builds = 0;
};

// Gathers the three results that a section gives in a single call, so that PointsOf and
// DirectionOf can each return one of them.
struct SectionProfile {
  std::vector<VYRMathPoint> points;
  bool unfold = false;
  VYRMathVector direction;
};

SectionProfile ReadProfile(const VYRISection_var& section) {
  SectionProfile profile;
  section->GetProfilePoints(profile.points, profile.unfold, profile.direction);
  return profile;
}

// Declares the type and the link that the class above reads. The name must be the same here, in
// the registration and in AddCallout. The declaration stands before the registration, and objects
// of one file are initialised in that order.
const VYRTypeDeclaration kType{{}, "CountingCallout", {}, {VYRAttrDeclaration::Link("FeatureDef")}};
const VYRRegistration<CountingCallout, VYRISpecObject, VYRIDrwCallout, VYRIDrwCalloutAccess> registration{
    VYRClassKind::kDataExtension, "CountingCallout"};

}  // namespace

VYRISketch_var OperatorFixture::Profile(const Corners& chain, bool closed) const {
  // The new view serves as the sketch. With the default empty chain the caller draws its own
  // geometry into it.
  VYRISketch_var profile = AddView();
  VYRI2DWFFactory_var(profile)->CreateChain(chain, closed);
  return profile;
}

VYRISketch_var OperatorFixture::CircleProfile(const VYRMathPoint2D& center, double radius) const {
  VYRISketch_var profile = Profile();
  Circle(center, radius, profile);
  return profile;
}

VYRISketch_var OperatorFixture::SketchIn(const VYRIPrtPart_var& part, const Corners& chain,
                                         const VYRMathPoint& origin) {
  VYRISketch_var sketch = VYRCreateSketch(VYRISpecObject_var(part)->GetFeatContainer());
  // The chain is given in the coordinates of the sketch, so `origin` decides where it lies in
  // space.
  sketch->SetAxisData(origin, VYRMathI, VYRMathJ);
  VYRI2DWFFactory_var(sketch)->CreateChain(chain, false);
  return sketch;
}

VYRI2DCurve_var OperatorFixture::ImportLine(const VYRISketch_var& sketch, const VYRMathPoint2D& start,
                                            const VYRMathPoint2D& end) {
  return VYRI2DWFFactory_var(sketch)->CreateImportedCurve(VYRCurve2D::Line(start, end), nullptr);
}

VYRISection_var OperatorFixture::AddSection(const VYRISketch_var& profile, const VYRMathVector& direction, bool unfold,
                                            int mode) const {
  // The operator starts with `parent` as its callout view. The last item of the list is the
  // section just added.
  EXPECT_EQ(spec->AddSection(profile, unfold, 0, direction, parent, mode, nullptr, nullptr), S_OK);
  return spec->GetOperatorList().Items().back();
}

VYRIDetail_var OperatorFixture::AddDetail(const VYRISketch_var& profile, bool quick) const {
  EXPECT_EQ(spec->AddClipping(profile, parent, quick), S_OK);
  return spec->GetOperatorList().Items().back();
}

VYRIDrwBrokenLines_var OperatorFixture::AddBreak(double first, double second, double shiftBefore,
                                                 double shiftAfter) const {
  const VYRIDrwBreakView_var breakView = spec->GetBreakViewFeature();
  // The first break draws a profile of its own. Later ones add their lines to the sketch of the
  // existing break view, so that all breaks of a view share one profile.
  const VYRISketch_var profile = breakView ? breakView->GetSketchSupport() : Profile();
  spec->AddBreakView(profile, VYRMathI2D, {Line({first, 0}, {first, 9}, profile)},
                     {Line({second, 0}, {second, 9}, profile)});
  // The feature is asked for again, since `breakView` is null when this call was the one that
  // created it.
  VYRIDrwBrokenLines_var added = Attributes(spec->GetBreakViewFeature())->GetSpecObjects("BrokenLn").Items().back();
  added->SetTranslation(shiftBefore, shiftAfter);
  return added;
}

VYRIDftGenBreakOut_var OperatorFixture::AddBreakOut(const VYRMathVector& direction) const {
  // The two planes are parallel, at z = 3 and z = 99, and differ from default ones.
  const VYRMathPlane first({1, 2, 3}, VYRMathI, VYRMathJ);
  const VYRMathPlane second({0, 0, 99}, VYRMathI, VYRMathJ);
  EXPECT_EQ(spec->AddBreakOut(CircleProfile({0, 0}, 5), direction, first, second), S_OK);
  return spec->GetOperatorList().Items().back();
}

void OperatorFixture::MoveAxisSystem(const VYRMathPoint& origin) const {
  EXPECT_EQ(spec->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(origin)), S_OK);
}

VYRIDrwCallout_var OperatorFixture::AddCallout(const VYRISpecObject_var& viewOperator, const VYRIView_var& in) const {
  VYRIDrwCallout_var callout = Instantiate("CountingCallout");
  // The link is set before the view receives the callout. A null operator is allowed and gives a
  // callout that belongs to none.
  callout->SetFeatureDef(viewOperator);
  in->AddCallout(callout);
  return callout;
}

int OperatorFixture::CountBuilds(const VYRIDrwCallout_var& callout) {
  return VYRHandle<CountingCallout>(callout)->builds;
}

std::vector<VYRMathPoint> OperatorFixture::PointsOf(const VYRISection_var& section) {
  return ReadProfile(section).points;
}

VYRMathVector OperatorFixture::DirectionOf(const VYRISection_var& section) { return ReadProfile(section).direction; }

Corners OperatorFixture::CornersOf(const VYRISketch_var& sketch) {
  Corners corners;
  for (const VYRI2DCurve_var& curve : sketch->GetComponents<VYRI2DCurve>()) {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    curve->GetEndPoints(start, end);
    // The starts of later curves are left out. Three joined lines give four corners, but a gap
    // between two curves does not show.
    if (corners.empty()) corners.push_back(start);
    corners.push_back(end);
  }
  return corners;
}

int OperatorFixture::CountConstraints(const VYRISketch_var& sketch, ConstraintType type) {
  VYRListValVYRI2DConstraint_var inside;
  VYRListValVYRI2DConstraint_var outside;
  VYRI2DConstraintAnalysis_var(sketch)->GetConstraints(sketch->GetComponents(kIid<VYRI2DCurve>), inside, outside);
  // The analysis sorts the constraints into two lists. Those in `outside` are not counted.
  return static_cast<int>(std::ranges::count(inside, type, &VYRI2DConstraint::GetConstraintType));
}

void OperatorFixture::SetInteger(const VYRISpecObject_var& feature, VYRAttrKey name, int value) {
  // AddAttribute returns the key under which the value is then stored.
  Attributes(feature)->SetInteger(feature->AddAttribute(name, TCKind::kInteger), value);
}

void OperatorFixture::SetLink(const VYRISpecObject_var& feature, VYRAttrKey name, const VYRBaseUnknown_var& target) {
  Attributes(feature)->SetSpecObject(feature->AddAttribute(name, TCKind::kObjectLink), target);
}
