// The standard implementations of the interfaces of VYRIVisProperties.h, and the bases of those that differ.
#pragma once

#include <map>

#include "host/graphics/visu/VYRIVisProperties.h"

// A feature keeps its properties in internal attributes, so they are undone and copied with it. For any other object
// they live here.
class VYRExtIVisProperties : public VYRIVisProperties {
 public:
  HRESULT GetPropertiesAtt(VYRVisPropertiesValues& values, VisPropertyType property, VisGeometryType geometry) override;
  HRESULT SetPropertiesAtt(const VYRVisPropertiesValues& values, VisPropertyType property,
                           VisGeometryType geometry) override;
  VYRVisPropertiesValues GetStoredProperties(VisGeometryType geometry) override;

  // Black, solid, thin, imposing nothing, shown and pickable. An element is on no layer until it is put on one.
  HRESULT GetStandardProperties(VYRVisPropertiesValues& values, VisPropertyType property,
                                VisGeometryType geometry) override;
  HRESULT GetSubTypeFromPath(const VYRPathElement& path, VisPropertyType property, VisGeometryType& geometry,
                             int& index) override;
  // Accepts every type.
  HRESULT AcceptsGeometryType(VisGeometryType geometry) override;

 private:
  HRESULT Store(VisPropertyType property, VisGeometryType geometry, std::optional<int> word);
  HRESULT Reset(VisGeometryType geometry);

  std::map<VisGeometryType, VYRVisPropertiesValues> transient_;
};

// Reads and writes through the object's VYRIVisProperties.
class VYRExtILineicGraphicProperties : public VYRILineicGraphicProperties {
 public:
  HRESULT SetColor(unsigned red, unsigned green, unsigned blue) override;
  HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) override;
  HRESULT SetThickness(int index) override { return Write(VisPropertyType::kWidth, index); }
  int GetThickness() override { return Read(VisPropertyType::kWidth).value_or(1); }
  HRESULT SetLineType(int type) override { return Write(VisPropertyType::kLineType, type); }
  int GetLineType() override { return Read(VisPropertyType::kLineType).value_or(static_cast<int>(LineType::kSolid)); }
  HRESULT SetShowMode(ShowMode mode) override { return Write(VisPropertyType::kShow, static_cast<int>(mode)); }
  ShowMode GetShowMode() override { return static_cast<ShowMode>(Read(VisPropertyType::kShow).value_or(0)); }
  HRESULT SetPickMode(PickMode mode) override { return Write(VisPropertyType::kPick, static_cast<int>(mode)); }
  PickMode GetPickMode() override { return static_cast<PickMode>(Read(VisPropertyType::kPick).value_or(0)); }

 private:
  std::optional<int> Read(VisPropertyType property);
  HRESULT Write(VisPropertyType property, std::optional<int> word);
};

class VYRExtIGraphicMaterial : public VYRIGraphicMaterial {
 public:
  HRESULT AddGraphicMaterial(std::shared_ptr<VYRGraphicMaterial> material, const VYRUnicodeString& name) override;
  void RemoveAll(const VYRUnicodeString& name) override { materials_.erase(name); }
  std::vector<std::shared_ptr<VYRGraphicMaterial>> GetGraphicMaterials(const VYRUnicodeString& name) const override;

 private:
  std::map<VYRUnicodeString, std::vector<std::shared_ptr<VYRGraphicMaterial>>> materials_;
};
