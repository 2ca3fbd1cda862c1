#include "host/system/VYRBaseUnknown.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <span>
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

// The extensions of an object, in the order in which they were made, and the cell that its weak handles share. The
// entries follow this header in the same block, so that a query reaches them in one step from the object.
struct VYRBaseUnknown::State {
  struct Extension {
    const VYRExtensionClass* type;
    VYRBaseUnknown* part;  // owned; null while its constructor runs
  };

  static State* Make(std::uint32_t capacity) {
    static_assert(sizeof(State) % alignof(Extension) == 0);
    return new (::operator new(sizeof(State) + capacity * sizeof(Extension))) State(capacity);
  }
  static void Free(State* state) {
    state->~State();
    ::operator delete(state);
  }
  // The state, made or moved so that it has room for one more entry. The old block is then gone.
  static State* Reserve(State* state) {
    if (state == nullptr) return Make(kFirstCapacity);
    if (state->size_ < state->capacity_) return state;
    State* const grown = Make(2 * state->capacity_);
    grown->weakCell = std::move(state->weakCell);
    std::ranges::copy(state->Entries(), grown->Begin());
    grown->size_ = state->size_;
    Free(state);
    return grown;
  }

  std::span<Extension> Entries() { return {Begin(), size_}; }

  // Looks where the extension lay in the last object asked first.
  Extension* Find(const VYRExtensionClass& type, std::uint32_t& usualPosition) {
    const std::span<Extension> entries = Entries();
    if (usualPosition < entries.size() && entries[usualPosition].type == &type) return &entries[usualPosition];
    const auto found = std::ranges::find(entries, &type, &Extension::type);
    if (found == entries.end()) return nullptr;
    usualPosition = static_cast<std::uint32_t>(found - entries.begin());
    return &*found;
  }

  // Room must have been made with Reserve.
  std::size_t Append(const VYRExtensionClass& type) {
    Begin()[size_] = {&type, nullptr};
    return size_++;
  }
  void Erase(std::size_t index) {
    const std::span<Extension> entries = Entries();
    std::ranges::copy(entries.subspan(index + 1), entries.begin() + static_cast<std::ptrdiff_t>(index));
    --size_;
  }

  void ExpireWeakHandles() const {
    if (weakCell) *weakCell = nullptr;
  }

  // The newest first. A destructor that queries the object may have one made again; those go last and leave their
  // entries behind, so that none is made a third time. The state may move meanwhile.
  static void DestroyExtensions(State* const& state) {
    for (auto index = static_cast<std::ptrdiff_t>(state->size_) - 1; index >= 0; --index) {
      const std::unique_ptr<VYRBaseUnknown> dying(state->Begin()[index].part);
      state->Erase(static_cast<std::size_t>(index));
    }
    for (std::size_t index = 0; index < state->size_; ++index) {
      const std::unique_ptr<VYRBaseUnknown> dying(std::exchange(state->Begin()[index].part, nullptr));
    }
    state->size_ = 0;
  }

  std::shared_ptr<VYRBaseUnknown*> weakCell;

 private:
  static constexpr std::uint32_t kFirstCapacity = 4;

  explicit State(std::uint32_t capacity) : capacity_(capacity) {}
  ~State() = default;

  Extension* Begin() { return reinterpret_cast<Extension*>(this + 1); }

  std::uint32_t size_ = 0;
  std::uint32_t capacity_;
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
  State::DestroyExtensions(state_);
  State::Free(std::exchange(state_, nullptr));
}

void VYRBaseUnknown::Destroy() {
  references_ = kDying;
  if (state_ != nullptr) {
    state_->ExpireWeakHandles();
    State::DestroyExtensions(state_);
  }
  table_ = nullptr;
  delete this;
}

std::size_t VYRBaseUnknown::GetLiveCount() { return liveCount; }

VYRDispatchTable& VYRBaseUnknown::GetTable() const {
  return object_->table_ != nullptr ? *object_->table_ : VYRDispatchTable::For(*object_);
}

VYRBaseUnknown::State& VYRBaseUnknown::GetState() {
  if (state_ == nullptr) state_ = State::Reserve(nullptr);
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
    if (VYRBaseUnknown* part = ObtainExtension(*candidate.extension, candidate.usualPosition)) {
      return candidate.offset.Apply(*part, wanted);
    }
  }
  if (!slot.objectDerivesFromIt) return nullptr;
  return table_ != nullptr ? slot.offsetInObject.Apply(*this, wanted) : wanted.cast(this);
}

// Null for an extension whose own constructor asks: the query then falls to the next candidate.
VYRBaseUnknown* VYRBaseUnknown::ObtainExtension(const VYRExtensionClass& type, std::uint32_t& usualPosition) {
  if (state_ != nullptr) {
    if (const State::Extension* extension = state_->Find(type, usualPosition)) return extension->part;
  }

  // The constructor may make other extensions, and so move the state.
  state_ = State::Reserve(state_);
  const std::size_t index = state_->Append(type);
  const VYRScopeExit dropIfRaised([&] {
    objectBeingExtended = nullptr;
    if (state_->Entries()[index].part == nullptr) state_->Erase(index);
  });
  objectBeingExtended = this;
  VYRBaseUnknown* const part = type.create();
  state_->Entries()[index].part = part;
  return part;
}

HRESULT VYRBaseUnknown::ChangeComponentState(int /*from*/, int /*to*/) { return S_OK; }

void VYRBaseUnknown::ChangeStateOfExtensions(int from, int to) {
  // By index, and through the object each time: an extension may make others meanwhile.
  for (std::size_t i = 0; object_->state_ != nullptr && i < object_->state_->Entries().size(); ++i) {
    if (VYRBaseUnknown* const part = object_->state_->Entries()[i].part) part->ChangeComponentState(from, to);
  }
}
