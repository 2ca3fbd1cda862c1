// The behaviour of the feature that holds what was generated for a view.
#include <optional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/view/Dependants.h"
#include "host/projection/view/DressUpGeneration.h"
#include "host/projection/view/HlrResult.h"
#include "host/projection/view/VYRDrwGenBuffer.h"
#include "host/solid/topology/VYRCell.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// Caches the last generated result with the inputs it was made from. The stored status alone
// proves nothing: kUpToDate counts only while freshly read inputs still equal generatedFrom_, so a
// changed part or operator is noticed without any notification. The three flags and status_ guard
// against calls that come back into the view while it works.
class VYREHlrView : public VYRSpecObjectExt, public VYRIHlrView, public VYRIDftGenView, public VYRIDftGenGeomAccess {
 public:
  HRESULT Update(const VYRBaseUnknown_var& context) override;
  HRESULT Build() override;
  bool IsUpToDate(const VYRBaseUnknown_var& /*context*/) const override {
    return ReadStatus() == ViewUpdateStatus::kUpToDate;
  }
  void SetUpToDate(bool upToDate) override {
    SetUpdateStatus(upToDate ? ViewUpdateStatus::kUpToDate : ViewUpdateStatus::kOutOfDate);
  }
  HRESULT ChangeComponentState(int /*from*/, int /*to*/) override {
    // The status is left alone. Without generatedFrom_ the comparison in ReadStatus fails, so even
    // a stored kUpToDate reads as out of date and the next Update builds again.
    result_ = {};
    generatedFrom_.reset();
    return S_OK;
  }

  HRESULT GetBox2D(VYRMathBox2D& box) override {
    // An empty result has no extent in the plane, so the caller gets a failure and its box stays
    // untouched.
    if (result_.GetItems().IsEmpty()) return E_FAIL;
    box = result_.GetBox2D();
    return S_OK;
  }
  HRESULT GetBox3D(VYRMathBox& box) override {
    box = result_.GetBox3D();
    return S_OK;
  }

  VYRListValVYRIDrawItem GetItems() override { return result_.GetItems(); }
  VYRListValVYRIDrawItem GetItemsOfFace(const VYRFace_var& face, const VYRIProduct_var& product) override {
    return result_.GetItemsOfCell(face, product);
  }
  VYRListValVYRIDrawItem GetItemsOfEdge(const VYREdge_var& edge, const VYRIProduct_var& product) override {
    return result_.GetItemsOfCell(edge, product);
  }
  VYRListValVYRIDrawItem GetItemsOfProduct(const VYRIProduct_var& product) override {
    return result_.GetItemsOfInstance(product);
  }
  VYRListValVYRIDrawItem GetItemsOfConnector(const VYRBaseUnknown_var& connector) override;
  HRESULT PrepareHlrResult() override { return S_OK; }

  // The items are withheld only during the projection itself; an out-of-date view still offers its
  // former ones.
  bool IsAvailable() override { return status_ != ViewUpdateStatus::kUpdating; }
  ViewUpdateStatus GetUpdateStatus() override { return ReadStatus(); }
  void SetUpdateStatus(ViewUpdateStatus status) override {
    status_ = status;
    // Declaring the view up to date takes the present inputs as the new baseline without
    // generating anything. The former items then count as current until an input changes again.
    if (status == ViewUpdateStatus::kUpToDate) generatedFrom_ = ReadInputs();
  }
  bool IsApproximate() override { return isApproximate_; }
  void SetApproximate(bool approximate) override { isApproximate_ = approximate; }

  HRESULT Get3DMgt(VYROutHandle links) override { return links.Assign(Links()); }
  HRESULT GetStyleName(VYRUnicodeString& name) override {
    const VYRUnicodeString stored = Attributes().GetString(Keys::GetKeyHlrViewFeatGPSName());
    // An empty name means that no style was stored, and the caller's string is left as it was.
    if (stored.IsEmpty()) return E_FAIL;
    name = stored;
    return S_OK;
  }
  HRESULT SetStyleName(const VYRUnicodeString& name) override {
    return Attributes().SetString(Keys::GetKeyHlrViewFeatGPSName(), name);
  }

  HRESULT GetLinks(VYRIDftGenViewLinks_var& links) override {
    links = Links();
    return links ? S_OK : E_FAIL;
  }
  HRESULT GetAllGeneratedShapes(const IID& iid, VYRIUnknownList_var& shapes) override;

 private:
  VYRIDftGenViewLinks_var Links() const { return Attributes().GetSpecObject(Keys::GetKeyHlrViewFeatViewLinks()); }
  ViewInputs ReadInputs() const { return ViewInputs::Read(GetFather(), Links()); }
  ViewUpdateStatus ReadStatus() const;
  void Regenerate();

  HlrResult result_;
  std::optional<ViewInputs> generatedFrom_;
  ViewUpdateStatus status_ = ViewUpdateStatus::kOutOfDate;
  bool isApproximate_ = false;
  bool isUpdating_ = false;
  bool isBuilding_ = false;
};

const VYRRegistration<VYREHlrView, VYRISpecObject, LifeCycleObject, VYRIHlrView, VYRIDftGenView, VYRIDftGenGeomAccess>
    registration{VYRClassKind::kDataExtension, DfHlrViewFeat};

ViewUpdateStatus VYREHlrView::ReadStatus() const {
  if (status_ != ViewUpdateStatus::kUpToDate) return status_;
  // An empty generatedFrom_ equals no inputs, so a view that was never generated cannot pass as up
  // to date.
  return generatedFrom_ == ReadInputs() ? ViewUpdateStatus::kUpToDate : ViewUpdateStatus::kOutOfDate;
}

HRESULT VYREHlrView::Update(const VYRBaseUnknown_var& context) {
  // An operator or dependant may update its view in turn. The inner call answers success at once,
  // which ends the recursion.
  if (isUpdating_) return S_OK;
  const VYRScopedValue updating(isUpdating_, true);
  // Operators come first because their update stamps are among the inputs. Checked before this
  // loop, the view could look current and then fall out of date through its own update.
  for (const VYRISpecObject_var& operation : ListOperators(GetFather())) {
    operation->Update(context);
  }
  return IsUpToDate(context) ? S_OK : Build();
}

HRESULT VYREHlrView::Build() {
  const VYRIView_var view = GetFather();
  if (!view || IsNull()) return E_FAIL;
  // Building a dependant can ask for this view again; the outer call is already doing the work.
  if (isBuilding_) return S_OK;
  const VYRScopedValue building(isBuilding_, true);
  // What was buffered since the last generation may be older than the parts.
  VYRDrwGenBufferMgr::ClearBuffers();
  // Clears on each way out, exceptions included, so that values buffered during this build do not
  // serve a later one.
  const VYRScopeExit clearBuffers(&VYRDrwGenBufferMgr::ClearBuffers);
  Regenerate();
  try {
    // Runs after Regenerate, since dress-up is made from the new result_ and dependants may read
    // the new items. The status already reads kUpToDate here, which is why a failure has to take
    // it back.
    GenerateDressUp(view, GetImpl(), result_);
    RebuildDependants(view);
  } catch (...) {
    // The next update must reach the dependants that this one did not.
    status_ = ViewUpdateStatus::kOutOfDate;
    throw;
  }
  // Sent last, so that listeners meet a complete view. A build that throws sends nothing.
  const VYRIModelEvents_var events = GetImpl();
  events->Dispatch(VYRModify(events));
  return S_OK;
}

// An error leaves the former items, and the view out of date.
void VYREHlrView::Regenerate() {
  // Set before the scope below, because the scoped value puts back what it found. If the
  // projection throws, the status returns to kOutOfDate and not to a former kUpToDate.
  status_ = ViewUpdateStatus::kOutOfDate;
  {
    const VYRScopedValue unavailable(status_, ViewUpdateStatus::kUpdating);
    // The same snapshot feeds the projector and becomes the baseline. Reading the inputs again
    // afterwards could record a change that the items do not show. Both members are assigned only
    // once HlrResult has been constructed.
    ViewInputs inputs = ReadInputs();
    result_ = HlrResult(GetImpl(), inputs);
    generatedFrom_ = std::move(inputs);
  }
  status_ = ViewUpdateStatus::kUpToDate;
}

VYRListValVYRIDrawItem VYREHlrView::GetItemsOfConnector(const VYRBaseUnknown_var& connector) {
  const VYRIProduct_var product = VYRCntrUtilities::GetProduct(connector);
  VYRListValVYRIDrawItem items;
  if (!product) return items;
  VYRAnnAssociativity associativity;
  VYRIDrwConnector_var(connector)->GetAssociativity(associativity);
  for (const VYRCell_var& cell : VYRCntrTopoUtilities::GetTopology(connector)) {
    for (const VYRIDrawItem_var& item : result_.GetItemsOfCell(cell, product)) {
      const int rank = associativity.silhouetteRank;
      // Without a silhouette rank each item of the cell qualifies. With rank 2, for example, an
      // item of rank 1 on the same face is passed over.
      if (rank == kNoSilhouette || rank == item->GetSilhouetteRank()) items.Append(item);
    }
  }
  // Several cells of one connector can lead to the same item.
  items.RemoveDuplicates();
  return items;
}

HRESULT VYREHlrView::GetAllGeneratedShapes(const IID& iid, VYRIUnknownList_var& shapes) {
  shapes = VYRMake<VYRIUnknownListImpl>();
  for (const VYRBaseUnknown_var& shape : result_.ListShapes()) {
    if (shape->Answers(iid)) shapes->Add(shapes->Count(), shape);
  }
  // The list is made in either case, so on E_FAIL the caller holds an empty list and not a null
  // one.
  return shapes->Count() > 0 ? S_OK : E_FAIL;
}

}  // namespace

VYRIHlrView_var VYRGetHlrView(const VYRBaseUnknown_var& view) {
  const VYRIDrwResult_var result(view);
  return result ? result->GetHlrView() : nullptr;
}

HRESULT VYRDfuDSVToolbox::GetViewUpdateStatus(const VYRBaseUnknown_var& view, ViewUpdateStatus& status) {
  if (!view.Answers<VYRIView>()) return E_INVALIDARG;
  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  // A view without a generated part has nothing that could be out of date.
  status = hlrView ? hlrView->GetUpdateStatus() : ViewUpdateStatus::kUpToDate;
  return S_OK;
}
