// The model events and the graphic properties of dress-up elements.

#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/visu/VYRExtIVisProperties.h"
#include "host/system/VYRRegistration.h"

namespace {

// DrwPicture and DrwAreaFill receive the model events below but neither kind of graphic properties
// from here.
class VYRDrwModelEventsImpl : public VYRExtIModelEvents {};

// Adds nothing to its base class; the registration below is what gives the three listed types this
// interface.
class VYRDrwLineicGraphicProperties : public VYRExtILineicGraphicProperties {};

// The properties of an element that is drawn with lines only: black, solid and thin unless they are set.
class VYRDrwVisProperties : public VYRExtIVisProperties {
 public:
  HRESULT GetStandardProperties(VYRVisPropertiesValues& values, VisPropertyType property,
                                VisGeometryType geometry) override {
    // The base class fills the values first, and its status is what the caller gets. The drafting
    // values are merged afterwards, whatever that status is.
    const HRESULT status = VYRExtIVisProperties::GetStandardProperties(values, property, geometry);
    VYRVisPropertiesValues drafting;
    drafting.SetColor(0, 0, 0);
    drafting.SetWidth(1);
    drafting.SetLineType(LineType::kSolid);
    values.Merge(drafting, property);
    return status;
  }

  HRESULT GetSubTypeFromPath(const VYRPathElement& /*path*/, VisPropertyType property, VisGeometryType& geometry,
                             int& index) override {
    // Colour, line type and width belong to the lines. For example, kWidth gives kLine with index
    // 0, while a property of the whole element gives kWhole with index 0.
    const bool isOfLines = property == VisPropertyType::kColor || property == VisPropertyType::kLineType ||
                           property == VisPropertyType::kWidth;
    // Fails before the geometry and the index are written, so the caller's values stay as they
    // were.
    if (!isOfLines && !IsWholeElementProperty(property)) return E_FAIL;
    geometry = isOfLines ? VisGeometryType::kLine : VisGeometryType::kWhole;
    index = 0;
    return S_OK;
  }

  // Accepts just the two geometry types that GetSubTypeFromPath can give, so a change to one must
  // be matched in the other.
  HRESULT AcceptsGeometryType(VisGeometryType geometry) override {
    return geometry == VisGeometryType::kWhole || geometry == VisGeometryType::kLine ? S_OK : E_FAIL;
  }
};

const VYRRegistration<VYRDrwModelEventsImpl, VYRIModelEvents> eventsRegistration{
    VYRClassKind::kDataExtension,
    {"DrwAreaFill", "DrwCenterLine", "DrwAxisLine", "DrwThread", "VYRDrwActivViewCstrLineEarly",
     "VYRDrwAuxViewCstrLineEarly", "DftArrow", "DrwPicture"}};

const VYRRegistration<VYRDrwLineicGraphicProperties, VYRILineicGraphicProperties> lineicRegistration{
    VYRClassKind::kDataExtension, {"DrwCenterLine", "DrwAxisLine", "DrwAnnBroken"}};

// DrwLeader, Ann3DLeader and DrwArrow are registered here for these properties only, not for the
// events or the lineic properties above.
const VYRRegistration<VYRDrwVisProperties, VYRIVisProperties> propertiesRegistration{
    VYRClassKind::kDataExtension,
    {"DrwCenterLine", "DrwThread", "DrwAxisLine", "DrwLeader", "Ann3DLeader", "DrwArrow", "DftArrow"}};

}  // namespace
