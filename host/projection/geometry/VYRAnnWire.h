// The wireframe of a turned face: its axis and centre, in the coordinates of its part.
#pragma once

#include "host/math/VYRMathAxis.h"
#include "host/math/VYRMathLine.h"
#include "host/projection/geometry/VYRAnnAnnotable.h"

using VYRRevolutionSurface_var = VYRHandle<class VYRRevolutionSurface>;

enum class VYRAnnType { kWire = 0, kNone = 3 };

class VYRAnnPoint : public VYRAnnValue {
 public:
  explicit VYRAnnPoint(const VYRMathPoint& point = {},
                       const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnValue(configuration), point_(point) {}

  const VYRMathPoint& AsPoint() const { return point_; }
  VYRAnnPoint2D ProjectOnPlane(const VYRMathPlane& plane) const {
    return VYRAnnPoint2D(plane.Project(point_), GetConfiguration());
  }

 private:
  VYRMathPoint point_;
};

class VYRAnnLine : public VYRAnnValue {
 public:
  explicit VYRAnnLine(const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig,
                      const VYRMathLine& line = {})
      : VYRAnnValue(configuration), line_(line) {}

  const VYRMathLine& AsLine() const { return line_; }

 private:
  VYRMathLine line_;
};

// Reads the surface under a cell.
class VYRAnnSurfEval : public VYRAnnValue {
 public:
  explicit VYRAnnSurfEval(const VYRCell_var& cell,
                          const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig);

  // Null when the cell is no face.
  const VYRSurface_var& GetSupport() const { return support_; }
  VYRAnnSurfType GetSurfType() const;
  // Null on any other surface, the elementary ones included.
  VYRRevolutionSurface_var AsRevolution() const;

 private:
  VYRSurface_var support_;
};

// Without an annotable, or on one that is no turned face, a wire has the absolute axis system and no axis line.
class VYRAnnWire {
 public:
  VYRAnnWire(const VYRMathPlane& viewPlane, const VYRAnnAnnotable* annotable);
  virtual ~VYRAnnWire() = default;

  // Takes the axis of another cell; E_FAIL, and nothing changed, unless it is a turned face.
  HRESULT Extract(const VYRCell_var& cell);

  // Of the face where its part has it.
  virtual VYRAnnViewing GetOrientation();
  virtual HRESULT GetType(VYRAnnType& type, VYRAnnSurfType& surfaceType);

  const VYRAnnConfiguration& GetWireConfiguration() const { return configuration_; }
  const VYRMathPlane& GetViewPlane() const { return viewPlane_; }
  const VYRMathAxis& GetAxisSystem() const { return axisSystem_; }

 protected:
  const std::optional<VYRMathLine>& GetAxisSegment() const { return axisSegment_; }

 private:
  VYRMathPlane viewPlane_;
  VYRAnnConfiguration configuration_;
  VYRAnnSurfType surfaceType_ = VYRAnnSurfType::kNone;
  VYRMathAxis axisSystem_;
  std::optional<VYRMathLine> axisSegment_;
};

// The wires that have an axis.
class VYRAnnAxialWire : public VYRAnnWire {
 public:
  using VYRAnnWire::VYRAnnWire;

  // Over the axial extent of the face; of unit length, from the centre, for a torus.
  HRESULT GetAxisLine(VYRAnnLine& line) const;
};

class VYRAnnWCyl : public VYRAnnAxialWire {
 public:
  using VYRAnnAxialWire::VYRAnnAxialWire;
};

class VYRAnnWCone : public VYRAnnAxialWire {
 public:
  using VYRAnnAxialWire::VYRAnnAxialWire;
};

class VYRAnnWTorus : public VYRAnnAxialWire {
 public:
  using VYRAnnAxialWire::VYRAnnAxialWire;
};

class VYRAnnWRevol : public VYRAnnAxialWire {
 public:
  using VYRAnnAxialWire::VYRAnnAxialWire;
};

class VYRAnnWSphere : public VYRAnnWire {
 public:
  using VYRAnnWire::VYRAnnWire;

  VYRAnnPoint GetCenter() const { return VYRAnnPoint(GetAxisSystem().GetOrigin(), GetWireConfiguration()); }
};
