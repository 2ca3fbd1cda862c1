// The drawn parts and the stored flags of a dimension, and the systems that group dimensions.

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/dimensions/VYRDrwDimensionExt.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = DimensionKeys;

// Gives access by index to the line and extension parts of a dimension. It stores nothing itself:
// each call asks the dimension for its layout, so an index is good only as long as the dimension
// does not change between the calls.
class GraphicDimension final : public VYRIDftGraphicDimension {
 public:
  HRESULT CountLineParts(int& count) override { return Count(Layout().lineParts, count); }
  HRESULT GetLinePart(int index, VYRDimPart& part) override { return Pick(Layout().lineParts, index, part); }
  HRESULT CountExtensionParts(int& count) override { return Count(Layout().extensionParts, count); }
  HRESULT GetExtensionPart(int index, VYRDimPart& part) override { return Pick(Layout().extensionParts, index, part); }

 private:
  DimensionLayout Layout() const { return VYRHandle<VYRDrwDimensionExt>(this)->GetLayout(); }

  static HRESULT Count(const std::vector<VYRDimPart>& parts, int& count) {
    count = static_cast<int>(parts.size());
    return S_OK;
  }

  // Indices start at 1: with three parts, 1 to 3 are valid and 3 reads parts[2]. Otherwise the
  // part is left untouched and the call fails, as it does for every index when the list is empty.
  static HRESULT Pick(const std::vector<VYRDimPart>& parts, int index, VYRDimPart& part) {
    if (index < 1 || index > static_cast<int>(parts.size())) return E_INVALIDARG;
    part = parts[index - 1];
    return S_OK;
  }
};

// Keeps its state in the attributes of the dimension that it extends, and none in members.
class DimensionModel final : public VYRIDrwDimDimensionMdl, public VYRIDftDimCumulate {
 public:
  DimensionModelType GetModelType() override {
    return static_cast<DimensionModelType>(Attributes()->GetInteger(Keys::kModelType));
  }
  void SetModelType(DimensionModelType type) override {
    StoreInteger(*Attributes(), Keys::kModelType, static_cast<int>(type));
  }

  bool IsClipDriven() override { return Attributes()->GetBoolean(Keys::kClipDriven); }
  void SetClipDriven(bool driven) override { Attributes()->SetBoolean(Keys::kClipDriven, driven); }

  // The status is the answer itself: E_FAIL means that the dimension is not cumulated, not that
  // the query went wrong.
  HRESULT QueryCumulated() override { return Attributes()->GetBoolean(Keys::kCumulated) ? S_OK : E_FAIL; }
  void SetCumulated(bool cumulated) override { Attributes()->SetBoolean(Keys::kCumulated, cumulated); }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

// Groups dimensions by owning them: the members are its children under one attribute.
class DimensionSystem final : public VYRIDrwDimSystem {
 public:
  HRESULT AddDimension(const VYRISpecObject_var& dimension) override {
    // Refused before anything is touched, so another kind of feature keeps its father.
    if (!dimension.Answers<VYRIDrwDimDimension>()) return E_INVALIDARG;
    // The former father has to be disconnected while it can still be reached; after the change of
    // father, GetFather answers this system.
    if (const VYRIModelEvents_var formerFather = dimension->GetFather()) formerFather->DeconnectFrom(dimension);
    VYR_RETURN_IF_FAILED(dimension->ChangeFather({}, this, Keys::kSystemMembers));
    // The bag that showed it so far gathers its members again.
    VYRI2DGeoVisu_var(dimension)->DropRep();
    // Announced last, with the system as the new parent, once the old representation is gone.
    return VYRDfsVisuEventsToolbox::Announce(dimension, this);
  }

  HRESULT AppendDimensions(VYRListValVYRISpecObject_var& dimensions) override {
    // Appends to what the caller's list already holds, so lists of several systems can be gathered
    // in one.
    dimensions.AppendAll(VYRISpecAttrAccess_var(this)->GetSpecObjects(Keys::kSystemMembers));
    return S_OK;
  }
};

const VYRRegistration<GraphicDimension, VYRIDftGraphicDimension> graphics{VYRClassKind::kCodeExtension, DfDrwDimension};
const VYRRegistration<DimensionModel, VYRIDrwDimDimensionMdl, VYRIDftDimCumulate> models{VYRClassKind::kCodeExtension,
                                                                                         DfDrwDimension};
const VYRRegistration<DimensionSystem, VYRIDrwDimSystem> systems{VYRClassKind::kCodeExtension, DfDrwDimSystem};

}  // namespace
