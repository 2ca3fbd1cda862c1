// A part document and its features.
#pragma once

#include <cstdint>
#include <optional>

#include "host/math/VYRMathVector.h"
#include "host/solid/VYRSolidHandles.h"

struct VYRIContainer;
struct VYRISpecObject;

// The faces of a feature that carry a thread.
struct VYRIGenDrwThreadableList : virtual VYRBaseUnknown {
  // One diameter and one pitch for each face that the body still has; a null body stands for the feature's own. E_FAIL
  // when no face is left.
  virtual HRESULT GetThreadData(const VYRBody_var& body, VYRListPtrVYRFace& faces, VYRRawColldouble& diameters,
                                VYRRawColldouble& pitches) const = 0;
};
using VYRIGenDrwThreadableList_var = VYRHandle<VYRIGenDrwThreadableList>;

struct VYRThreadedFace {
  VYRTopologyId face;
  double diameter = 0;
  double pitch = 0;
};

// The feature that holds one body of a part.
struct VYRIBasicTool : virtual VYRBaseUnknown {
  virtual VYRBody_var GetBody() const = 0;
  // The edit of a part. E_INVALIDARG unless the body has the id of the one that it replaces.
  virtual HRESULT SetBody(const VYRBody_var& body) = 0;

  // The operations below raise VYRError for a face that the body lacks, or a diameter that is not finite or negative.
  // A feature of this tool that stands behind the faces and lists their threads.
  virtual VYRIGenDrwThreadableList_var AddThreadFeature(const std::vector<VYRThreadedFace>& faces) = 0;
  // Technological results of the part: a hole, threaded if a diameter is given, and the thread of a shaft.
  virtual VYRHandle<VYRISpecObject> AddHoleResult(const std::vector<VYRTopologyId>& faces,
                                                  std::optional<double> threadDiameter = std::nullopt) = 0;
  virtual VYRHandle<VYRISpecObject> AddThreadResult(const std::vector<VYRTopologyId>& faces, double diameter) = 0;
};

// A tool as the father of mechanical features.
struct VYRIMechanicalTool : virtual VYRBaseUnknown {
  virtual VYRBody_var GetResultBody() const = 0;
  // The feature through which the result enters its father. Tools do not nest here, so it is the tool itself.
  virtual VYRHandle<VYRISpecObject> GetAssembledFeature() const = 0;
};
using VYRIMechanicalTool_var = VYRHandle<VYRIMechanicalTool>;

struct VYRIPrtPart : virtual VYRBaseUnknown {
  // The root product of the document, whose shape this part is.
  virtual VYRIProduct_var GetProduct() const = 0;
  // The main tool first.
  virtual VYRList<VYRIBasicTool_var> GetTools() const = 0;
  // A null body, or one whose id another tool's has, raises VYRError.
  virtual VYRIBasicTool_var AddTool(const VYRBody_var& body) = 0;
  // The tool whose body has the id, or null.
  virtual VYRIBasicTool_var FindTool(const VYRTopologyId& bodyId) const = 0;

  // Counts the changes of how the part looks, which its update stamp leaves out.
  virtual std::int32_t GetGraphicStamp() const = 0;
  virtual void NoteGraphicChange() = 0;
};

// 0 for a null part.
inline std::int32_t VYRMfPartGraphicTimeStamp(const VYRIPrtPart_var& part) {
  return part ? part->GetGraphicStamp() : 0;
}

// The root container of a part document.
struct VYRIPrtContainer : virtual VYRBaseUnknown {
  virtual VYRIPrtPart_var GetPart() const = 0;
};
using VYRIPrtContainer_var = VYRHandle<VYRIPrtContainer>;

// A part document.
struct VYRIContainerOfDocument : virtual VYRBaseUnknown {
  virtual VYRHandle<VYRIContainer> GetSpecContainer() const = 0;
  // Answers VYRIDftGenRequest with the bodies of the part.
  virtual VYRBaseUnknown_var GetResultContainer() const = 0;
};
using VYRIContainerOfDocument_var = VYRHandle<VYRIContainerOfDocument>;

inline constexpr const char* kDesignLoadMode = "DesignMode";
inline constexpr const char* kBRepLoadMode = "BRepMode";

// How much of a part document is meant to be loaded. The mode is only stored.
struct VYRILoadMode : virtual VYRBaseUnknown {
  virtual void SetLoadMode(const VYRUnicodeString& mode) = 0;
  virtual VYRUnicodeString GetLoadMode() const = 0;
};
using VYRILoadMode_var = VYRHandle<VYRILoadMode>;
