#pragma once

#include <string_view>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/math/VYRMathPlane.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/VYRSolidHandles.h"
#include "orvane/support/VYRExport.h"

// How a thread is linked: one bit for its first reference, and kThreadLinkSupport besides when it has a second.
inline constexpr unsigned kThreadLinkNone = 1;
inline constexpr unsigned kThreadLinkGeometry2D = 2;
inline constexpr unsigned kThreadLinkConnector = 4;
inline constexpr unsigned kThreadLinkSupport = 8;
inline constexpr unsigned kThreadLinkResult = 16;

// Operations on threads for the generation of views and for the workbench.
class VYR_EXPORT VYRDrwThreadServices {
 public:
  // Builds a thread from the threaded faces around it, one diameter each. Faces that the view does not show are taken
  // out of both lists.
  static HRESULT BuildFast(const VYRIDrwThread_var& thread, VYRListPtrVYRFace& faces, VYRRawColldouble& diameters);
  // Whether the drafting standard wants a full circle in place of the open arc.
  static HRESULT DrawFullCircle(const VYRBaseUnknown_var& thread, bool& isFullCircle);
  static HRESULT GetBody(const VYRIDrwThread_var& thread, VYRBody_var& body, VYRIProduct_var& product);
  static HRESULT GetLinkType(const VYRIDrwThread_var& thread, unsigned& linkType);
  static HRESULT GetPathObject(std::u16string_view pickName, const VYRBaseUnknown_var& thread,
                               VYRIPathObject_var& path);
  // Of three faces or more, removes those that the view does not show and brings together those that it shows as the
  // same circle. The diameters follow their faces. The transformation may be null.
  static HRESULT RemoveInvalidFacesArrangeFaceListSequence(VYRListPtrVYRFace& faces, VYRRawColldouble& diameters,
                                                           const VYRIHlrView_var& hlrView,
                                                           const VYRIProduct_var& product, const VYRIView_var& view,
                                                           const VYRMathTransformation* transformation,
                                                           const VYRMathPlane& plane);
};
