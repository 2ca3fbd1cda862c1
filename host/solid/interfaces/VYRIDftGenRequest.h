// How the generation of a view asks 3D objects for their bodies.
#pragma once

#include <vector>

#include "host/math/VYRMathTransformation.h"
#include "host/solid/VYRSolidHandles.h"
#include "host/system/VYRIUnknownList.h"

// What a generation wants to see: at first volumes and skins, without wires and points.
class VYRDftGenContext {
 public:
  VYRDftGenContext() = default;
  explicit VYRDftGenContext(VYRListValVYRUnicodeString description) : description_(std::move(description)) {}

  // Names variants of a shape. The host's parts have one shape, so it is only carried.
  const VYRListValVYRUnicodeString& GetDescription() const { return description_; }
  void SetLinkList(VYRIUnknownList_var links) { links_ = std::move(links); }
  const VYRIUnknownList_var& GetLinkList() const { return links_; }

  void SetMinMaxDim(int minimum, int maximum) {
    minDimension_ = minimum;
    maxDimension_ = maximum;
  }
  void Set3DPointGeneration(int mode) { pointGeneration_ = mode; }
  bool WantsDimension(int dimension) const {
    return dimension == 0 ? pointGeneration_ != 0 : minDimension_ <= dimension && dimension <= maxDimension_;
  }

 private:
  VYRListValVYRUnicodeString description_;
  VYRIUnknownList_var links_;
  int minDimension_ = 2;
  int maxDimension_ = 3;
  int pointGeneration_ = 0;
};

struct VYRIDftGenRequest;
using VYRIDftGenRequest_var = VYRHandle<VYRIDftGenRequest>;

struct VYRDftGenRequestWithMatrix {
  VYRIDftGenRequest_var request;
  VYRMathTransformation matrix;

  const VYRIDftGenRequest_var& GetGenRequest() const { return request; }
};

struct VYRDftGenResult {
  VYRBody_var body;

  const VYRBody_var& GetBody() const { return body; }
};

// Answered by parts, their tools and their result containers.
struct VYRIDftGenRequest : virtual VYRBaseUnknown {
  // The tools of a part; nothing for a tool.
  virtual std::vector<VYRDftGenRequestWithMatrix> GetSubRequests(const VYRDftGenContext& context) const = 0;
  // Every body, also one that is empty or infinite.
  virtual std::vector<VYRDftGenResult> GetResults(const VYRDftGenContext& context) const = 0;
};

struct VYRIGenBodyRequest : virtual VYRBaseUnknown {
  virtual VYRList<VYRBody_var> GetBodies(const VYRUnicodeString& context) const = 0;
};
using VYRIGenBodyRequest_var = VYRHandle<VYRIGenBodyRequest>;

struct VYRIGenPartRequest : virtual VYRBaseUnknown {
  // The main tool; null for a part without tools.
  virtual VYRIGenBodyRequest_var GetBodyRequest(const VYRUnicodeString& context) const = 0;
};
using VYRIGenPartRequest_var = VYRHandle<VYRIGenPartRequest>;

struct VYRIDrwGenServicesAccess : virtual VYRBaseUnknown {
  // E_INVALIDARG for null.
  virtual HRESULT SetLinkable(const VYRBaseUnknown_var& linkable) = 0;
  // Around what the context wants of the linkable's shown bodies; empty when there is nothing. E_FAIL without linkable.
  virtual HRESULT ComputeBox(const VYRDftGenContext& context, VYRMathBox& box) const = 0;
};
using VYRIDrwGenServicesAccess_var = VYRHandle<VYRIDrwGenServicesAccess>;

VYRIDrwGenServicesAccess_var VYRCreateVYRIDrwGenServicesAccess();
