// The modifications that change how an object looks or where it is shown, but not its geometry.
#pragma once

#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/visu/VYRVisPropertiesValues.h"

class VYRModifyVisProperties : public VYRModify {
 public:
  VYRModifyVisProperties(VYRBaseUnknown_var object, VisGeometryType geometry, VisPropertyType property,
                         const VYRVisPropertiesValues& values)
      : VYRModify(std::move(object)), geometry_(geometry), property_(property), values_(values) {}

  VisGeometryType GetGeometryType() const { return geometry_; }
  VisPropertyType GetPropertyType() const { return property_; }
  const VYRVisPropertiesValues& GetValues() const { return values_; }

 private:
  VisGeometryType geometry_;
  VisPropertyType property_;
  VYRVisPropertiesValues values_;
};

class VYRModifyReloadVisProperties : public VYRModify {
 public:
  using VYRModify::VYRModify;
};

class VYRModifyShowAttribut : public VYRModify {
 public:
  using VYRModify::VYRModify;
};

class VYRModifyBoundingElement : public VYRModify {
 public:
  using VYRModify::VYRModify;
};

class VYRModifyAttribut : public VYRModify {
 public:
  using VYRModify::VYRModify;
};

// The view that holds the object has a new place on its sheet.
class VYRModifyPositionMatrix : public VYRModify {
 public:
  enum class Kind { kScaleOrAngle = 1, kMove = 2 };

  VYRModifyPositionMatrix(VYRBaseUnknown_var object, Kind kind) : VYRModify(std::move(object)), kind_(kind) {}

  Kind GetModificationKind() const { return kind_; }

 private:
  Kind kind_;
};
