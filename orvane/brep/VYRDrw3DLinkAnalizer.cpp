// What the 3D link analyser knows of documents, products, parts and legacy models.

#include "orvane/brep/VYRDrw3DLinkAnalizer.h"

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRDocument.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/topology/VYRBody.h"
#include "orvane/brep/ModelServices.h"
#include "orvane/brep/VYRDrwTimer.h"
#include "orvane/support/VYRDrwTraces.h"

namespace {

constexpr int kTimingTraceLevel = 5;

// Positions in the list of solids and domains.
constexpr int kFirstSolid = 1;
constexpr int kFirstFr = 2;

// A null document and one of an unlisted kind both give kNone, so any other answer means that
// there is a document. TakeDocument relies on this when it dereferences it.
VYRDrw3DLinkType TypeOf(const VYRDocument_var& document) {
  if (!document) return VYRDrw3DLinkType::kNone;
  if (document->IsAKindOf(kProductDocument)) return VYRDrw3DLinkType::kProduct;
  if (document->IsAKindOf(kPartDocument)) return VYRDrw3DLinkType::kPart;
  if (document->IsAKindOf(kModelDocument) || document->IsAKindOf(kZebuModelDocument)) {
    return VYRDrw3DLinkType::kLegacyModel;
  }
  return document->IsAKindOf(kVgrDocument) ? VYRDrw3DLinkType::kVgr : VYRDrw3DLinkType::kNone;
}

VYRBaseUnknown_var FirstRootOf(const VYRIDocRoots_var& document) {
  const VYRListValVYRBaseUnknown_var roots = document ? document->GetRoots() : VYRListValVYRBaseUnknown_var();
  // These lists count from 1, so this is the first root, not the second.
  return roots.IsEmpty() ? nullptr : roots[1];
}

// A linkable that is no product itself may be a request that leads to one. Only its first
// subrequest is followed, and the result is null if that is no product either.
VYRIProduct_var FindProductBehind(const VYRILinkableObject_var& linkable) {
  if (linkable.Answers<VYRIProduct>()) return linkable;
  const VYRIDftGenRequest_var request = linkable;
  if (!request) return nullptr;
  const std::vector<VYRDftGenRequestWithMatrix> subRequests = request->GetSubRequests(VYRDftGenContext());
  return subRequests.empty() ? nullptr : subRequests.front().GetGenRequest();
}

VYRILinkableObject_var ShapeOf(const VYRIProductInSession_var& product) {
  return product ? product->GetShape() : nullptr;
}

bool IsShown(const VYRBaseUnknown_var& product) {
  // The assembly's own show flag decides if there is one; the general visual properties are read
  // only without it. An object with neither, or whose show mode cannot be read, counts as hidden.
  if (const VYRIAsmGraphicProperties_var properties = product) return properties->IsShown();
  const VYRIVisProperties_var properties = product;
  if (!properties) return false;
  VYRVisPropertiesValues values;
  ShowMode mode = ShowMode::kHidden;
  properties->GetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kDitto);
  return SUCCEEDED(values.GetShow(mode)) && mode != ShowMode::kHidden;
}

// Goes down from father to child and stops at a hidden product, so everything below it is left out
// even if its own flag says shown. A product without a shape is not listed, but its children are
// still visited.
void AppendVisualized(const VYRIProduct_var& product, VYRListValVYRISpecObject_var& visualized) {
  if (!IsShown(product)) return;
  if (ShapeOf(product)) visualized.Append(product);
  for (const VYRIProduct_var& child : product->GetChildren()) AppendVisualized(child, visualized);
}

// Appends to the list and does not clear it, so the tools of a part can be gathered one after
// another. Bodies without cells and infinite ones are left out, since they would add nothing
// finite to measure or show.
void AppendToolAndBodies(const VYRIDftGenRequest_var& request, const VYRDftGenContext& context,
                         VYRListValVYRBaseUnknown_var& list) {
  if (!request) return;
  list.Append(VYRIBasicTool_var(request));
  for (const VYRDftGenResult& result : request->GetResults(context)) {
    const VYRBody_var& body = result.GetBody();
    if (body && body->GetCellCount() > 0 && !VYRTopBodyTools::GetInfinite(body)) list.Append(body);
  }
}

// Splits the alternating list of solids and domains. From [solid A, domain A, solid B, domain B],
// first = 1 picks positions 1 and 3, the solids, and first = 2 picks positions 2 and 4, the
// domains.
VYRListValVYRBaseUnknown_var EverySecond(const VYRListValVYRBaseUnknown_var& list, int first) {
  VYRListValVYRBaseUnknown_var picked;
  for (int position = first; position <= list.Size(); position += 2) picked.Append(list[position]);
  return picked;
}

}  // namespace

VYRDrw3DLinkAnalizer::VYRDrw3DLinkAnalizer() = default;

VYRDrw3DLinkAnalizer::VYRDrw3DLinkAnalizer(const VYRILinkableObject_var& linkable) {
  const VYRDocument_var document = VYRGetDocumentOf(linkable);
  // TypeOf does not test for shape documents, so they are recognised here and handled as parts.
  const bool isShape = document && document->IsAKindOf(kShapeDocument);
  subject_.linkable = linkable;
  TakeDocument(document, isShape ? VYRDrw3DLinkType::kPart : TypeOf(document));
  ListMembers();
}

VYRDrw3DLinkAnalizer::VYRDrw3DLinkAnalizer(const VYRIView_var& view) {
  // Must be set before Construct, which asks the view for the linked object of a part. If the view
  // has no generative links, the view is all that is known and the type stays kNone.
  subject_.view = view;
  const VYRIDftView_var publicView = view;
  VYRIDftGenView_var generated;
  VYRIDftGenViewLinks_var links;
  if (publicView && SUCCEEDED(publicView->GetGenerativeBehavior(generated)) && SUCCEEDED(generated->GetLinks(links))) {
    Construct(links);
  }
}

VYRDrw3DLinkAnalizer::VYRDrw3DLinkAnalizer(const VYRIDftGenViewLinks_var& links) { Construct(links); }

VYRDrw3DLinkAnalizer::VYRDrw3DLinkAnalizer(const VYRDrw3DLinkAnalizer& other)
    : subject_(other.subject_), context_(other.context_) {}

VYRDrw3DLinkAnalizer& VYRDrw3DLinkAnalizer::operator=(const VYRDrw3DLinkAnalizer& other) {
  if (this == &other) return *this;
  // Has to come before the subject is replaced: ReleaseVisu looks at the old links and the old
  // attachment to decide how to let go of the bag. Its failure only means that there was nothing
  // to release.
  ReleaseVisu();
  subject_ = other.subject_;
  context_ = other.context_;
  caches_ = {};
  return *this;
}

VYRDrw3DLinkAnalizer::~VYRDrw3DLinkAnalizer() = default;

void VYRDrw3DLinkAnalizer::Construct(const VYRIDftGenViewLinks_var& links) {
  if (!links) return;
  VYRDocument_var document;
  links->GetSourceDocument(document);
  subject_.links = links;
  TakeDocument(document, TypeOf(document));

  const bool isPartInView = subject_.type == VYRDrw3DLinkType::kPart && subject_.view;
  // For a part seen in a view the linkable is the object that the view names; otherwise the links
  // themselves stand in for it, and FindProductBehind can reach a product through their first
  // subrequest. ListMembers reads the linkable and the type, so both are set before it runs.
  subject_.linkable = isPartInView ? subject_.view->GetLinkedObject() : VYRILinkableObject_var(links);
  ListMembers();
}

void VYRDrw3DLinkAnalizer::TakeDocument(const VYRDocument_var& document, VYRDrw3DLinkType type) {
  subject_.document = document;
  subject_.type = type;
  if (type != VYRDrw3DLinkType::kNone && type != VYRDrw3DLinkType::kVgr) {
    subject_.rootContainer = document->GetRootContainer();
  }
}

// Anything but a product document is terminal and has no members. So is a product document in
// which no product was found.
void VYRDrw3DLinkAnalizer::ListMembers() {
  subject_.isTerminal = true;
  if (subject_.type != VYRDrw3DLinkType::kProduct) return;
  subject_.product = FindProductBehind(subject_.linkable);
  if (!subject_.product) return;

  const std::optional<VYRProductList> below = subject_.product->GetAllChildren();
  subject_.isTerminal = !below || below->IsEmpty();
  // An empty list of children leaves the members empty, but when GetAllChildren answers no list at
  // all, the product becomes its own single member. The analyser is terminal in both cases.
  subject_.members = VYRQueryAll<VYRISpecObject>(below.value_or(VYRProductList{subject_.product}));
}

// Drops no cache, so the context has to be set before the first question that depends on it.
// MeasureProduct and ShowShapeOf do so right after they create an analyser.
HRESULT VYRDrw3DLinkAnalizer::SetContext(const VYRUnicodeString& context) {
  context_ = context;
  return S_OK;
}

VYRDftGenContext VYRDrw3DLinkAnalizer::MakeRequestContext() const {
  return VYRDftGenContext(VYRListValVYRUnicodeString{context_});
}

VYRIPrtPart_var VYRDrw3DLinkAnalizer::GetPrtPart() const {
  const VYRIPrtContainer_var container = subject_.rootContainer;
  return subject_.type == VYRDrw3DLinkType::kPart && container ? container->GetPart() : nullptr;
}

VYRBody_var VYRDrw3DLinkAnalizer::GetMainBody() const {
  const VYRIGenPartRequest_var part = GetPrtPart();
  const VYRIGenBodyRequest_var request = part ? part->GetBodyRequest(context_) : nullptr;
  if (!request) return nullptr;
  const VYRList<VYRBody_var> bodies = request->GetBodies(context_);
  return bodies.IsEmpty() ? nullptr : bodies[1];
}

VYRListValVYRBaseUnknown_var VYRDrw3DLinkAnalizer::GetListOfToolsAndBodies() {
  // An empty list that was computed is kept and not worked out again. If the subject is neither a
  // tool nor a part, nothing is stored, and each call looks again and answers an empty list.
  if (!caches_.toolsAndBodies) ComputeToolsAndBodies();
  return caches_.toolsAndBodies.value_or(VYRListValVYRBaseUnknown_var());
}

void VYRDrw3DLinkAnalizer::ComputeToolsAndBodies() {
  VYRDrwTimer timer;
  timer.Start();

  const VYRDftGenContext context = MakeRequestContext();
  // A tool answers for itself alone, even inside a part with others; only otherwise are all the
  // tools of the part scanned. The emplace discards an earlier list, so a direct call computes
  // afresh.
  if (subject_.linkable.Answers<VYRIBasicTool>()) {
    AppendToolAndBodies(subject_.linkable, context, caches_.toolsAndBodies.emplace());
  } else if (const VYRIDftGenRequest_var part = GetPrtPart()) {
    VYRListValVYRBaseUnknown_var& list = caches_.toolsAndBodies.emplace();
    for (const VYRDftGenRequestWithMatrix& tool : part->GetSubRequests(context)) {
      AppendToolAndBodies(tool.GetGenRequest(), context, list);
    }
  }

  timer.Stop();
  GetGenPerfTrace().WriteAtLevel(
      kTimingTraceLevel,
      "GEN_DRW_PERF : VYRDrw3DLinkAnalizer::ComputeToolsAndBodies : Temps scanne de la part : cpu=", timer.GetCPU(),
      " ell=", timer.GetElapsed());
}

VYRIProduct_var VYRDrw3DLinkAnalizer::GetRootProduct() const {
  // The product of the subject is found only in product documents, so for a part the first root of
  // its document is taken instead.
  return subject_.type == VYRDrw3DLinkType::kPart ? VYRIProduct_var(FirstRootOf(subject_.document)) : subject_.product;
}

VYRListValVYRISpecObject_var VYRDrw3DLinkAnalizer::GetAllTerminalProduct(bool shownOnly) {
  if (!caches_.terminalProducts) {
    VYRListValVYRISpecObject_var& terminals = caches_.terminalProducts.emplace();
    for (const VYRISpecObject_var& member : subject_.members) {
      const VYRILinkableObject_var shape = ShapeOf(member);
      // A member whose shape is the analysed object itself is left out, so that the object is not
      // counted as a part of itself.
      if (shape && shape != subject_.linkable) terminals.Append(member);
    }
  }

  // The kept list holds shown and hidden members alike, and the flags are read at each call. A
  // member that is hidden later therefore drops out without a new analyser.
  VYRListValVYRISpecObject_var wanted;
  for (const VYRISpecObject_var& terminal : *caches_.terminalProducts) {
    if (!shownOnly || IsShown(terminal)) wanted.Append(terminal);
  }
  return wanted;
}

VYRListValVYRISpecObject_var VYRDrw3DLinkAnalizer::GetAllVisualizedProduct(const VYRIProduct_var& product) const {
  VYRListValVYRISpecObject_var visualized;
  AppendVisualized(product, visualized);
  return visualized;
}

VYRMathTransformation VYRDrw3DLinkAnalizer::GetAbsolutePosition(const VYRIProduct_var& product) const {
  const VYRIMovable_var movable = product;
  if (!movable || subject_.type != VYRDrw3DLinkType::kProduct) return {};
  return movable->GetAbsolutePosition();
}

VYRMathTransformation VYRDrw3DLinkAnalizer::GetRelativePosition(const VYRIProduct_var& product) const {
  const VYRIMovable_var movable = product;
  const VYRIMovable_var analysed = subject_.product;
  if (!movable || !analysed) return {};
  // For the root of the document, the position relative to the analysed product is the absolute
  // one, so it is asked for directly. Without a movable member or an analysed product the answer
  // is the identity.
  const bool isRoot = analysed == FirstRootOf(subject_.document);
  return isRoot ? movable->GetAbsolutePosition() : movable->GetRelativePosition(analysed);
}

std::unique_ptr<VYRDrw3DLinkAnalizer> VYRDrw3DLinkAnalizer::GetRepresentationAnalizer(
    const VYRIProduct_var& product) const {
  const VYRILinkableObject_var shape = ShapeOf(product);
  if (!shape || subject_.type != VYRDrw3DLinkType::kProduct) return nullptr;
  // Built on a 3D object, the new analyser has no links and measures and shows the shape itself.
  // It starts without this one's context, which the caller passes on where it matters.
  return std::make_unique<VYRDrw3DLinkAnalizer>(shape);
}

HRESULT VYRDrw3DLinkAnalizer::ChangeProductMode(ProductMode mode) {
  const VYRIProductContext_var product = subject_.linkable;
  if (!product) return E_FAIL;
  // An enum can carry a value outside its enumerators, for instance after a cast from a number, so
  // the mode is checked before it is translated.
  if (mode != ProductMode::kVisualization && mode != ProductMode::kDesign) return E_INVALIDARG;
  product->SetWorkMode(mode == ProductMode::kDesign ? VYRWorkMode::kDesignMode : VYRWorkMode::kVisuMode, true);
  return S_OK;
}

VYRListValVYRBaseUnknown_var VYRDrw3DLinkAnalizer::GetSolidAndFr(bool displayedOnly) {
  if (subject_.type != VYRDrw3DLinkType::kLegacyModel) return {};
  // Only the displayed list is kept; a request for all solids reads the model each time and leaves
  // the kept list alone. Whether that list exists also matters to MeasureLegacyModel and GetVisu.
  if (displayedOnly && caches_.displayedSolidsAndFrs) return *caches_.displayedSolidsAndFrs;

  VYRListValVYRBaseUnknown_var pairs =
      GetSolidAndFrFromModelContainer(GetMasterContainerFromModel(subject_.rootContainer), displayedOnly);
  if (displayedOnly) caches_.displayedSolidsAndFrs = pairs;
  return pairs;
}

VYRListValVYRBaseUnknown_var VYRDrw3DLinkAnalizer::GetFr(bool displayedOnly) {
  return EverySecond(GetSolidAndFr(displayedOnly), kFirstFr);
}

VYRListValVYRBaseUnknown_var VYRDrw3DLinkAnalizer::GetSolid(bool displayedOnly) {
  return EverySecond(GetSolidAndFr(displayedOnly), kFirstSolid);
}
