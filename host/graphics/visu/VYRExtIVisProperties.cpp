/*
 * Stores and reads the display properties of an element, each as an integer word under a geometry
 * type. A read lays the stored words over the standard values; a write goes through Store, which
 * keeps a feature's words in list attributes and those of other objects in a map. Properties of
 * the whole element are filed under kWhole, whatever geometry the caller names. The lineic
 * extension keeps nothing itself and goes through the object's VYRIVisProperties. Materials are
 * kept apart, in lists by name.
 */
#include "host/graphics/visu/VYRExtIVisProperties.h"

#include <algorithm>

#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/VYRRegistration.h"

namespace {
const VYRRegistration<VYRExtIVisProperties, VYRIVisProperties> visProperties{VYRClassKind::kDataExtension,
                                                                             "VYRFeature"};
const VYRRegistration<VYRExtILineicGraphicProperties, VYRILineicGraphicProperties> lineicProperties{
    VYRClassKind::kCodeExtension, "VYRFeature"};

// A list of integers: a property type and its word, for each property that is set.
VYRAttrKey KeyOf(VisGeometryType geometry) {
  // The keys must stand in the order of kVisGeometryTypes, because a key is found by the position
  // of its type there. An unknown type would make at() throw, so callers check IsKnown first.
  // Words stored under an old key are not found once its text changes.
  static const std::array<VYRAttrKey, kVisGeometryTypes.size()> keys{"_VisWhole", "_VisPoint", "_VisLine", "_VisDitto"};
  return keys.at(static_cast<std::size_t>(std::ranges::find(kVisGeometryTypes, geometry) - kVisGeometryTypes.begin()));
}

bool IsKnown(VisGeometryType geometry) { return std::ranges::count(kVisGeometryTypes, geometry) != 0; }

VisGeometryType HomeOf(VisPropertyType property, VisGeometryType geometry) {
  return IsWholeElementProperty(property) ? VisGeometryType::kWhole : geometry;
}

bool Selects(VisPropertyType selector, VisPropertyType property) {
  return selector == property || selector == VisPropertyType::kAll;
}

// The marker of a point stands in for the lines that it lacks.
VisGeometryType LinesOf(VYRIVisProperties& element) {
  // Only an element that refuses lines and accepts points is treated as a point. The standard
  // AcceptsGeometryType takes both, so it leads to kLine.
  const bool isPoint = FAILED(element.AcceptsGeometryType(VisGeometryType::kLine)) &&
                       SUCCEEDED(element.AcceptsGeometryType(VisGeometryType::kPoint));
  return isPoint ? VisGeometryType::kPoint : VisGeometryType::kLine;
}
}  // namespace

HRESULT VYRExtIVisProperties::GetPropertiesAtt(VYRVisPropertiesValues& values, VisPropertyType property,
                                               VisGeometryType geometry) {
  if (!IsKnown(geometry)) return E_INVALIDARG;
  // The standard values go in first so that stored words replace them: with only a colour stored,
  // the caller gets that colour and the standard width of 1.
  GetStandardProperties(values, property, geometry);
  for (const VisPropertyType each : kVisPropertyTypes) {
    if (Selects(property, each)) values.Merge(GetStoredProperties(HomeOf(each, geometry)), each);
  }
  return S_OK;
}

HRESULT VYRExtIVisProperties::SetPropertiesAtt(const VYRVisPropertiesValues& values, VisPropertyType property,
                                               VisGeometryType geometry) {
  // A single named property must come with a word. Empty values therefore pass only with kAll,
  // where they mean a reset.
  if (!IsKnown(geometry) || (property != VisPropertyType::kAll && !values.GetWord(property))) return E_INVALIDARG;
  if (values.IsEmpty()) return Reset(geometry);
  for (const VisPropertyType each : kVisPropertyTypes) {
    // With kAll, a property without a word keeps what is stored.
    if (!Selects(property, each) || !values.GetWord(each)) continue;
    if (const HRESULT status = Store(each, HomeOf(each, geometry), values.GetWord(each)); FAILED(status)) return status;
  }
  // Only an existing representation is touched up; a later build applies the stored properties
  // itself.
  if (const VYRI2DGeoVisu_var visu(this); visu && visu->GiveRep()) visu->SetGraphicAttribut();
  return S_OK;
}

VYRVisPropertiesValues VYRExtIVisProperties::GetStoredProperties(VisGeometryType geometry) {
  if (!IsKnown(geometry)) return {};
  const VYRISpecAttrAccess_var attributes(this);
  if (!attributes) return transient_[geometry];
  VYRVisPropertiesValues values;
  const VYRRawCollint pairs = attributes->GetIntegers(KeyOf(geometry));
  // The list counts from 1 and alternates type and word, so four entries are read at i = 1 and i =
  // 3. A last entry without a partner is skipped.
  for (int i = 1; i < pairs.Size(); i += 2) values.SetWord(static_cast<VisPropertyType>(pairs[i]), pairs[i + 1]);
  return values;
}

HRESULT VYRExtIVisProperties::GetStandardProperties(VYRVisPropertiesValues& values, VisPropertyType property,
                                                    VisGeometryType /*geometry*/) {
  VYRVisPropertiesValues standard;
  standard.SetColor(0, 0, 0);
  standard.SetLineType(LineType::kSolid);
  standard.SetWidth(1);
  standard.SetInheritance(VisPropertyType::kColor, false);
  standard.SetShow(ShowMode::kShown);
  standard.SetPick(PickMode::kPickable);
  // Copies just the requested property, or all of them for kAll.
  values.Merge(standard, property);
  return S_OK;
}

HRESULT VYRExtIVisProperties::GetSubTypeFromPath(const VYRPathElement& /*path*/, VisPropertyType property,
                                                 VisGeometryType& geometry, int& index) {
  // The path plays no part: the first accepted type wins, so a class that refuses lines answers
  // with points. For a whole-element property each candidate turns into kWhole. On failure the
  // outputs stay untouched.
  for (const VisGeometryType candidate : {VisGeometryType::kLine, VisGeometryType::kPoint, VisGeometryType::kDitto}) {
    if (FAILED(AcceptsGeometryType(HomeOf(property, candidate)))) continue;
    geometry = HomeOf(property, candidate);
    index = 0;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT VYRExtIVisProperties::AcceptsGeometryType(VisGeometryType geometry) {
  return IsKnown(geometry) ? S_OK : E_FAIL;
}

HRESULT VYRExtIVisProperties::Store(VisPropertyType property, VisGeometryType geometry, std::optional<int> word) {
  VYRVisPropertiesValues values = GetStoredProperties(geometry);
  // An unchanged word ends here, so the feature's attributes are not written again.
  if (values.GetWord(property) == word) return S_OK;
  values.SetWord(property, word);
  const VYRISpecObject_var feature(this);
  if (!feature) {
    transient_[geometry] = values;
    return S_OK;
  }
  VYRRawCollint pairs;
  // The whole list is written anew, so a cleared property vanishes by being left out.
  for (const VisPropertyType each : kVisPropertyTypes) {
    if (const std::optional<int> stored = values.GetWord(each)) {
      pairs.Append(static_cast<int>(each));
      pairs.Append(*stored);
    }
  }
  feature->AddListAttribute(KeyOf(geometry), TCKind::kInteger, VYRAttrInOut::kInternal);
  return VYRISpecAttrAccess_var(feature)->SetIntegers(KeyOf(geometry), pairs);
}

HRESULT VYRExtIVisProperties::Reset(VisGeometryType geometry) {
  // Kept for the comparison at the end, so that a reset that clears nothing causes no rebuild.
  const VYRVisPropertiesValues before = GetStoredProperties(geometry);
  for (const VisPropertyType each : kVisPropertyTypes) {
    // Whole-element properties survive a reset, even one of kWhole.
    if (IsWholeElementProperty(each)) continue;
    if (const HRESULT status = Store(each, geometry, std::nullopt); FAILED(status)) return status;
  }
  // Only a new build brings back the attributes that the properties replaced.
  if (const VYRIModelDisplay_var display(this); display && GetStoredProperties(geometry) != before)
    display->ModifyRep(VYRModify(this));
  return S_OK;
}

HRESULT ApplyVisPropertiesFromObjectToObject(const VYRIVisProperties_var& from, const VYRIVisProperties_var& to) {
  if (!from || !to) return E_INVALIDARG;
  for (const VisGeometryType geometry : kVisGeometryTypes) {
    const VYRVisPropertiesValues values = from->GetStoredProperties(geometry);
    // Empty values would make SetPropertiesAtt reset the target, so a type with nothing stored in
    // the source leaves the target's own words alone.
    if (values.IsEmpty()) continue;
    if (const HRESULT status = to->SetPropertiesAtt(values, VisPropertyType::kAll, geometry); FAILED(status))
      return status;
  }
  return S_OK;
}

HRESULT VYRExtILineicGraphicProperties::SetColor(unsigned red, unsigned green, unsigned blue) {
  VYRVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return Write(VisPropertyType::kColor, values.GetWord(VisPropertyType::kColor));
}

HRESULT VYRExtILineicGraphicProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  VYRVisPropertiesValues values;
  values.SetWord(VisPropertyType::kColor, Read(VisPropertyType::kColor));
  return values.GetColor(red, green, blue);
}

std::optional<int> VYRExtILineicGraphicProperties::Read(VisPropertyType property) {
  VYRVisPropertiesValues values;
  // Without the interface the result stays empty, and getters such as GetThickness fall back on
  // their defaults.
  if (const VYRIVisProperties_var properties(this); properties)
    properties->GetPropertiesAtt(values, property, LinesOf(*properties));
  return values.GetWord(property);
}

HRESULT VYRExtILineicGraphicProperties::Write(VisPropertyType property, std::optional<int> word) {
  const VYRIVisProperties_var properties(this);
  VYRVisPropertiesValues values;
  values.SetWord(property, word);
  // The standard SetPropertiesAtt answers E_INVALIDARG when the word is missing.
  return properties ? properties->SetPropertiesAtt(values, property, LinesOf(*properties)) : E_FAIL;
}

HRESULT VYRExtIGraphicMaterial::AddGraphicMaterial(std::shared_ptr<VYRGraphicMaterial> material,
                                                   const VYRUnicodeString& name) {
  if (!material) return E_INVALIDARG;
  materials_[name].push_back(std::move(material));
  return S_OK;
}

std::vector<std::shared_ptr<VYRGraphicMaterial>> VYRExtIGraphicMaterial::GetGraphicMaterials(
    const VYRUnicodeString& name) const {
  const auto named = materials_.find(name);
  // A lookup with find leaves the map unchanged for an unknown name. The returned vector is a
  // copy, but shares the materials.
  if (named == materials_.end()) return {};
  return named->second;
}
