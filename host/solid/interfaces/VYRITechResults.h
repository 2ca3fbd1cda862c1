// Technological results: what a part says about the holes and threads among its faces. Each is a feature.
#pragma once

#include "host/solid/VYRSolidHandles.h"

struct VYRITerTechResBase : virtual VYRBaseUnknown {
  // The current body of the result's tool, and those of the result's faces that it still has.
  virtual VYRBody_var GetBody() const = 0;
  virtual VYRListPtrVYRFace GetFaces() const = 0;
};
using VYRITerTechResBase_var = VYRHandle<VYRITerTechResBase>;

struct VYRIPrtTechResThread : virtual VYRBaseUnknown {
  virtual double GetDiameter() const = 0;
  // E_INVALIDARG for a diameter that is negative or not finite.
  virtual HRESULT SetDiameter(double diameter) = 0;
};
using VYRIPrtTechResThread_var = VYRHandle<VYRIPrtTechResThread>;

struct VYRIPrtTechResHole : virtual VYRBaseUnknown {
  virtual bool IsThreaded() const = 0;
  // A result of its own; null for a plain hole.
  virtual VYRIPrtTechResThread_var GetThread() const = 0;
};
using VYRIPrtTechResHole_var = VYRHandle<VYRIPrtTechResHole>;

// A document that can hold results.
struct VYRITerDocument : virtual VYRBaseUnknown {
  // In the order of their creation. The thread of a hole is reached through the hole.
  virtual VYRList<VYRITerTechResBase_var> ListResults(const VYRTopologyId& body, const VYRTopologyId& face) const = 0;
};
using VYRITerDocument_var = VYRHandle<VYRITerDocument>;

struct VYRITerTechnoResultServices : virtual VYRBaseUnknown {
  // Empty when an argument is null or the face is not the body's.
  virtual VYRList<VYRITerTechResBase_var> ListResults(const VYRFace_var& face, const VYRBody_var& body,
                                                      const VYRITerDocument_var& document) const = 0;
};
using VYRITerTechnoResultServices_var = VYRHandle<VYRITerTechnoResultServices>;

VYRITerTechnoResultServices_var VYRCreateVYRITerTechnoResultServices();
