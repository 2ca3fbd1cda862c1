// The interfaces through which an element's look is read and changed. Every feature answers the first two.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/visu/VYRVisPropertiesValues.h"
#include "host/system/VYRHandle.h"
#include "host/system/VYRUnicodeString.h"

class VYRGraphicMaterial;
class VYRPathElement;

// Properties stored by (property type, geometry type). A change shows in the element's representation at once, but
// sends no event: see VYRDfsVisuEventsToolbox::DispatchModifyVisProperties.
struct VYRIVisProperties : virtual VYRBaseUnknown {
  // Adds one property, or all, to the values. One that is not set reads as GetStandardProperties gives it.
  virtual HRESULT GetPropertiesAtt(VYRVisPropertiesValues& values, VisPropertyType property,
                                   VisGeometryType geometry) = 0;
  // Stores what the values hold of the property; E_INVALIDARG when they lack it. With kAll, values that hold nothing
  // at all reset the geometry type's colour, line type, width and inheritance.
  virtual HRESULT SetPropertiesAtt(const VYRVisPropertiesValues& values, VisPropertyType property,
                                   VisGeometryType geometry) = 0;
  // Only the values that have been set.
  virtual VYRVisPropertiesValues GetStoredProperties(VisGeometryType geometry) = 0;

  virtual HRESULT GetStandardProperties(VYRVisPropertiesValues& values, VisPropertyType property,
                                        VisGeometryType geometry) = 0;
  // The geometry type, and the part of it, under which a selected element keeps a property.
  virtual HRESULT GetSubTypeFromPath(const VYRPathElement& path, VisPropertyType property, VisGeometryType& geometry,
                                     int& index) = 0;
  // S_OK or E_FAIL.
  virtual HRESULT AcceptsGeometryType(VisGeometryType geometry) = 0;
};
using VYRIVisProperties_var = VYRHandle<VYRIVisProperties>;

// The visual properties of an element's lines, one at a time.
struct VYRILineicGraphicProperties : virtual VYRBaseUnknown {
  virtual HRESULT SetColor(unsigned red, unsigned green, unsigned blue) = 0;
  virtual HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) = 0;
  virtual HRESULT SetThickness(int index) = 0;
  virtual int GetThickness() = 0;
  virtual HRESULT SetLineType(int type) = 0;
  virtual int GetLineType() = 0;
  virtual HRESULT SetShowMode(ShowMode mode) = 0;
  virtual ShowMode GetShowMode() = 0;
  virtual HRESULT SetPickMode(PickMode mode) = 0;
  virtual PickMode GetPickMode() = 0;
};
using VYRILineicGraphicProperties_var = VYRHandle<VYRILineicGraphicProperties>;

// The materials in which an element is shown, each under a name. They are not stored in the document.
struct VYRIGraphicMaterial : virtual VYRBaseUnknown {
  virtual HRESULT AddGraphicMaterial(std::shared_ptr<VYRGraphicMaterial> material, const VYRUnicodeString& name) = 0;
  virtual void RemoveAll(const VYRUnicodeString& name) = 0;
  virtual std::vector<std::shared_ptr<VYRGraphicMaterial>> GetGraphicMaterials(const VYRUnicodeString& name) const = 0;
};
using VYRIGraphicMaterial_var = VYRHandle<VYRIGraphicMaterial>;

// Copies every property that is set, of every geometry type.
HRESULT ApplyVisPropertiesFromObjectToObject(const VYRIVisProperties_var& from, const VYRIVisProperties_var& to);
