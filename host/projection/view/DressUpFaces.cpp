#include "host/projection/view/DressUpFaces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

#include "host/features/VYRIContainer.h"
#include "host/projection/view/ViewInputs.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"
#include "host/solid/topology/VYRCell.h"

namespace {

// Of unit vectors: the sine of the angle within which an axis counts as square to the view or lying in it.
constexpr double kAngleTolerance = 1e-6;
constexpr double kLengthTolerance = 1e-6;

// How a face of revolution lies to the viewer.
enum class Seen { kEndOn, kFromSide, kOblique };

struct PlacedFace {
  const ItemOrigin& origin;
  VYRFace_var face;
  const VYRAxialSurface& surface;
  VYRMathPoint axisOrigin;
  VYRMathVector axisDirection;
};

// Holes and turned faces: cylinders, cones and surfaces of revolution. A fillet, a sphere or a plane gives no circle or
// axis of its own.
const VYRAxialSurface* TurnedSurfaceOf(const VYRFace& face) {
  const VYRSurface* surface = face.GetSurface().get();
  const bool isTurned =
      surface != nullptr && (surface->IsATypeOf(GeometryClass::kCylinder) || surface->IsATypeOf(GeometryClass::kCone) ||
                             dynamic_cast<const VYRRevolutionSurface*>(surface) != nullptr);
  return isTurned ? dynamic_cast<const VYRAxialSurface*>(surface) : nullptr;
}

Seen SeenAs(const PlacedFace& placed) {
  const VYRMathVector normal = placed.origin.viewPlane->GetFrame().GetNormal();
  const double along = placed.axisDirection.Dot(normal);
  if (std::abs(along) < kAngleTolerance) return Seen::kFromSide;
  if (placed.axisDirection.Cross(normal).Norm() < kAngleTolerance) return Seen::kEndOn;
  return Seen::kOblique;
}

double LargestRadius(const VYRAxialSurface& surface) {
  return std::max(surface.GetMeridian().StartPoint().x, surface.GetMeridian().EndPoint().x);
}

// A cone whose apex points at the viewer shows no circle that would be its own.
bool NarrowsTowardsViewer(const PlacedFace& placed) {
  const auto* cone = dynamic_cast<const VYRCone*>(&placed.surface);
  if (cone == nullptr) return false;
  const VYRMathVector normal = placed.origin.viewPlane->GetFrame().GetNormal();
  return placed.axisDirection.Dot(normal) * cone->GetConeAngle() < 0;
}

// The items that are drawn: a face that has none is not seen.
VYRListValVYRIDrawItem DrawnItems(const HlrResult& result, const PlacedFace& placed) {
  VYRListValVYRIDrawItem drawn;
  for (const VYRIDrawItem_var& item : result.GetItemsOfCell(placed.face, placed.origin.instance)) {
    if (item->GetKindLetter() != ItemKind::kNotDrawn) drawn.Append(item);
  }
  return drawn;
}

// The projection of the axis, from the first item to the last along it.
std::optional<VYRMathLine2D> AxisOf(const PlacedFace& placed, const VYRListValVYRIDrawItem& items) {
  const VYRMathPlane& plane = placed.origin.viewPlane->GetFrame();
  const VYRMathPoint2D origin = plane.Project(placed.axisOrigin);
  const VYRMathVector2D direction = plane.Project(placed.axisDirection).Normalized();
  double start = std::numeric_limits<double>::infinity();
  double end = -start;
  for (const VYRIDrawItem_var& item : items) {
    for (const VYRMathPoint2D& corner : item->GetBox2D().GetCorners()) {
      const double along = (corner - origin).Dot(direction);
      start = std::min(start, along);
      end = std::max(end, along);
    }
  }
  if (!(end - start > kLengthTolerance)) return std::nullopt;
  return VYRMathLine2D(origin + direction * start, origin + direction * end);
}

// The hole result that says that the face is threaded, else the thread feature that lists it.
VYRISpecObject_var ThreadSupportOf(const PlacedFace& placed) {
  const VYRBody_var& body = placed.origin.body;
  const VYRIProductInSession_var instance = placed.origin.instance;
  if (const VYRITerDocument_var document = instance ? VYRGetDocumentOf(instance->GetShape()) : nullptr) {
    for (const VYRITerTechResBase_var& found : document->ListResults(body->GetId(), placed.face->GetId())) {
      const VYRIPrtTechResHole_var hole(found);
      if ((hole && hole->IsThreaded()) || found.Answers<VYRIPrtTechResThread>()) return VYRISpecObject_var(found);
    }
  }
  const VYRIBRepAccess_var access = VYRBRepDecodeCellInBody(placed.face, body);
  const VYRISpecObject_var feature = access ? access->GetFeature() : nullptr;
  return feature.Answers<VYRIGenDrwThreadableList>() ? feature : nullptr;
}

// The names of the instance and of the sub-assemblies that hold it, below the root: two placements of one part in two
// sub-assemblies may share the name of their instance.
std::string PathOf(const VYRIProduct_var& instance) {
  if (!instance) return {};
  std::string path = instance->GetInstanceName().ConvertToChar();
  for (VYRIProduct_var father = instance->GetFatherProduct(); father && father->GetFatherProduct();
       father = father->GetFatherProduct()) {
    path = father->GetInstanceName().ConvertToChar() + '/' + path;
  }
  return path;
}

std::string KeyOf(DressUpRole role, const PlacedFace& placed) {
  return std::to_string(static_cast<int>(role)) + '|' + PathOf(placed.origin.instance) + '|' +
         placed.origin.body->GetId() + '|' + placed.face->GetId();
}

// Whether some of the segment lies within the profile.
bool Reaches(const hlr::Clipping& clipping, const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  if (clipping.corners.empty()) return clipping.center.DistanceToSegment(start, end) < clipping.radius;
  if (clipping.Contains(start) || clipping.Contains(end)) return true;
  const auto side = [](const VYRMathPoint2D& a, const VYRMathPoint2D& b, const VYRMathPoint2D& c) {
    return (b - a).Cross(c - a);
  };
  const std::vector<VYRMathPoint2D>& corners = clipping.corners;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const VYRMathPoint2D& a = corners[index];
    const VYRMathPoint2D& b = corners[(index + 1) % corners.size()];
    if (side(start, end, a) * side(start, end, b) < 0 && side(a, b, start) * side(a, b, end) < 0) return true;
  }
  return false;
}

// A detail shows only what lies within its profiles.
bool IsWithin(const std::vector<hlr::Clipping>& clippings, const VYRDressUpRequest& request) {
  const bool isAxis = request.role == DressUpRole::kAxisLine;
  return std::ranges::all_of(clippings, [&](const hlr::Clipping& clipping) {
    return isAxis ? Reaches(clipping, request.axis.GetOrigin(), request.axis.GetEnd())
                  : clipping.Contains(request.center);
  });
}

// What the faces of one placed body ask for, in the order of the body's faces.
void AppendWanted(const HlrResult& result, const VYRIView_var& view, const ItemOrigin& origin,
                  const DressUpRoles& asked, const std::vector<hlr::Clipping>& clippings,
                  std::vector<WantedDressUp>& wanted) {
  // The halves of a split face share its surface, and get one element, on the first half that is drawn.
  std::unordered_set<const VYRAxialSurface*> taken;
  for (const VYRFace_var& face : origin.body->GetFaces()) {
    const VYRAxialSurface* surface = TurnedSurfaceOf(*face);
    if (surface == nullptr) continue;
    const VYRMathAxis axis = origin.placement * surface->GetAxis();
    const PlacedFace placed{origin, face, *surface, axis.GetOrigin(), axis.GetThirdDirection().Normalized()};
    const Seen seen = SeenAs(placed);
    if (seen == Seen::kOblique) continue;
    const VYRListValVYRIDrawItem items = DrawnItems(result, placed);
    if (items.IsEmpty() || !taken.insert(surface).second) continue;

    VYRDressUpRequest request{.view = view, .face = face, .body = origin.body, .product = origin.instance};
    const auto want = [&](DressUpRole role) {
      request.role = role;
      if (!asked[static_cast<std::size_t>(role)] || !IsWithin(clippings, request)) return;
      wanted.push_back({KeyOf(role, placed), request});
    };
    if (seen == Seen::kFromSide) {
      const std::optional<VYRMathLine2D> line = AxisOf(placed, items);
      if (!line) continue;
      request.axis = *line;
      want(DressUpRole::kAxisLine);
    } else if (!NarrowsTowardsViewer(placed)) {
      request.center = origin.viewPlane->GetFrame().Project(placed.axisOrigin);
      request.radius = LargestRadius(*surface);
      want(DressUpRole::kCenterLine);
      if (asked[static_cast<std::size_t>(DressUpRole::kThread)] && (request.support = ThreadSupportOf(placed))) {
        want(DressUpRole::kThread);
      }
    }
  }
}

}  // namespace

std::vector<WantedDressUp> FindWantedDressUp(const VYRIView_var& view, const HlrResult& result,
                                             const DressUpRoles& asked) {
  std::vector<WantedDressUp> wanted;
  if (std::ranges::none_of(asked, std::identity())) return wanted;
  const std::vector<hlr::Clipping> clippings = ReadClippings(view);
  for (const std::shared_ptr<const ItemOrigin>& origin : result.ListOrigins())
    AppendWanted(result, view, *origin, asked, clippings, wanted);
  return wanted;
}

DressUpRole RoleOfKey(const std::string& key) { return static_cast<DressUpRole>(key.front() - '0'); }
