// The name and the graphic properties of an area fill. Its colour is that of its pattern.

#include <algorithm>
#include <array>
#include <cstdio>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/drawing/knowledge/VYRDrwInstanceAdapt.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRExtIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/AreaFillStorage.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr unsigned kMaxChannel = 255;
// The highest line type that SetExplodeLineType passes on as it is.
constexpr int kLastExplodedLineType = 7;

// Taking a handle lets the classes below pass `this`, which is converted to the fill's interface.
// The result is null for a fill without a pattern, which the callers must test.
VYRIDrwPattern_var PatternOf(const VYRIDrwAreaFill_var& fill) { return fill->GetPattern(); }

class VYRDrwAreaFillAlias final : public VYREOsmAlias {
 public:
  void SetAlias(const VYRUnicodeString& alias) override {
    VYRISpecAttrAccess_var(this)->SetString(AreaFillKeys::Alias(), alias);
  }

  VYRUnicodeString GetAlias() const override {
    const VYRISpecAttrAccess_var fill(this);
    // Until a name has been stored in the attribute, the base class supplies one.
    return fill->IsValuated(AreaFillKeys::Alias()) ? fill->GetString(AreaFillKeys::Alias()) : VYREOsmAlias::GetAlias();
  }
};

// Adds nothing to its base. What counts is its registration below, through which
// VYRDrwAreaFillVisu gets the fill's VYRIGraphicMaterial and attaches the material of a motif.
class VYRDrwAreaFillExtIGraphicMaterial final : public VYRExtIGraphicMaterial {};

// A fill has a layer and can be hidden; the rest of its look is in its pattern.
class VYRDrwAreaFillExtIVisProperties final : public VYRExtIVisProperties {
 public:
  HRESULT GetSubTypeFromPath(const VYRPathElement& /*path*/, VisPropertyType property, VisGeometryType& geometry,
                             int& index) override {
    // Properties of other kinds are refused. The path plays no part, as an accepted property
    // applies to the whole fill, with index 0.
    if (!IsWholeElementProperty(property)) return E_FAIL;
    geometry = VisGeometryType::kWhole;
    index = 0;
    return S_OK;
  }

  HRESULT AcceptsGeometryType(VisGeometryType geometry) override {
    // Depends on the order of the enumerators: geometry types with a value above kWhole are
    // refused.
    return geometry <= VisGeometryType::kWhole ? S_OK : E_FAIL;
  }
};

class VYRDrwAreaFillGraphicProp final : public VYRExtILineicGraphicProperties {
 public:
  // A model event, not a mere redraw: the dittos of a component that holds the fill only borrow its representation.
  HRESULT SetColor(unsigned red, unsigned green, unsigned blue) override {
    const VYRISpecObject_var pattern = VYRIDrwAreaFill_var(this)->GetPattern();
    // The colour is stored in the pattern, which other fills may show too, so the redraw below
    // goes by the pattern. Without one, this fill alone is told of the change.
    SetPatternColor(pattern, VYRColor::FromChannels(red, green, blue).Pack());
    if (pattern) {
      RedrawFillsShowing(pattern);
    } else {
      VYRDfsVisuEventsToolbox::DispatchModify(this);
    }
    return S_OK;
  }

  // That of the last hatch, and black for a pattern without colour.
  HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) override {
    const VYRIDrwPattern_var pattern = PatternOf(this);
    // GetPatternDefinition hands over a temporary owner that lives until the end of this
    // statement, so its raw pointer must not be kept. The list holds plain numbers and stays
    // valid. A fill without a pattern passes null.
    const std::vector<std::uint32_t> colors =
        ListPatternColors(pattern ? pattern->GetPatternDefinition().get() : nullptr);
    const VYRColor color = VYRColor::Unpack(colors.empty() ? 0 : colors.back());
    red = color.red;
    green = color.green;
    blue = color.blue;
    return S_OK;
  }
};

class VYREDrwAreaFillSetPropAtExplode final : public VYRIDftSetPropAtExplode {
 public:
  HRESULT SetExplodeColor(unsigned red, unsigned green, unsigned blue) override {
    // Testing the largest channel covers the three: a single value of 256 refuses the whole colour
    // before the pattern is touched.
    VYR_REQUIRE(std::max({red, green, blue}) <= kMaxChannel, "", E_UNEXPECTED);
    const VYRIDrwPattern_var pattern = PatternOf(this);
    VYR_REQUIRE_HANDLE(pattern, E_UNEXPECTED);
    SetPatternColor(pattern, VYRColor::FromChannels(red, green, blue).Pack());
    RedrawLookOfFillsShowing(pattern);
    return S_OK;
  }

  HRESULT SetExplodeLineType(int lineType) override {
    const int solid = static_cast<int>(LineType::kSolid);
    // A line type outside the range from solid to 7 is not refused but replaced: 9 is stored as
    // solid.
    const bool isKnown = lineType >= solid && lineType <= kLastExplodedLineType;
    return SetOnHatching(&VYRIDrwHatchingPattern::SetLineType, isKnown ? lineType : solid);
  }

  HRESULT SetExplodeThickness(int thickness) override {
    return SetOnHatching(&VYRIDrwHatchingPattern::SetThickness, thickness);
  }

 private:
  // Shared by line type and thickness, which pass their setter as a member pointer. A missing
  // pattern is an error, while one that is not a hatching is left alone and still gives S_OK.
  HRESULT SetOnHatching(void (VYRIDrwHatchingPattern::*set)(int), int value) {
    const VYRIDrwPattern_var pattern = PatternOf(this);
    VYR_REQUIRE_HANDLE(pattern, E_UNEXPECTED);
    if (const VYRIDrwHatchingPattern_var hatching(pattern); hatching) {
      (*hatching.*set)(value);
      RedrawLookOfFillsShowing(pattern);
    }
    return S_OK;
  }
};

// Gives formulas and rules the computed attribute "Color", as "#RRGGBB".
class VYREDrwAreaFillInstance final : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgeTypeName() override { return "DrwAreaFill"; }
  VYRUnicodeString GetKnowledgePackageName() override { return "DrwDressUpPackage"; }

  VYRIValue_var GetValue(const VYRUnicodeString& name) override {
    return name == "Color" ? GetCommonColor() : VYRDrwInstanceAdapt::GetValue(name);
  }

 private:
  // Null for hatches of different colours.
  VYRIValue_var GetCommonColor() {
    const VYRIDrwPattern_var pattern = PatternOf(this);
    VYR_REQUIRE_HANDLE(pattern, nullptr);
    const std::unique_ptr<VYRPatternVisu> value = pattern->GetPatternDefinition();
    VYR_REQUIRE_POINTER(value, nullptr);

    const std::vector<std::uint32_t> colors = ListPatternColors(value.get());
    // Drops the lowest 8 bits, which hold the opacity: 0xFF800040 becomes 0xFF8000. Hatches that
    // differ in opacity alone thus count as having one colour.
    const auto withoutOpacity = [](std::uint32_t color) { return color >> 8; };
    // Searches for two neighbours that differ; finding none means that the colours are equal
    // throughout. The test for an empty list also protects the call of front() below.
    if (colors.empty() || std::ranges::adjacent_find(colors, std::not_equal_to(), withoutOpacity) != colors.end()) {
      return nullptr;
    }
    // Room for 7 characters and the terminator, which sizeof includes. At most 24 bits remain
    // after the shift, so %06X writes exactly six digits, with leading zeros: 0x0000FF80 gives
    // "#0000FF".
    std::array<char, sizeof "#RRGGBB"> text{};
    std::snprintf(text.data(), text.size(), "#%06X", withoutOpacity(colors.front()));
    return VYRGetVolatileParmFactory()->CreateString({}, text.data());
  }
};

const VYRRegistration<VYRDrwAreaFillAlias, VYRIAlias> alias{VYRClassKind::kCodeExtension, DfDrwAreaFill};
const VYRRegistration<VYRDrwAreaFillExtIGraphicMaterial, VYRIGraphicMaterial> materials{VYRClassKind::kDataExtension,
                                                                                        DfDrwAreaFill};
const VYRRegistration<VYRDrwAreaFillExtIVisProperties, VYRIVisProperties> properties{VYRClassKind::kDataExtension,
                                                                                     DfDrwAreaFill};
const VYRRegistration<VYRDrwAreaFillGraphicProp, VYRILineicGraphicProperties> lines{VYRClassKind::kDataExtension,
                                                                                    DfDrwAreaFill};
const VYRRegistration<VYREDrwAreaFillSetPropAtExplode, VYRIDftSetPropAtExplode> explode{VYRClassKind::kCodeExtension,
                                                                                        DfDrwAreaFill};
const VYRRegistration<VYREDrwAreaFillInstance, VYRIInstance, VYRIInstanceAttributes, VYRIParmPublisher> knowledge{
    VYRClassKind::kDataExtension, DfDrwAreaFill};

}  // namespace
