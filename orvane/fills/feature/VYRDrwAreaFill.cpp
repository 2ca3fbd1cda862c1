/*
 * Holds the stored data of an area fill: its pattern, its contours, its tolerance type and the
 * index of its cell. Contours are checked here and then appended through the fill's model
 * interface, while reads and deletions go straight to the attributes. The break elements, the
 * contour sizes, the noted sides and the mark of a due rebuild belong together and are cleared
 * together. A pattern is owned only if the fill is its father, and that decides whether replacing
 * it deletes it.
 */
#include "orvane/fills/feature/VYRDrwAreaFill.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/AreaFillStorage.h"
#include "orvane/fills/feature/CellSides.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/search/ContourDiscretisation.h"
#include "orvane/support/VYRAssert.h"

namespace {

const VYRRegistration<VYRDrwAreaFill, VYRIDrwAreaFill, VYRIDrwSubscriber, VYRIDrwUndoRedo, VYRIMove2D, VYRISpecObject,
                      LifeCycleObject>
    registration{VYRClassKind::kDataExtension, DfDrwAreaFill};

}  // namespace

std::vector<VYRISpecObject_var> VYRDrwAreaFill::ListBorrowersOf(const VYRISpecObject_var& pattern) {
  std::vector<VYRISpecObject_var> borrowers;
  const VYRISpecObject_var self(this);
  for (const VYRISpecObject_var& user : pattern->ListPointing()) {
    if (user != self && user->Answers<VYRIDrwAreaFill>()) borrowers.push_back(user);
  }
  return borrowers;
}

// A pattern that has another father does not go when this fill drops it, so its other users need
// no redraw.
std::vector<VYRISpecObject_var> VYRDrwAreaFill::ListBorrowersOfOwnPattern() {
  const VYRISpecObject_var pattern = GetPattern();
  if (!pattern || !IsEqual(pattern->GetFather().get())) return {};
  return ListBorrowersOf(pattern);
}

// They show the default hatching once the pattern has gone, and nothing else tells them.
void VYRDrwAreaFill::RedrawBorrowers(const std::vector<VYRISpecObject_var>& borrowers) {
  for (const VYRISpecObject_var& borrower : borrowers) {
    if (!borrower->IsNull() && !borrower->IsBeingDeleted()) VYRDfsVisuEventsToolbox::DispatchModify(borrower);
  }
}

// The idle callback holds a bare pointer to this fill, so it must not outlive it.
VYRDrwAreaFill::~VYRDrwAreaFill() { CancelDeferredRebuild(); }

bool VYRDrwAreaFill::KeepsAsPattern(const VYRBaseUnknown_var& pattern) {
  return pattern && !pattern.Answers<VYRIDrawItem>();
}

void VYRDrwAreaFill::SetPattern(const VYRISpecObject_var& pattern) {
  const VYRISpecObject_var current = GetPattern();
  // Setting the same pattern again has to stop here, or the fill would delete its own pattern and
  // then store it.
  if (!KeepsAsPattern(pattern) || pattern == current) return;
  // A pattern that belongs to another fill is only referred to, and stays that one's.
  const std::vector<VYRISpecObject_var> borrowers = ListBorrowersOfOwnPattern();
  if (current && IsEqual(current->GetFather().get())) VYRDftModelToolbox::DeleteSpec(current);
  RedrawBorrowers(borrowers);
  Attributes().SetSpecObject(AreaFillKeys::Pattern(), pattern);
  // A model event, not a mere redraw: a component that holds the fill passes it on to its dittos, which only borrow
  // the fill's representation and would go on showing the old pattern.
  VYRDfsVisuEventsToolbox::DispatchModify(this);
}

VYRISpecObject_var VYRDrwAreaFill::GetPattern() { return Attributes().GetSpecObject(AreaFillKeys::Pattern()); }

HRESULT VYRDrwAreaFill::AddContourOfPoints(std::span<const VYRMathPoint2D> points) {
  const VYRIDrwAreaFillModel_var model(this);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  VYRRawColldouble coordinates;
  // The model takes one flat list: (1, 2) and (3, 4) become 1, 2, 3, 4.
  for (const VYRMathPoint2D& point : points) {
    coordinates.Append(point.x);
    coordinates.Append(point.y);
  }
  return model->AppendPointContour(coordinates);
}

HRESULT VYRDrwAreaFill::AddContourOfBreakElems(const VYRListValVYRISpecObject_var& breakElements) {
  VYR_REQUIRE(!breakElements.IsEmpty(), "", E_UNEXPECTED);
  const VYRIDrwAreaFillModel_var model(this);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  AFTolType toleranceType = AFTolType::kCoarse;
  VYR_REQUIRE(SUCCEEDED(model->GetToleranceType(toleranceType)), "", E_UNEXPECTED);

  // The contour is discretised only to learn whether its pieces join up under the fill's own
  // tolerance and version. The coordinates are thrown away, and the break elements are what is
  // stored.
  std::vector<VYRContourPiece> pieces;
  for (const VYRISpecObject_var& feature : breakElements) {
    const VYRIDrwBreakElem_var element(feature);
    VYR_REQUIRE_HANDLE(element, E_UNEXPECTED);
    pieces.push_back({element->GetCurve(), element->GetVecteurX(), element->GetVecteurY()});
  }
  VYRRawColldouble unused;
  if (FAILED(DiscretiseContour(pieces, GetAreaFillTolerance(toleranceType), model->GetVersion(), unused))) {
    return E_FAIL;
  }
  return model->AppendBreakElemContour(breakElements);
}

// The first size is that of the outer contour, so three sizes mean two inner contours. A fill
// without contours gives -1, by which a rebuild knows that no area was found and deletes the fill.
int VYRDrwAreaFill::GetNbOfInnerContours() { return Attributes().GetListSize(AreaFillKeys::ContourSizes()) - 1; }

VYRListValVYRISpecObject_var VYRDrwAreaFill::GetContourBreakElems(int contour) {
  return ReadContourElements(Attributes(), contour);
}

void VYRDrwAreaFill::RemoveAllBreakElems() {
  UnsubscribeAll();
  DeleteBreakElems();
}

// Leaves the subscriptions alone, because a rebuild calls this and may still need them. The noted
// sides go too, so a rebuild has to read them first.
void VYRDrwAreaFill::DeleteBreakElems() {
  const VYRListValVYRISpecObject_var elements = Attributes().GetSpecObjects(AreaFillKeys::BreakElems());
  // Removal runs from the last element to the first over a list fetched beforehand.
  for (int position = elements.Size(); position >= 1; --position) Remove(elements[position], kDeleteChild);
  Attributes().Unset(AreaFillKeys::BreakElems());
  Attributes().Unset(AreaFillKeys::ContourSizes());
  ForgetCellSides(this);
  SetRebuildDue(false);
}

// A fill whose type cannot be told, such as one without break elements, is reported as one on
// curves.
int VYRDrwAreaFill::GetAreaFillType() {
  return static_cast<int>(IsOfType(AFType::kPoints) ? AFType::kPoints : AFType::kCurves);
}

bool VYRDrwAreaFill::IsOfType(AFType type) {
  AFType own = AFType::kCurves;
  // Only S_OK counts, as the preset value would otherwise pass for an answer.
  return VYRDrwAreaFillServices::GetType(this, own) == S_OK && own == type;
}

AFTolType VYRDrwAreaFill::GetStoredToleranceType() const {
  const std::optional<AFTolType> type = ReadToleranceType(Attributes());
  VYR_REQUIRE_PLAIN(type, "Tolerance not supported", AFTolType::kCoarse);
  return *type;
}

int VYRDrwAreaFill::GetPosition() const {
  return Attributes().IsValuated(AreaFillKeys::Position()) ? Attributes().GetInteger(AreaFillKeys::Position()) : -1;
}

// A negative index is refused and leaves both the old index and its sides in place. Sides for the
// new cell have to be stored after this call, which forgets whatever was noted.
void VYRDrwAreaFill::SetPosition(int cell) {
  VYR_REQUIRE_PLAIN(cell >= 0, "Invalid index area");
  Attributes().SetInteger(AreaFillKeys::Position(), cell);
  ForgetCellSides(this);
}
