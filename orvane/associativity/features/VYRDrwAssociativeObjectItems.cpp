// How an associative feature finds the generated items behind a connector to 3D.

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/topology/VYRCell.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Items = VYRListValVYRIDrawItem_var;

// Searches a view for the drawn items that stand for the 3D cell behind a connector, and puts them
// in a bag. CollectGeneratedItems first checks that the view can be asked, then searches by the
// reference or by the topology, depending on the version of the feature, and filters by view and
// product. Both searches widen step by step while nothing is found, and a balloon may go as far as
// the whole product. S_FALSE from a search means that the cell exists but is not shown, which
// keeps the feature valid.
constexpr int kPositionByReferenceSinceVersion = 5;
// The two limits differ, so at version 4 an orientation searches by the reference while a position
// still searches by the topology.
constexpr int kOrientationByReferenceSinceVersion = 3;
constexpr int kBalloonKeepsExactItemSinceVersion = 12;
constexpr int kRoughnessKeepsToLineSinceVersion = 15;

// Without a product to compare with, every item passes.
bool IsOfProduct(const VYRIDrawItem_var& item, const VYRIProduct_var& product) {
  return !product || product == item->GetProduct();
}

// A connector made in one view lists the items of that view, whose coordinates mean nothing in another.
bool IsOfView(const VYRIDrawItem_var& item, const VYRIView_var& view) {
  const VYRIDrwEltInView_var inView(item);
  return !inView || inView->GetElementView() == view;
}

void KeepItemsOfView(const VYRIView_var& view, Items& items) {
  Items own;
  for (const VYRIDrawItem_var& item : items) {
    if (IsOfView(item, view)) own.Append(item);
  }
  items = own;
}

// Opposite directions count as alike: for (1, 0) and (-1, 0) the sum is null. Both vectors are
// expected to be of unit length, since (2, 0) and (1, 0) would not match.
bool RunAlike(const VYRMathVector2D& first, const VYRMathVector2D& second, double tolerance) {
  const auto isNull = [tolerance](const VYRMathVector2D& gap) {
    return std::abs(gap.x) < tolerance && std::abs(gap.y) < tolerance;
  };
  return isNull(first - second) || isNull(first + second);
}

// Being parallel is not enough; the step from one origin to the other must run along the guide
// too. For a guide through (0, 0) along (1, 0), a line at (5, 0) along (-1, 0) passes, as the step
// (-5, 0) normalizes to (-1, 0). A parallel line at (5, 2) fails, its step being about (-0.93,
// -0.37).
bool LiesAlong(const VYRIDrawItem_var& item, const VYRMathLine2D& guide) {
  const std::optional<VYRAnnLine2D> segment = VYRAnn2DGeometry(item).AsLine();
  if (!segment) return false;
  const double tolerance = LengthTolerance();
  const VYRMathLine2D line = segment->AsLine();
  const VYRMathVector2D toGuide = guide.GetOrigin() - line.GetOrigin();
  return RunAlike(guide.GetDirection(), line.GetDirection(), tolerance) &&
         (toGuide.Norm() < tolerance || RunAlike(guide.GetDirection(), toGuide.Normalized(), tolerance));
}

// Leaves the list alone when no item lies along the guide.
void KeepItemsAlong(const VYRMathLine2D& guide, Items& items) {
  Items along;
  for (const VYRIDrawItem_var& item : items) {
    if (LiesAlong(item, guide)) along.Append(item);
  }
  if (!along.IsEmpty()) items = along;
}

// A vertex adds nothing here, and has AppendItemOfVertex for itself.
void AppendItemsOfCell(VYRIHlrView& hlrView, const VYRCell_var& cell, const VYRIProduct_var& product, Items& items) {
  if (const VYREdge_var edge(cell); edge) items.AppendAll(hlrView.GetItemsOfEdge(edge, product));
  if (const VYRFace_var face(cell); face) items.AppendAll(hlrView.GetItemsOfFace(face, product));
}

void AppendItemOfVertex(VYRIHlrView& hlrView, const VYRVertex_var& vertex, const VYRIProduct_var& product,
                        Items& items) {
  // Kept in a local list, because the iterator found below points into it.
  const Items all = hlrView.GetItems();
  const auto found = std::ranges::find_if(
      all, [&](const VYRIDrawItem_var& item) { return item->GetCell() == vertex && IsOfProduct(item, product); });
  if (found != all.end()) items.Append(*found);
}

}  // namespace

HRESULT VYRDrwAssociativeObject::CollectGeneratedItems(const VYRBaseUnknown_var& connector,
                                                       VYRIDrwBagOfItems_var& bag) {
  VYR_REQUIRE_HANDLE(connector, E_UNEXPECTED);
  if (!CanAskViewForItems()) {
    // The feature is not marked invalid here: a view that cannot be asked says nothing about the
    // cell.
    bag = VYRMake<VYRDrwBagOfItems>(CachedView());
    return S_FALSE;
  }

  // S_FALSE says that the cell is still there, though the view does not show it. The items of another view are none
  // of this one's: a connector that stands only for them is lost to it, as one whose cell is gone.
  Items items;
  const HRESULT collected = CollectItemsByVersion(connector, items);
  KeepItemsOfView(CachedView(), items);
  if (collected != S_FALSE && items.IsEmpty()) {
    invalid_ = true;
    return E_FAIL;
  }
  bag = VYRMake<VYRDrwBagOfItems>(CachedView());
  const VYRIProduct_var product = VYRCntrUtilities::GetProduct(connector);
  for (const VYRIDrawItem_var& item : items) {
    // The bag may end up empty although S_OK is returned, when all that was found is undrawn or
    // belongs to another product.
    if (item && item->GetKindLetter() != ItemKind::kNotDrawn && IsOfProduct(item, product)) bag->AddItem(item);
  }
  return S_OK;
}

bool VYRDrwAssociativeObject::CanAskViewForItems() const {
  // Stays up to date if the query does not write a status.
  ViewUpdateStatus status = ViewUpdateStatus::kUpToDate;
  VYRDfuDSVToolbox::GetViewUpdateStatus(CachedView(), status);
  return status != ViewUpdateStatus::kUpdating && SUCCEEDED(CheckViewResult()) && !IsViewLocked(CachedView());
}

HRESULT VYRDrwAssociativeObject::CollectItemsByVersion(const VYRBaseUnknown_var& connector, Items& items) const {
  const int byReferenceSince =
      Answers<VYRIDrwAssociativePosition>() ? kPositionByReferenceSinceVersion : kOrientationByReferenceSinceVersion;
  return GetVersion() >= byReferenceSince ? CollectItemsFromReference(connector, items)
                                          : CollectItemsFromTopology(connector, items);
}

HRESULT VYRDrwAssociativeObject::CollectItemsFromReference(const VYRBaseUnknown_var& connector, Items& items) const {
  VYRAnnConfiguration configuration;
  VYR_REQUIRE(SUCCEEDED(GetAnnotationConfiguration(configuration)), "", E_UNEXPECTED);
  const SymbolRelation balloon = GetBalloonRelation();

  VYRAnn2DGeometry reference;
  const bool cellExists = SUCCEEDED(VYRCntrUtilities::GetReference(connector, reference));
  if (cellExists) VYRCntrUtilities::GetGenItems(connector, items, GenItemsMode::kExactOrOfCell);
  // Noted before the wider searches, so it tells of the first search alone.
  const bool cellIsUnseen = cellExists && items.IsEmpty();

  std::optional<VYRAnnLine2D> guide;
  if (!items.IsEmpty()) {
    // The list counts from 1, so this is its first item.
    const VYRAnn2DGeometry first(items[1], configuration);
    if (GetVersion() >= kRoughnessKeepsToLineSinceVersion && GetRoughnessRelation() == SymbolRelation::kFather) {
      // Taken before the list may be emptied below. A first item that is no line leaves the guide
      // empty, and nothing is narrowed.
      guide = first.AsLine();
    }
    // All three conditions are needed: a position, directly on a balloon, of version 12 or later.
    // A balloon reached through a leader does not keep its exact item.
    const bool keepsExactItem = Answers<VYRIDrwAssociativePosition>() && balloon == SymbolRelation::kFather &&
                                GetVersion() >= kBalloonKeepsExactItemSinceVersion;
    // An exact match is given up for the wider search below.
    if (!keepsExactItem && reference.IsIdentical(first)) items.RemoveAll();
  }

  if (items.IsEmpty()) VYRCntrUtilities::GetGenItems(connector, items, GenItemsMode::kOfCell);
  // The product is the last resort, for balloons only, whether the feature lies on the balloon or
  // on its leader.
  if (items.IsEmpty() && balloon != SymbolRelation::kNone) {
    VYRCntrUtilities::GetGenItems(connector, items, GenItemsMode::kOfCellOrProduct);
  }
  // For a roughness symbol of version 15, an exact match on a line is replaced by the items of the
  // cell, and of these only the ones along that line are kept.
  if (guide) KeepItemsAlong(guide->AsLine(), items);
  return cellIsUnseen && items.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT VYRDrwAssociativeObject::CollectItemsFromTopology(const VYRBaseUnknown_var& connector, Items& items) const {
  const VYRIHlrView_var hlrView = VYRGetHlrView(CachedView());
  if (!hlrView) return E_FAIL;
  // Called before the view is asked for any item.
  hlrView->PrepareHlrResult();

  const VYRIProduct_var product = VYRCntrUtilities::GetProduct(connector);
  const VYRList<VYRCell_var> cells = VYRCntrTopoUtilities::GetTopology(connector);
  for (const VYRCell_var& cell : cells) AppendItemsOfCell(*hlrView, cell, product, items);

  const VYRVertex_var vertex = VYRIDrwConnector_var(connector)->GetPointedObject();
  // The vertex is tried only when edges and faces gave nothing, and adds one item at most.
  if (items.IsEmpty() && vertex) AppendItemOfVertex(*hlrView, vertex, product, items);
  if (items.IsEmpty()) items = hlrView->GetItemsOfConnector(connector);
  if (items.IsEmpty() && GetBalloonRelation() != SymbolRelation::kNone) items = hlrView->GetItemsOfProduct(product);

  // Either a cell or a vertex proves that the target exists, so an empty list then means unseen
  // rather than lost.
  const bool cellExists = !cells.IsEmpty() || vertex;
  return cellExists && items.IsEmpty() ? S_FALSE : S_OK;
}

VYRDrwAssociativeObject::SymbolRelation VYRDrwAssociativeObject::GetBalloonRelation() const {
  return GetRelationTo(kIid<VYRIDftBalloon>, kIid<VYRIDrwBalloon>);
}

VYRDrwAssociativeObject::SymbolRelation VYRDrwAssociativeObject::GetRoughnessRelation() const {
  return GetRelationTo(kIid<VYRIDftRough>, kIid<VYRIDrwRough>);
}

// Looks at the father and, if that is a leader, one step further up. The two interfaces are
// alternatives, and answering one is enough.
VYRDrwAssociativeObject::SymbolRelation VYRDrwAssociativeObject::GetRelationTo(const IID& first,
                                                                               const IID& second) const {
  const auto isSymbol = [&](const VYRISpecObject_var& feature) {
    return feature && (feature->Answers(first) || feature->Answers(second));
  };
  const VYRISpecObject_var father = GetFather();
  if (isSymbol(father)) return SymbolRelation::kFather;
  const bool isOnLeader = father.Answers<VYRIDrwLeader>() && isSymbol(father->GetFather());
  return isOnLeader ? SymbolRelation::kOwnerOfLeader : SymbolRelation::kNone;
}
