// From a cell to what its part knows of it.
#pragma once

#include "host/solid/VYRSolidHandles.h"

struct VYRISpecObject;

// A selected cell. That of an edge also answers VYRIREdgeAccess, and that of a vertex VYRIFVertexAccess.
struct VYRIBRepAccess : virtual VYRBaseUnknown {
  virtual VYRCell_var GetCell() const = 0;
  virtual VYRBody_var GetBody() const = 0;
  // The thread feature that lists the cell, else the body's tool. Null for a body that is in no part.
  virtual VYRHandle<VYRISpecObject> GetFeature() const = 0;
  // For a face, the body's faces on the same surface, itself included; otherwise the cell alone.
  virtual VYRList<VYRCell_var> GetRelatedCells() const = 0;
};
using VYRIBRepAccess_var = VYRHandle<VYRIBRepAccess>;

struct VYRIREdgeAccess : virtual VYRBaseUnknown {};
struct VYRIFVertexAccess : virtual VYRBaseUnknown {};

// A feature that stands for a cell of a tool's body, through every rebuild.
struct VYRIMfBRepFeature : virtual VYRBaseUnknown {
  // Null once the cell is gone.
  virtual VYRCell_var GetCell() const = 0;
};
using VYRIMfBRepFeature_var = VYRHandle<VYRIMfBRepFeature>;

// The container of a part, as the place in which cells are decoded.
struct VYRIMfBrepContainer : virtual VYRBaseUnknown {};
using VYRIMfBrepContainer_var = VYRHandle<VYRIMfBrepContainer>;

struct VYRIMfBRepFactory : virtual VYRBaseUnknown {
  // A new feature without father; null for a cell of another part.
  virtual VYRIMfBRepFeature_var CreateBRepFeature(const VYRIBRepAccess_var& access) = 0;
};
using VYRIMfBRepFactory_var = VYRHandle<VYRIMfBRepFactory>;

// Null unless the cell is one of the body's.
VYRIBRepAccess_var VYRBRepDecodeCellInBody(const VYRCell_var& cell, const VYRBody_var& body);
// Null unless the cell is one of a body that the container holds.
VYRIBRepAccess_var VYRBRepDecode(const VYRCell_var& cell, const VYRIMfBrepContainer_var& container);

// An edge that stands in for another object. No edge of the host's own does.
struct VYRIDelegation : virtual VYRBaseUnknown {
  virtual HRESULT GetDelegate(VYRBaseUnknown_var& delegate) const = 0;
};
using VYRIDelegation_var = VYRHandle<VYRIDelegation>;
