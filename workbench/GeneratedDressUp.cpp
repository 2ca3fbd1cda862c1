// Lends the generation of views the library's own creators of axis lines, center lines and threads. The generation
// decides which faces get one and keeps them; the library decides how each is built, drawn and found.

#include "host/projection/interfaces/VYRDressUpMakers.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "orvane/factories/lines/LineFactories.h"

namespace {

VYRISpecObject_var MakeCenterLine(const VYRDressUpRequest& request) {
  return CreateDrwCenterLine(request.face, request.body, request.product, request.view, request.center, request.radius);
}

VYRISpecObject_var MakeAxisLine(const VYRDressUpRequest& request) {
  return CreateDrwAxisLine(request.face, request.body, request.product, request.view, request.axis);
}

// The thread's radius comes from its support.
VYRISpecObject_var MakeThread(const VYRDressUpRequest& request) {
  return VYRDrwThreadFactory::CreateDrwThread(request.face, request.body, request.product, request.view,
                                              request.support, request.center, request.radius, std::nullopt);
}

const bool registered = [] {
  VYRAddDressUpMaker(DressUpRole::kCenterLine, MakeCenterLine);
  VYRAddDressUpMaker(DressUpRole::kAxisLine, MakeAxisLine);
  VYRAddDressUpMaker(DressUpRole::kThread, MakeThread);
  return true;
}();

}  // namespace
