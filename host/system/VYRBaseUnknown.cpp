#include "host/system/VYRBaseUnknown.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "host/system/VYRDispatchTable.h"
#include "host/system/VYRScope.h"

namespace {

// The count of an object whose last reference is gone. Handles that destructors make cannot bring it to 0 again.
constexpr std::uint32_t kDying = std::numeric_limits<std::uint32_t>::max() / 2;

// Tells the next VYRBaseUnknown constructor that it belongs to an extension, which spares every extension class a
// constructor argument. As a virtual base it runs before any other code of that class.
VYRBaseUnknown* objectBeingExtended = nullptr;

std::uint64_t lastSerial = 0;
std::size_t liveCount = 0;

}  // namespace

struct VYRBaseUnknown::State {
  struct Extension {
    const VYRExtensionClass* type;
    std::unique_ptr<VYRBaseUnknown> part;  // null while its constructor runs
  };

  void ExpireWeakHandles() const {
    if (weakCell) *weakCell = nullptr;
  }

  // The newest first. A destructor that queries the object may have one made again; those go last and leave their
  // entries behind, so that none is made a third time.
  void DestroyExtensions() {
    for (auto index = std::ssize(extensions) - 1; index >= 0; --index) {
      const Extension dying = std::move(extensions[index]);
      extensions.erase(extensions.begin() + index);
    }
    for (std::size_t index = 0; index < extensions.size(); ++index) {  // NOLINT(modernize-loop-convert)
      const std::unique_ptr<VYRBaseUnknown> dying = std::move(extensions[index].part);
    }
    extensions.clear();
  }

  std::vector<Extension> extensions;
  std::shared_ptr<VYRBaseUnknown*> weakCell;
};

VYRBaseUnknown::VYRBaseUnknown() : object_(std::exchange(objectBeingExtended, nullptr)) {
  if (object_ != nullptr) return;
  object_ = this;
  serial_ = ++lastSerial;
  ++liveCount;
}

VYRBaseUnknown::~VYRBaseUnknown() {
  if (object_ != this) return;
  --liveCount;
  if (!state_) return;
  // Left over only when a constructor raised, a destructor made extensions or the object lived on the stack.
  state_->ExpireWeakHandles();
  state_->DestroyExtensions();
}

void VYRBaseUnknown::Destroy() {
  references_ = kDying;
  if (state_) {
    state_->ExpireWeakHandles();
    state_->DestroyExtensions();
  }
  table_ = nullptr;
  delete this;
}

std::size_t VYRBaseUnknown::GetLiveCount() { return liveCount; }

VYRDispatchTable& VYRBaseUnknown::GetTable() const {
  return object_->table_ != nullptr ? *object_->table_ : VYRDispatchTable::For(*object_);
}

VYRBaseUnknown::State& VYRBaseUnknown::GetState() {
  if (!state_) state_ = std::make_unique<State>();
  return *state_;
}

std::shared_ptr<VYRBaseUnknown*> VYRBaseUnknown::GetWeakCell() {
  if (references_ >= kDying) return nullptr;
  State& state = GetState();
  if (!state.weakCell) state.weakCell = std::make_shared<VYRBaseUnknown*>(this);
  return state.weakCell;
}

VYRLateType VYRBaseUnknown::IsA() const { return GetTable().GetNames().front(); }

bool VYRBaseUnknown::IsAKindOf(VYRLateType type) const {
  const std::vector<VYRLateType>& names = GetTable().GetNames();
  return std::ranges::find(names, type) != names.end();
}

bool VYRBaseUnknown::Answers(const IID& iid) const {
  const VYRDispatchTable::Slot& slot = GetTable().GetSlot(iid.Info());
  return slot.objectDerivesFromIt ||
         std::ranges::any_of(slot.candidates, [this](const auto& candidate) { return candidate.AppliesTo(*object_); });
}

bool VYRBaseUnknown::MayAnswer(const IID& iid) const {
  const VYRDispatchTable::Slot& slot = GetTable().GetSlot(iid.Info());
  return slot.objectDerivesFromIt || !slot.candidates.empty();
}

void* VYRBaseUnknown::QueryInterface(const VYRInterfaceInfo& wanted) {
  const VYRDispatchTable::Slot& slot = GetTable().GetSlot(wanted);
  for (const VYRDispatchTable::Candidate& candidate : slot.candidates) {
    if (!candidate.AppliesTo(*this)) continue;
    if (VYRBaseUnknown* part = ObtainExtension(*candidate.extension)) return candidate.offset.Apply(*part, wanted);
  }
  if (!slot.objectDerivesFromIt) return nullptr;
  return table_ != nullptr ? slot.offsetInObject.Apply(*this, wanted) : wanted.cast(this);
}

// Null for an extension whose own constructor asks: the query then falls to the next candidate.
VYRBaseUnknown* VYRBaseUnknown::ObtainExtension(const VYRExtensionClass& type) {
  std::vector<State::Extension>& extensions = GetState().extensions;
  for (const State::Extension& extension : extensions) {
    if (extension.type == &type) return extension.part.get();
  }

  const auto index = static_cast<std::ptrdiff_t>(extensions.size());
  extensions.push_back({&type, nullptr});
  const VYRScopeExit dropIfRaised([&] {
    objectBeingExtended = nullptr;
    if (!extensions[index].part) extensions.erase(extensions.begin() + index);
  });
  objectBeingExtended = this;
  VYRBaseUnknown* const part = type.create();
  extensions[index].part.reset(part);
  return part;
}

HRESULT VYRBaseUnknown::ChangeComponentState(int /*from*/, int /*to*/) { return S_OK; }

void VYRBaseUnknown::ChangeStateOfExtensions(int from, int to) {
  // By index: an extension may make others meanwhile.
  const std::vector<State::Extension>& extensions = object_->GetState().extensions;
  for (std::size_t i = 0; i < extensions.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (extensions[i].part) extensions[i].part->ChangeComponentState(from, to);
  }
}
