// The operator of a section view.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/features/VYRDocument.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/services/VYRProfileLines.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/CuttingLine.h"
#include "orvane/views/operators/OperatorAttributes.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/operators/OperatorProfile.h"
#include "orvane/views/operators/ViewingSide.h"

namespace {

const VYRAttrKey kType = "Type";
const VYRAttrKey kVersion = "Version";
const VYRAttrKey kBoundingBoxDependent = "BoundingBoxDependent";

// The lowest generation version at which GetUprightMode replaces the horizontal mode with the one
// that keeps a vertical line; sections of lower versions keep their stored mode.
constexpr int kVerticalLineKeptSinceVersion = 5018000;

// The start of the first line, then the end of each.
std::vector<VYRMathPoint2D> ComputeProfilePoints2D(const VYRISketch_var& profile) {
  std::vector<VYRMathPoint2D> points;
  for (const VYRI2DLine_var& line : VYRListProfileLines(profile)) {
    const std::optional<Chord> chord = Chord::Of(line);
    // One line without a chord voids the whole result, because the points must match the lines:
    // three lines give four points, and piece n runs from point n to point n + 1. A result that is
    // not empty therefore holds at least two points, on which the readers of points[0] and
    // points[1] rely.
    if (!chord) return {};
    if (points.empty()) points.push_back(chord->start);
    points.push_back(chord->end);
  }
  return points;
}

// The first view of the drawing, the fixed views of its sheets excepted, that holds a callout of the section.
VYRIView_var SearchCalloutView(const VYRISpecObject_var& section) {
  // A missing link in the chain from section to view, sheet and drawing ends the search with null.
  const VYRIView_var ownView = section->GetFather();
  const VYRISheet_var ownSheet = ownView ? ownView->GetSheet() : nullptr;
  const VYRIDrawing_var drawing = ownSheet ? ownSheet->GetDrawing() : nullptr;
  if (!drawing) return nullptr;
  for (const VYRISheet_var sheet : drawing->GetSheets()) {
    const VYRListValVYRISpecObject_var views = sheet->GetViews();
    // The list counts from 1 and the fixed views come first in it, so the search starts just
    // behind them.
    for (int position = kFixedViewCount + 1; position <= views.Size(); ++position) {
      if (!ListCalloutsOf(section, views[position]).IsEmpty()) return views[position];
    }
  }
  return nullptr;
}

// The path is the sketch alone, unless the product belongs to a product document that has a root;
// it then leads from the first root through the product to the sketch.
VYRIUnknownList_var MakePathTo(const VYRISketch_var& sketch3D, const VYRIProduct_var& product) {
  VYRListValVYRBaseUnknown_var path{sketch3D};
  if (const VYRDocument_var document = VYRGetDocumentOf(product); document && document->IsAKindOf(kProductDocument)) {
    const VYRListValVYRBaseUnknown_var roots = document->GetRoots();
    if (!roots.IsEmpty()) path = {roots[1], product, sketch3D};
  }
  return VYRMake<VYRIUnknownListImpl>(path);
}

// The geometry in space comes from GetProfilePoints, which ReadProfile bundles for the unfolding
// and for the view plane. Both therefore work with the same points and viewing direction that an
// outside caller gets.
class VYRSection : public OperatorWithCallout<VYRISection>, public VYRIDrwProjectionDriver {
 public:
  void DefineSection(const VYRISketch_var& profile, bool unfold, int type, const VYRMathVector& direction) override;
  std::vector<double> GetProfileCoordinates() override;
  void GetProfilePoints(std::vector<VYRMathPoint>& points, bool& unfold, VYRMathVector& direction) override;
  void SetType(int type) override { Attributes()->SetInteger(kType, type); }
  int GetType() override { return Attributes()->GetInteger(kType); }
  int GetVersion() override { return Attributes()->GetInteger(kVersion); }
  VYRIView_var GetCalloutView() override;
  HRESULT Get3DList(VYRListValVYRISpecObject_var& elements) override;
  HRESULT AcceptFeature(const VYRISpecObject_var&) override { return S_OK; }
  HRESULT GetUnfoldTransformation(const VYRBaseUnknown_var& sketchElement,
                                  VYRMathTransformation& transformation) override;
  HRESULT SetLinkTo3DSketch(const VYRISketch_var& sketch3D, const VYRIProduct_var& product) override;
  HRESULT QueryLinkTo3DSketch(VYROutHandle out) override;
  HRESULT SetBoundingBoxDependent(bool dependent) override;

  VYRMathPlane ComputeViewPlane() override { return ComputeSectionViewPlane(); }

 private:
  // Holds the three outputs of GetProfilePoints. If points is empty, viewingDirection has not been
  // filled in.
  struct Profile {
    std::vector<VYRMathPoint> points;
    bool isUnfolded = false;
    VYRMathVector viewingDirection;
  };

  Profile ReadProfile();
  bool IsBoundingBoxDependent() const { return Attributes()->GetBoolean(kBoundingBoxDependent); }
  UprightMode GetUprightMode() const;
  VYRMathPlane ComputeSectionViewPlane();
};

const VYRRegistration<VYRSection, VYRISection, VYRIDrwProjectionDriver> registration{VYRClassKind::kCodeExtension,
                                                                                     DfSection};

void VYRSection::DefineSection(const VYRISketch_var& profile, bool unfold, int type, const VYRMathVector& direction) {
  // Tested before the type is stored, so that a null profile changes nothing at all.
  if (!profile) return;
  SetType(type);
  TakeOverProfile(this, kOperatorSketch, profile);
  Attributes()->SetInteger(kSectionUnfold, unfold ? 1 : 0);
  StoreViewingSide(this, profile, direction);
}

// Flattens the points as drawn, in sketch coordinates and without the extension to the part box: a
// line from (0, 0) to (5, 0) gives {0, 0, 5, 0}.
std::vector<double> VYRSection::GetProfileCoordinates() {
  std::vector<double> coordinates;
  for (const VYRMathPoint2D& point : ComputeProfilePoints2D(GetSketch())) {
    coordinates.insert(coordinates.end(), {point.x, point.y});
  }
  return coordinates;
}

// The points are emptied and the unfold flag is written in any case, whereas the direction keeps
// the caller's value when the profile yields no points.
void VYRSection::GetProfilePoints(std::vector<VYRMathPoint>& points, bool& unfold, VYRMathVector& direction) {
  points.clear();
  unfold = Attributes()->GetInteger(kSectionUnfold) != 0;
  const VYRISketch_var profile = GetSketch();
  const std::vector<VYRMathPoint2D> drawn = ComputeProfilePoints2D(profile);
  if (drawn.empty()) return;

  const SketchAxis axis = SketchAxis::Of(profile);
  for (const VYRMathPoint2D& point : drawn) points.push_back(axis.ToSpace(point));
  // Derived from the first piece as it is drawn, before the next call is given the points to
  // extend.
  direction = GetViewingDirection(this, axis.GetNormal(), points[1] - points[0]);
  ExtendSectionLineToPartBox(this, IsBoundingBoxDependent(), points);
}

VYRSection::Profile VYRSection::ReadProfile() {
  Profile profile;
  GetProfilePoints(profile.points, profile.isUnfolded, profile.viewingDirection);
  return profile;
}

VYRIView_var VYRSection::GetCalloutView() {
  const VYRIView_var stored = OperatorWithCallout::GetCalloutView();
  // The search through the sheets of the drawing is only the fallback for a section that has no
  // callout view stored.
  return stored ? stored : SearchCalloutView(this);
}

HRESULT VYRSection::Get3DList(VYRListValVYRISpecObject_var& elements) {
  elements.RemoveAll();
  if (const VYRISpecAttrAccess_var profile = GetSketch()) {
    elements = profile->GetSpecObjects(VYRSketchCatalog::kExternalReferences);
  }
  // A section without a profile and a profile without external references give the same answer, an
  // empty list and E_FAIL.
  return elements.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT VYRSection::GetUnfoldTransformation(const VYRBaseUnknown_var& sketchElement,
                                            VYRMathTransformation& transformation) {
  if (!sketchElement) return E_INVALIDARG;
  const VYRI2DLine_var line(sketchElement);
  const VYRISketch_var sketch = GetSketch();
  if (!line || !sketch) return E_FAIL;

  const Profile profile = ReadProfile();
  // A sketch with a single line passes even without points, since the first piece stays where it
  // is and needs none.
  if (profile.points.empty() && sketch->GetComponents<VYRI2DLine>().Size() != 1) return E_FAIL;
  const int piece = VYRListProfileLines(sketch).Locate(line);
  // The first piece is the reference into whose plane the others are turned. In an unfolded
  // section, piece 1 gets the identity and piece 2 a transformation of its own; in a section that
  // is not unfolded, each piece gets the identity.
  const bool moves = profile.isUnfolded && piece > 1;
  transformation = moves ? UnfoldPiece(profile.points, profile.viewingDirection, piece) : VYRMathTransformation();
  return S_OK;
}

HRESULT VYRSection::SetLinkTo3DSketch(const VYRISketch_var& sketch3D, const VYRIProduct_var& product) {
  if (!sketch3D) return E_INVALIDARG;
  const VYRISpecAttrAccess_var attributes = Attributes();
  // The link can be set only once: the attribute has to exist and must not hold a value yet.
  if (!attributes->HasAttribute(kSectionLink) || attributes->IsValuated(kSectionLink)) return E_FAIL;

  const VYRIDrwFactory_var factory = VYRISpecObject_var(this)->GetFeatContainer();
  VYRIDftTechnoCtor_var link;
  if (!factory || FAILED(factory->CreateTechnoCtor(link))) return E_FAIL;
  if (FAILED(link->SetPath(MakePathTo(sketch3D, product))) || FAILED(link->BuildLink())) {
    // The link already exists as a feature at this point, so it is deleted, or it would stay
    // behind without a section that refers to it.
    VYRDeleteFeature(link);
    return E_FAIL;
  }
  // Stored only once its path is set and the link is built, so a failure above leaves the section
  // without a link and free for another attempt.
  attributes->SetSpecObject(kSectionLink, link);
  // The profile attribute is reset because its content is now to come from the 3D sketch, which
  // the update of the section copies into it.
  attributes->Reset(kOperatorSketch);
  return S_OK;
}

HRESULT VYRSection::QueryLinkTo3DSketch(VYROutHandle out) {
  return SUCCEEDED(out.Assign(Attributes()->GetSpecObject(kSectionLink))) ? S_OK : E_FAIL;
}

HRESULT VYRSection::SetBoundingBoxDependent(bool dependent) {
  // The attribute is added on demand, and the answer of AddAttribute serves directly as the key
  // for the write.
  return Attributes()->SetBoolean(VYRISpecObject_var(this)->AddAttribute(kBoundingBoxDependent, TCKind::kBoolean),
                                  dependent);
}

UprightMode VYRSection::GetUprightMode() const {
  const UprightMode mode = ReadUprightMode(this, kSectionMode);
  // Only the horizontal mode depends on the version; any other mode is returned as stored.
  const bool keepsVerticalLine =
      mode == UprightMode::kHorizontal && GetGenerationVersion(this) >= kVerticalLineKeptSinceVersion;
  return keepsVerticalLine ? UprightMode::kKeepVertical : mode;
}

VYRMathPlane VYRSection::ComputeSectionViewPlane() {
  const Profile profile = ReadProfile();
  // Without points there is no line to fold along, and the answer is the default plane.
  if (profile.points.empty()) return {};
  return FoldViewPlane(SketchAxis::Of(GetSketch()).GetPlane(), profile.points[1] - profile.points[0],
                       profile.viewingDirection, GetUprightMode());
}

}  // namespace
