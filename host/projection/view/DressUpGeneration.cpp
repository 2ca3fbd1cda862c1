#include "host/projection/view/DressUpGeneration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRIContainer.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/interfaces/VYRDressUpMakers.h"
#include "host/projection/view/ViewInputs.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"
#include "host/solid/topology/VYRCell.h"

namespace {

constexpr std::array kRoles{DressUpRole::kCenterLine, DressUpRole::kAxisLine, DressUpRole::kThread};
constexpr std::size_t kRoleCount = kRoles.size();
// Of unit vectors: the sine of the angle within which an axis counts as square to the view or lying in it.
constexpr double kAngleTolerance = 1e-6;
constexpr double kLengthTolerance = 1e-6;

const VYRAttrKey kRecordedFaces = "GenDressUpFaces";
const VYRAttrKey kRecordedElements = "GenDressUpElements";

std::array<std::vector<VYRDressUpMaker>, kRoleCount>& Makers() {
  static std::array<std::vector<VYRDressUpMaker>, kRoleCount> makers;
  return makers;
}

std::size_t IndexOf(DressUpRole role) { return static_cast<std::size_t>(role); }

using Roles = std::array<bool, kRoleCount>;

Roles ReadRoles(const VYRIGenerSpec_var& options) {
  Roles asked{};
  if (!options) return asked;
  for (const DressUpRole role : kRoles) {
    bool generate = false;
    asked[IndexOf(role)] = SUCCEEDED(options->GetDressUpGeneration(VYRGetDressUpKind(role), generate)) && generate;
  }
  return asked;
}

// How a face of revolution lies to the viewer.
enum class Seen { kEndOn, kFromSide, kOblique };

struct PlacedFace {
  const ItemOrigin& origin;
  VYRFace_var face;
  const VYRAxialSurface& surface;
  VYRMathPoint axisOrigin;
  VYRMathVector axisDirection;
};

// Holes and turned faces: cylinders and cones. A fillet, a sphere or a plane gives no circle or axis of its own.
const VYRAxialSurface* TurnedSurfaceOf(const VYRFace& face) {
  const VYRSurface_var& surface = face.GetSurface();
  if (!surface || !(surface->IsATypeOf(GeometryClass::kCylinder) || surface->IsATypeOf(GeometryClass::kCone)))
    return nullptr;
  return dynamic_cast<const VYRAxialSurface*>(surface.get());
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

std::string KeyOf(DressUpRole role, const PlacedFace& placed) {
  const VYRIProduct_var& instance = placed.origin.instance;
  const std::string name = instance ? instance->GetInstanceName().ConvertToChar() : std::string();
  return std::to_string(static_cast<int>(role)) + '|' + name + '|' + placed.origin.body->GetId() + '|' +
         placed.face->GetId();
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

struct Wanted {
  std::string key;
  VYRDressUpRequest request;
};

// What the faces of one placed body ask for, in the order of the body's faces.
void AppendWanted(const HlrResult& result, const VYRIView_var& view, const ItemOrigin& origin, const Roles& asked,
                  const std::vector<hlr::Clipping>& clippings, std::vector<Wanted>& wanted) {
  for (const VYRFace_var& face : origin.body->GetFaces()) {
    const VYRAxialSurface* surface = TurnedSurfaceOf(*face);
    if (surface == nullptr) continue;
    const VYRMathAxis axis = origin.placement * surface->GetAxis();
    const PlacedFace placed{origin, face, *surface, axis.GetOrigin(), axis.GetThirdDirection().Normalized()};
    const Seen seen = SeenAs(placed);
    if (seen == Seen::kOblique) continue;
    const VYRListValVYRIDrawItem items = DrawnItems(result, placed);
    if (items.IsEmpty()) continue;

    VYRDressUpRequest request{.view = view, .face = face, .body = origin.body, .product = origin.instance};
    const auto want = [&](DressUpRole role) {
      request.role = role;
      if (!asked[IndexOf(role)] || !IsWithin(clippings, request)) return;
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
      if (asked[IndexOf(DressUpRole::kThread)] && (request.support = ThreadSupportOf(placed))) {
        want(DressUpRole::kThread);
      }
    }
  }
}

VYRISpecObject_var Make(const VYRDressUpRequest& request) {
  for (const VYRDressUpMaker& maker : Makers()[IndexOf(request.role)]) {
    if (VYRISpecObject_var element = maker(request)) return element;
  }
  return nullptr;
}

// The record: one key for each element that the generation made, and the link to it. An entry is written once and
// removed in place, so that the link to an element that the user deleted stays for undo to bring back.
class Record {
 public:
  struct Entry {
    std::string key;
    VYRISpecObject_var element;  // null once the user deleted it
    int position = 0;            // in the stored lists
    bool isSeen = false;
  };

  explicit Record(const VYRISpecObject_var& hlrView) : attributes_(hlrView) {
    const VYRListValVYRUnicodeString keys = attributes_->GetStrings(kRecordedFaces);
    isTorn_ = keys.Size() != attributes_->GetListSize(kRecordedElements);
    for (int position = 1; position <= keys.Size(); ++position) {
      entries_.push_back(
          {keys[position].ConvertToChar(), attributes_->GetSpecObject(kRecordedElements, position), position});
      positions_.emplace(entries_.back().key, entries_.size() - 1);
    }
    size_ = keys.Size();
  }

  Entry* Find(const std::string& key) {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second];
  }

  void Add(const std::string& key, const VYRISpecObject_var& element) {
    entries_.push_back({key, element, ++size_, true});
    positions_.emplace(key, entries_.size() - 1);
    if (isTorn_) return;
    attributes_->SetString(kRecordedFaces, VYRUnicodeString(key), 0);
    attributes_->InsertSpecObject(kRecordedElements, element, size_);
  }

  std::vector<Entry>& Entries() { return entries_; }

  // Drops the entries of the roles that are not asked for.
  void Store(const Roles& asked) {
    for (const Entry& entry : entries_) {
      if (!asked[RoleIndexOf(entry.key)]) dropped_.push_back(entry.position);
    }
    if (isTorn_) return Rewrite(asked);
    std::ranges::sort(dropped_, std::greater());
    for (const int position : dropped_) {
      attributes_->RemovePosition(kRecordedFaces, position);
      attributes_->RemovePosition(kRecordedElements, position);
    }
  }

  static std::size_t RoleIndexOf(const std::string& key) { return static_cast<std::size_t>(key.front() - '0'); }

 private:
  // Of lists whose lengths differ, which no write of ours leaves: the record is written anew.
  void Rewrite(const Roles& asked) {
    VYRListValVYRUnicodeString keys;
    VYRListValVYRISpecObject_var elements;
    for (const Entry& entry : entries_) {
      if (!asked[RoleIndexOf(entry.key)]) continue;
      keys.Append(VYRUnicodeString(entry.key));
      elements.Append(entry.element);
    }
    attributes_->SetStrings(kRecordedFaces, keys);
    attributes_->SetSpecObjects(kRecordedElements, elements);
  }

  VYRISpecAttrAccess_var attributes_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
  std::vector<int> dropped_;
  int size_ = 0;
  bool isTorn_ = false;
};

void SetGenDeleted(const VYRISpecObject_var& element, bool deleted) {
  const VYRIGenDrwDelete_var mark(element);
  bool isMarked = false;
  if (!mark || FAILED(mark->GetGenDeleted(isMarked)) || isMarked == deleted) return;
  mark->SetGenDeleted(deleted);
  // Clearing the mark does not tell the display, which drew nothing meanwhile.
  if (const VYRIModelEvents_var events(element); !deleted && events) events->Dispatch(VYRModify(events));
}

bool IsOwnedByGeneration(const VYRISpecObject_var& element) {
  const VYRIOwner_var owner(element);
  VYRUnicodeString name;
  return owner && SUCCEEDED(owner->GetOwnerName(name)) && name == VYRUnicodeString(kGenerativeOwner);
}

}  // namespace

void VYRAddDressUpMaker(DressUpRole role, VYRDressUpMaker maker) {
  Makers()[IndexOf(role)].push_back(std::move(maker));
}

std::string_view VYRGetDressUpKind(DressUpRole role) {
  switch (role) {
    case DressUpRole::kCenterLine: return "VYRIDrwCenterLine";
    case DressUpRole::kAxisLine: return "VYRIDrwAxisLine";
    case DressUpRole::kThread: return "VYRIDrwThread";
  }
  return {};
}

void GenerateDressUp(const VYRIView_var& view, const VYRISpecObject_var& hlrView, const HlrResult& result) {
  const Roles asked = ReadRoles(view);
  Record record(hlrView);
  if (record.Entries().empty() && asked == Roles{}) return;

  std::vector<Wanted> wanted;
  if (asked != Roles{}) {
    const std::vector<hlr::Clipping> clippings = ReadClippings(view);
    for (const std::shared_ptr<const ItemOrigin>& origin : result.ListOrigins())
      AppendWanted(result, view, *origin, asked, clippings, wanted);
  }
  for (const Wanted& face : wanted) {
    if (Record::Entry* entry = record.Find(face.key)) {
      entry->isSeen = true;
      if (entry->element && IsOwnedByGeneration(entry->element)) SetGenDeleted(entry->element, false);
    } else if (const VYRISpecObject_var element = Make(face.request)) {
      record.Add(face.key, element);
    }
  }
  // What the user deleted stays deleted, and what the user took over stays as it is.
  for (const Record::Entry& entry : record.Entries()) {
    if (!entry.element || !IsOwnedByGeneration(entry.element)) continue;
    if (!asked[Record::RoleIndexOf(entry.key)]) {
      VYRDeleteFeature(entry.element);
    } else if (!entry.isSeen) {
      SetGenDeleted(entry.element, true);
    }
  }
  record.Store(asked);
}
