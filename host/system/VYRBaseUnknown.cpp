#include "host/system/VYRBaseUnknown.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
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

constexpr std::uint16_t kFirstRoom = 4;

}  // namespace

// What an object keeps once it has extensions or weak handles: the cell that its weak handles share, followed in the
// same block by its extensions in the order in which they were made. The object holds their count.
struct VYRBaseUnknown::State {
  struct Extension {
    const VYRExtensionClass* type;
    VYRBaseUnknown* part;  // owned; null while its constructor runs
  };

  static State* Make(std::size_t room) {
    static_assert(sizeof(State) % alignof(Extension) == 0);
    return new (::operator new(sizeof(State) + room * sizeof(Extension))) State;
  }
  static void Free(State* state) {
    state->~State();
    ::operator delete(state);
  }

  Extension* Extensions() { return reinterpret_cast<Extension*>(this + 1); }

  void ExpireWeakHandles() const {
    if (weakCell) *weakCell = nullptr;
  }

  std::shared_ptr<VYRBaseUnknown*> weakCell;

 private:
  State() = default;
  ~State() = default;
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
  if (state_ == nullptr) return;
  // Extensions are left over only when a constructor raised, a destructor made them or the object lived on the stack.
  state_->ExpireWeakHandles();
  DestroyExtensions();
  State::Free(std::exchange(state_, nullptr));
}

void VYRBaseUnknown::Destroy() {
  references_ = kDying;
  if (state_ != nullptr) {
    state_->ExpireWeakHandles();
    DestroyExtensions();
  }
  table_ = nullptr;
  delete this;
}

// The newest first. A destructor that queries the object may have one made again; those go last and leave their
// entries behind, so that none is made a third time. The state may move meanwhile.
void VYRBaseUnknown::DestroyExtensions() {
  for (int index = extensionCount_ - 1; index >= 0; --index) {
    State::Extension* const extensions = state_->Extensions();
    const std::unique_ptr<VYRBaseUnknown> dying(extensions[index].part);
    std::ranges::copy(extensions + index + 1, extensions + extensionCount_, extensions + index);
    --extensionCount_;
  }
  for (int index = 0; index < extensionCount_; ++index) {
    const std::unique_ptr<VYRBaseUnknown> dying(std::exchange(state_->Extensions()[index].part, nullptr));
  }
  extensionCount_ = 0;
}

std::size_t VYRBaseUnknown::GetLiveCount() { return liveCount; }

VYRDispatchTable& VYRBaseUnknown::GetTable() const {
  return object_->table_ != nullptr ? *object_->table_ : VYRDispatchTable::For(*object_);
}

VYRBaseUnknown::State& VYRBaseUnknown::GetState() {
  if (state_ == nullptr) state_ = State::Make(extensionRoom_ = kFirstRoom);
  return *state_;
}

VYRBaseUnknown::State& VYRBaseUnknown::ReserveExtension() {
  if (state_ != nullptr && extensionCount_ < extensionRoom_) return *state_;
  if (extensionCount_ == std::numeric_limits<std::uint16_t>::max()) throw std::length_error("too many extensions");
  const auto needed = static_cast<std::uint16_t>(extensionCount_ + 1);
  VYRDispatchTable& table = GetTable();
  table.NoteRoom(needed);
  const int doubled = state_ == nullptr ? kFirstRoom : 2 * extensionRoom_;
  const auto room = static_cast<std::uint16_t>(
      std::clamp<int>(std::max<int>(table.GetUsualRoom(), doubled), needed, std::numeric_limits<std::uint16_t>::max()));

  State* const grown = State::Make(room);
  if (state_ != nullptr) {
    grown->weakCell = std::move(state_->weakCell);
    std::ranges::copy_n(state_->Extensions(), extensionCount_, grown->Extensions());
    State::Free(state_);
  }
  state_ = grown;
  extensionRoom_ = room;
  return *state_;
}

void VYRBaseUnknown::MakeUsualRoom() {
  if (state_ != nullptr || table_->GetUsualRoom() == 0) return;
  extensionRoom_ = table_->GetUsualRoom();
  state_ = State::Make(extensionRoom_);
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
    if (VYRBaseUnknown* part = ObtainExtension(*candidate.extension, candidate.usualPosition)) {
      return candidate.offset.Apply(*part, wanted);
    }
  }
  if (!slot.objectDerivesFromIt) return nullptr;
  return table_ != nullptr ? slot.offsetInObject.Apply(*this, wanted) : wanted.cast(this);
}

// Null for an extension whose own constructor asks: the query then falls to the next candidate. It looks first where
// the extension lay in the last object asked.
VYRBaseUnknown* VYRBaseUnknown::ObtainExtension(const VYRExtensionClass& type, std::uint32_t& usualPosition) {
  if (extensionCount_ > 0) {
    const std::span<const State::Extension> extensions(state_->Extensions(), extensionCount_);
    if (usualPosition < extensions.size() && extensions[usualPosition].type == &type) {
      return extensions[usualPosition].part;
    }
    if (const auto found = std::ranges::find(extensions, &type, &State::Extension::type); found != extensions.end()) {
      usualPosition = static_cast<std::uint32_t>(found - extensions.begin());
      return found->part;
    }
  }

  // The constructor may make other extensions, and so move the state.
  const int index = extensionCount_;
  ReserveExtension().Extensions()[index] = {&type, nullptr};
  ++extensionCount_;
  const VYRScopeExit dropIfRaised([&] {
    objectBeingExtended = nullptr;
    State::Extension* const extensions = state_->Extensions();
    if (extensions[index].part != nullptr) return;
    std::ranges::copy(extensions + index + 1, extensions + extensionCount_, extensions + index);
    --extensionCount_;
  });
  objectBeingExtended = this;
  VYRBaseUnknown* const part = type.create();
  state_->Extensions()[index].part = part;
  return part;
}

HRESULT VYRBaseUnknown::ChangeComponentState(int /*from*/, int /*to*/) { return S_OK; }

void VYRBaseUnknown::ChangeStateOfExtensions(int from, int to) {
  // By index, and through the object each time: an extension may make others meanwhile.
  for (int index = 0; index < object_->extensionCount_; ++index) {
    if (VYRBaseUnknown* const part = object_->state_->Extensions()[index].part) part->ChangeComponentState(from, to);
  }
}
