#include "host/system/VYRBaseUnknown.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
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
// same block by room for its extensions. They fill the room from its end, so that the newest, which are asked most,
// lie nearest the object, made just before the block. The object holds their count and the size of the room.
struct VYRBaseUnknown::Extension {
  const VYRExtensionClass* type;
  VYRBaseUnknown* part;  // owned; null while its constructor runs
};

struct VYRBaseUnknown::State {
  static State* Make(std::size_t room) {
    static_assert(sizeof(State) % alignof(Extension) == 0);
    return new (::operator new(sizeof(State) + room * sizeof(Extension))) State;
  }
  static void Free(State* state) {
    state->~State();
    ::operator delete(state);
  }

  // The index counts from the oldest.
  static Extension& At(State* state, int room, int index) {
    return reinterpret_cast<Extension*>(state + 1)[room - 1 - index];
  }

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
    const std::unique_ptr<VYRBaseUnknown> dying(ExtensionAt(index).part);
    EraseExtension(index);
  }
  for (int index = 0; index < extensionCount_; ++index) {
    const std::unique_ptr<VYRBaseUnknown> dying(std::exchange(ExtensionAt(index).part, nullptr));
  }
  extensionCount_ = 0;
}

VYRBaseUnknown::Extension& VYRBaseUnknown::ExtensionAt(int index) { return State::At(state_, extensionRoom_, index); }

void VYRBaseUnknown::EraseExtension(int index) {
  for (int newer = index + 1; newer < extensionCount_; ++newer) ExtensionAt(newer - 1) = ExtensionAt(newer);
  --extensionCount_;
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
    for (int index = 0; index < extensionCount_; ++index) State::At(grown, room, index) = ExtensionAt(index);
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
  if (usualPosition < extensionCount_ && ExtensionAt(static_cast<int>(usualPosition)).type == &type) {
    return ExtensionAt(static_cast<int>(usualPosition)).part;
  }
  for (int index = 0; index < extensionCount_; ++index) {
    if (ExtensionAt(index).type != &type) continue;
    usualPosition = static_cast<std::uint32_t>(index);
    return ExtensionAt(index).part;
  }

  // The constructor may make other extensions, and so move the state.
  const int index = extensionCount_;
  ReserveExtension();
  ExtensionAt(index) = {&type, nullptr};
  ++extensionCount_;
  const VYRScopeExit dropIfRaised([&] {
    objectBeingExtended = nullptr;
    if (ExtensionAt(index).part == nullptr) EraseExtension(index);
  });
  objectBeingExtended = this;
  VYRBaseUnknown* const part = type.create();
  ExtensionAt(index).part = part;
  return part;
}

HRESULT VYRBaseUnknown::ChangeComponentState(int /*from*/, int /*to*/) { return S_OK; }

void VYRBaseUnknown::ChangeStateOfExtensions(int from, int to) {
  // By index, and through the object each time: an extension may make others meanwhile.
  for (int index = 0; index < object_->extensionCount_; ++index) {
    if (VYRBaseUnknown* const part = object_->ExtensionAt(index).part) part->ChangeComponentState(from, to);
  }
}
