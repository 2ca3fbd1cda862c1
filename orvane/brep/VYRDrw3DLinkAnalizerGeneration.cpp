// What a generation asks of the 3D link analyser: box, time stamp, drawability and visualisation.

#include <cstdint>
#include <cstring>
#include <span>

#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRDocument.h"
#include "host/graphics/visu/VYRVisManager.h"
#include "host/projection/links/VYRDftGenContextToolbox.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/legacy/VYRLegacyModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSettingRepository.h"
#include "orvane/brep/ModelServices.h"
#include "orvane/brep/VYRDrw3DLinkAnalizer.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"

namespace {

constexpr const char* kUnfoldedContext = "Unfolded";
constexpr int kStampDataBlock = 248;

// The results of a part that was loaded without its features; otherwise null.
VYRIDftGenRequest_var FindBRepModeResults(const VYRDocument_var& document) {
  const VYRILoadMode_var loadMode = document;
  const VYRIContainerOfDocument_var containers = document;
  if (!loadMode || !containers || loadMode->GetLoadMode() != kBRepLoadMode) return nullptr;
  return containers->GetResultContainer();
}

// Serves parts loaded without their features, where the bodies come straight from the results and
// not by way of tools. Infinite bodies are dropped because they would spoil the box.
VYRList<VYRBody_var> ListFiniteBodies(const VYRIDftGenRequest& request, const VYRDftGenContext& context) {
  VYRList<VYRBody_var> bodies;
  for (const VYRDftGenResult& result : request.GetResults(context)) {
    if (result.GetBody() && !VYRTopBodyTools::GetInfinite(result.GetBody())) bodies.Append(result.GetBody());
  }
  return bodies;
}

// The stamp is the first four bytes of the block, read in the byte order of the machine: 2C 01 00
// 00 gives 300 on a little-endian one. A block of three bytes or fewer has no stamp. The argument
// is written only on kRead.
TimeStampResult ReadLegacyStamp(const VYRImplementationKORVA_var& document, long& stamp) {
  const KORVAModel_var model = document ? document->GetModel() : nullptr;
  const KORVAEntity_var root = model ? model->GetRootContainer() : nullptr;
  if (!root) return TimeStampResult::kFailed;

  const std::span<const std::uint8_t> block = root->DataAccess(kStampDataBlock);
  std::int32_t stored = 0;
  if (block.size() < sizeof stored) return TimeStampResult::kModelHasNoStamp;
  // Copied and not cast, because the block need not be aligned for a 32-bit integer.
  std::memcpy(&stored, block.data(), sizeof stored);
  stamp = stored;
  return TimeStampResult::kRead;
}

TimeStampResult ReadFeatureStamp(const VYRISpecObject_var& feature, long& stamp) {
  if (!feature) return TimeStampResult::kFailed;
  stamp = feature->GetUpdateStamp();
  // A positive graphic stamp is added, so that a change of looks alone also alters the result: 40
  // and 3 give 43, while 40 with 0 or -1 stays 40.
  if (const std::int32_t graphicStamp = VYRMfPartGraphicTimeStamp(feature); graphicStamp > 0) stamp += graphicStamp;
  return TimeStampResult::kRead;
}

// Without a settings repository the default context is returned. A setting at 0 or off likewise
// leaves its part of the context at the default.
VYRDftGenContext MakeContextFromSettings() {
  VYRDftGenContext context;
  const VYRSettingRepository* options = VYRSettingRepository::GetRepository(kDraftingOptions);
  if (options == nullptr) return context;
  if (const int points = options->ReadSettingOr("DrwProject3DPts", 0); points != 0)
    context.Set3DPointGeneration(points);
  if (options->ReadSettingOr("GenWireFrame", kWireframeOff) != kWireframeOff)
    context.SetMinMaxDim(kWireDimension, kVolumeDimension);
  return context;
}

// Attaching an object to a viewpoint has built the representations of all that it shows.
std::shared_ptr<VYR3DRep> ExistingRepOf(const VYRI3DGeoVisu_var& object) {
  return object ? object->GiveRep() : nullptr;
}

void AddExistingReps(const VYRListValVYRBaseUnknown_var& objects, VYR3DBagRep& bag) {
  for (const VYRBaseUnknown_var& object : objects) bag.AddChild(ExistingRepOf(object));
}

}  // namespace

// The template is defined here, so it can be used only in this file, where all its callers are.
// With a view, the context follows the options of the view; otherwise it is made from the links
// alone.
template <class Question>
HRESULT VYRDrw3DLinkAnalizer::AskLinks(Question question) const {
  const VYRIDftGenViewLinksAnalyzer_var analyser = subject_.links;
  if (!analyser) return E_FAIL;
  const VYRDftGenContext context = subject_.view
                                       ? VYRDftGenContextToolbox::CreateContextAccordingToViewOptions(subject_.view)
                                       : VYRDftGenContextToolbox::CreateGenContext(subject_.links);
  // Lives until the question has been answered, so its constructor and destructor enclose the
  // call. It must stay a named variable; a temporary would end before the question is put.
  const VYRDftGenAnalysis analysis(analyser, context);
  return question(*analyser, context);
}

VYRMathBox VYRDrw3DLinkAnalizer::Get3DEncumbrancy(bool shownOnly, bool stopAtFirst) {
  // A kept box answers every later call, whatever the flags. The links come next, ahead of the
  // type, because an analyser built on links has a document type as well.
  if (caches_.encumbrance) return *caches_.encumbrance;
  if (subject_.links) return MeasureLinks();
  switch (subject_.type) {
    case VYRDrw3DLinkType::kPart: return MeasurePart(stopAtFirst);
    case VYRDrw3DLinkType::kProduct: return MeasureProduct(shownOnly, stopAtFirst);
    case VYRDrw3DLinkType::kLegacyModel: return MeasureLegacyModel(shownOnly);
    case VYRDrw3DLinkType::kVgr: return MeasureVgr();
    case VYRDrw3DLinkType::kNone: break;
  }
  return {};
}

VYRMathBox VYRDrw3DLinkAnalizer::MeasureLinks() {
  VYRMathBox box;
  // A failure is not kept, so the next call asks the links again.
  if (FAILED(AskLinks([&](auto& links, const auto& context) { return links.GetBox(context, box); }))) return {};
  return caches_.encumbrance.emplace(box);
}

VYRMathBox VYRDrw3DLinkAnalizer::MeasurePart(bool stopAtFirst) {
  const VYRIDftGenRequest_var results = FindBRepModeResults(subject_.document);
  const VYRList<VYRBody_var> bodies =
      results ? ListFiniteBodies(*results, MakeRequestContext()) : VYRQueryAll<VYRBody>(GetListOfToolsAndBodies());

  VYRMathBox box;
  for (const VYRBody_var& body : bodies) {
    // A box that was cut short must not be kept as the whole.
    if (stopAtFirst && !box.IsEmpty()) return box;
    box.AddInside(GetBoundingBox(body).value_or(VYRMathBox()));
  }
  // With stopAtFirst this point is reached only when no body before the last had a box, so the
  // result is still the whole. An empty box is not kept, and the next call measures again.
  if (!box.IsEmpty()) caches_.encumbrance = box;
  return box;
}

VYRMathBox VYRDrw3DLinkAnalizer::MeasureProduct(bool shownOnly, bool stopAtFirst) {
  const VYRListValVYRISpecObject_var members = GetAllTerminalProduct(shownOnly);
  if (members.IsEmpty()) return {};

  VYRMathBox box;
  for (const VYRISpecObject_var& member : members) {
    if (stopAtFirst && !box.IsEmpty()) return box;
    const std::unique_ptr<VYRDrw3DLinkAnalizer> shape = GetRepresentationAnalizer(member);
    if (!shape) continue;
    // Must precede the measuring, since the bodies of the shape are requested with this context.
    shape->SetContext(context_);
    // The shape is measured in its own space and then placed: a box from x = 0 to 10 on a member
    // moved by 100 along x counts as 100 to 110. The shape is measured in full even with
    // stopAtFirst, which only limits the number of members.
    box.AddInside(GetRelativePosition(member) * shape->Get3DEncumbrancy(shownOnly, false));
  }
  return caches_.encumbrance.emplace(box);
}

// Once the displayed solids have been listed, they stand for the model; in GetVisu too.
VYRMathBox VYRDrw3DLinkAnalizer::MeasureLegacyModel(bool shownOnly) {
  // GetBoundingBox may find no box; the cache then stays unset and the caller gets an empty one.
  caches_.encumbrance = GetBoundingBox(GetFr(shownOnly || caches_.displayedSolidsAndFrs));
  return caches_.encumbrance.value_or(VYRMathBox());
}

VYRMathBox VYRDrw3DLinkAnalizer::MeasureVgr() {
  const VYRI3DGeoVisu_var document = subject_.document;
  const std::shared_ptr<VYR3DRep> representation = document ? document->GetRep() : nullptr;
  if (!representation) return {};
  // The representation is drawn into a renderer that only collects extents, and the box is read
  // from it afterwards.
  VYR3DBoundingBoxRender render;
  representation->Draw(render);
  return caches_.encumbrance.emplace(render.GetBoundingBox());
}

TimeStampResult VYRDrw3DLinkAnalizer::Get3DTimeStamp(long& stamp) {
  if (subject_.links) {
    const HRESULT status =
        AskLinks([&](auto& links, const auto& context) { return links.GetTimeStamp(context, stamp); });
    if (FAILED(status)) stamp = 0;
    return SUCCEEDED(status) ? TimeStampResult::kRead : TimeStampResult::kNothingLinked;
  }
  // A tool inside a part is dated by its own stamp, so a change in another tool of the part does
  // not make it look changed.
  if (subject_.type == VYRDrw3DLinkType::kPart && subject_.linkable.Answers<VYRIBasicTool>()) {
    return ReadFeatureStamp(subject_.linkable, stamp);
  }

  // Zeroed first, so that the kinds that fail below leave 0 and not the caller's old value.
  stamp = 0;
  switch (subject_.type) {
    case VYRDrw3DLinkType::kPart: return ReadFeatureStamp(GetPrtPart(), stamp);
    case VYRDrw3DLinkType::kProduct:
      stamp = VYRDftGenZRKToolbox::GetProductTimeStamp(subject_.linkable, 0, 0, false);
      return TimeStampResult::kRead;
    case VYRDrw3DLinkType::kLegacyModel: return ReadLegacyStamp(subject_.document, stamp);
    case VYRDrw3DLinkType::kVgr: return TimeStampResult::kFailed;
    case VYRDrw3DLinkType::kNone: break;
  }
  return TimeStampResult::kNothingLinked;
}

bool VYRDrw3DLinkAnalizer::IsDrawable() {
  if (!VYRIsEnvSet("DrwComputeStartDrafting") && !VYRIsEnvSet("KMB_QRT_IN")) return true;
  // Only emptiness matters here, so the measuring may stop at the first box that it finds.
  if (subject_.view || subject_.links) return !Get3DEncumbrancy(true, true).IsEmpty();
  if (!subject_.linkable) return false;

  const VYRIDrwGenServicesAccess_var services = VYRCreateVYRIDrwGenServicesAccess();
  VYRMathBox box;
  // The order counts: the box is computed for the linkable just set, and it is looked at only if
  // both calls succeeded.
  return SUCCEEDED(services->SetLinkable(subject_.linkable)) &&
         SUCCEEDED(services->ComputeBox(MakeContextFromSettings(), box)) && !box.IsEmpty();
}

std::shared_ptr<VYR3DBagRep> VYRDrw3DLinkAnalizer::GetVisu(bool shownOnly) {
  if (subject_.type == VYRDrw3DLinkType::kNone || visualisation_) return visualisation_;
  if (subject_.links) {
    // The links fill the bag themselves, and no attachment is made. If they fail, it stays null
    // and the next call asks again.
    AskLinks([&](auto& links, const auto& context) { return links.GetVisu(context, visualisation_); });
    return visualisation_;
  }

  visualisation_ = std::make_shared<VYR3DBagRep>();
  attachment_ = std::make_unique<Attachment>();
  attachment_->path.AddChildElement(subject_.linkable);
  // Has to come before the branches below, which mostly collect representations that the attaching
  // has built. The path and the viewpoint are kept in the attachment because detaching needs the
  // same two.
  VYRVisManager::GetVisManager().AttachTo(attachment_->path, attachment_->viewpoint);

  if (subject_.type == VYRDrw3DLinkType::kProduct) {
    ShowProduct(shownOnly);
  } else if (subject_.type == VYRDrw3DLinkType::kPart) {
    ShowPart();
  } else if (subject_.type == VYRDrw3DLinkType::kLegacyModel) {
    AddExistingReps(GetSolid(shownOnly || caches_.displayedSolidsAndFrs), *visualisation_);
  } else {
    // A kind that is not shown here is detached again, which also resets the bag, so null is
    // returned.
    ReleaseVisu();
  }
  return visualisation_;
}

void VYRDrw3DLinkAnalizer::ShowProduct(bool shownOnly) {
  for (const VYRISpecObject_var& member : GetAllVisualizedProduct(subject_.linkable)) {
    // Each member gets a bag of its own, because the matrix belongs to the placement and not to
    // the shape: one shape placed at x = 0 and at x = 50 needs two bags with different matrices.
    const auto bag = std::make_shared<VYR3DBagRep>();
    bag->SetMatrix(VYR4x4Matrix(GetRelativePosition(member)));
    ShowShapeOf(member, shownOnly, *bag);
    visualisation_->AddChild(bag);
  }
}

// A document that is no part contributes its solids, which GetSolid finds only in legacy models. A
// part contributes the representation that already exists, or, when unfolded, a visualisation from
// an analyser of its own.
void VYRDrw3DLinkAnalizer::ShowShapeOf(const VYRIProduct_var& member, bool shownOnly, VYR3DBagRep& bag) {
  std::unique_ptr<VYRDrw3DLinkAnalizer> shape = GetRepresentationAnalizer(member);
  if (!shape || !shape->GetDocument()) return;

  if (!shape->GetDocument()->IsAKindOf(kPartDocument)) {
    AddExistingReps(shape->GetSolid(shownOnly), bag);
  } else if (context_ != kUnfoldedContext) {
    bag.AddChild(ExistingRepOf(shape->GetLinkable()));
  } else {
    shape->SetContext(context_);
    bag.AddChild(shape->GetVisu(true));
    // The sub-analyser owns the attachment behind the bag just added, so it must live as long as
    // this one's attachment. It is moved last because the lines above still use it.
    attachment_->subAnalysers.push_back(std::move(shape));
  }
}

void VYRDrw3DLinkAnalizer::ShowPart() {
  for (const VYRBody_var& body : VYRQueryAll<VYRBody>(GetListOfToolsAndBodies())) {
    const VYRI3DGeoVisu_var visu = body;
    // Only in the unfolded context is a body without a representation given one; in any other
    // context what exists is taken as it is.
    const bool needsBuilding = visu && !visu->GiveRep() && context_ == kUnfoldedContext;
    visualisation_->AddChild(needsBuilding ? visu->BuildRep() : ExistingRepOf(visu));
  }
}

// Undoes GetVisu in whichever of its two ways was used: through the links, or by detaching the
// attachment. Afterwards GetVisu starts afresh.
HRESULT VYRDrw3DLinkAnalizer::ReleaseVisu() {
  if (subject_.links && visualisation_) {
    visualisation_ = nullptr;
    return AskLinks([](auto& links, const auto& context) { return links.ReleaseVisu(context); });
  }
  if (!attachment_) return E_FAIL;

  // The sub-analysers release first, since they are destroyed together with the attachment. For
  // the same reason it is reset only after DetachFrom has used its path and viewpoint.
  for (const std::unique_ptr<VYRDrw3DLinkAnalizer>& subAnalyser : attachment_->subAnalysers) subAnalyser->ReleaseVisu();
  VYRVisManager::GetVisManager().DetachFrom(attachment_->path, attachment_->viewpoint);
  attachment_ = nullptr;
  visualisation_ = nullptr;
  return S_OK;
}
