#include "host/projection/view/DressUpGeneration.h"

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/view/DressUpFaces.h"
#include "host/projection/view/DressUpRecord.h"

namespace {

constexpr std::array kRoles{DressUpRole::kCenterLine, DressUpRole::kAxisLine, DressUpRole::kThread};

std::size_t IndexOf(DressUpRole role) { return static_cast<std::size_t>(role); }

std::array<std::vector<VYRDressUpMaker>, kRoles.size()>& Makers() {
  static std::array<std::vector<VYRDressUpMaker>, kRoles.size()> makers;
  return makers;
}

DressUpRoles ReadRoles(const VYRIGenerSpec_var& options) {
  DressUpRoles asked{};
  if (!options) return asked;
  for (const DressUpRole role : kRoles) {
    bool generate = false;
    asked[IndexOf(role)] = SUCCEEDED(options->GetDressUpGeneration(VYRGetDressUpKind(role), generate)) && generate;
  }
  return asked;
}

// The element is announced to its father here, so that a view drawn before shows it. Some makers announce the bare
// element already; a second announcement finds it shown and adds nothing.
VYRISpecObject_var Make(const VYRDressUpRequest& request) {
  for (const VYRDressUpMaker& maker : Makers()[IndexOf(request.role)]) {
    if (VYRISpecObject_var element = maker(request)) {
      VYRDfsVisuEventsToolbox::Announce(element, element->GetFather());
      return element;
    }
  }
  return nullptr;
}

void SetGenDeleted(const VYRISpecObject_var& element, bool deleted) {
  const VYRIGenDrwDelete_var mark(element);
  bool isMarked = false;
  if (!mark || FAILED(mark->GetGenDeleted(isMarked)) || isMarked == deleted) return;
  mark->SetGenDeleted(deleted);
}

bool IsOwnedByGeneration(const VYRISpecObject_var& element) {
  const VYRIOwner_var owner(element);
  VYRUnicodeString name;
  return owner && SUCCEEDED(owner->GetOwnerName(name)) && name == VYRUnicodeString(kGenerativeOwner);
}

// An element is kept for each face that had one, and shown again; a face that had none gets one.
void MatchFaces(const std::vector<WantedDressUp>& wanted, DressUpRecord& record) {
  for (const WantedDressUp& face : wanted) {
    if (DressUpRecord::Entry* entry = record.Find(face.key)) {
      entry->isSeen = true;
      if (entry->element && IsOwnedByGeneration(entry->element)) SetGenDeleted(entry->element, false);
    } else if (const VYRISpecObject_var element = Make(face.request)) {
      record.Add(face.key, element);
    }
  }
}

// What the user deleted stays deleted, and what the user took over stays as it is. The rest of what an option that is
// now off made goes, and the element of a face that is not seen is hidden.
void SettleUnmatched(const DressUpRoles& asked, DressUpRecord& record) {
  const auto isAsked = [&](const DressUpRecord::Entry& entry) { return asked[IndexOf(RoleOfKey(entry.key))]; };
  for (const DressUpRecord::Entry& entry : record.Entries()) {
    if (!entry.element || !IsOwnedByGeneration(entry.element)) continue;
    if (!isAsked(entry)) {
      VYRDeleteFeature(entry.element);
    } else if (!entry.isSeen) {
      SetGenDeleted(entry.element, true);
    }
  }
  record.RemoveIf([&](const DressUpRecord::Entry& entry) { return !isAsked(entry); });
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
  const DressUpRoles asked = ReadRoles(view);
  DressUpRecord record(hlrView);
  if (record.Entries().empty() && asked == DressUpRoles{}) return;
  MatchFaces(FindWantedDressUp(view, result, asked), record);
  SettleUnmatched(asked, record);
}
