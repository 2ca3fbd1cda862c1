// Inside the component model: who answers which interface for the objects of one class and late type. Each answer is
// worked out from the dictionary once, so that a repeated query is a look-up by the interface's index.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/system/VYRRegistration.h"

// An extension class. There is one for each class, however often it is registered.
struct VYRExtensionClass {
  const std::type_info& type;
  VYRBaseUnknown* (*create)();
};

class VYRDispatchTable {
 public:
  // Where an interface lies in the objects of one class, counted from their VYRBaseUnknown.
  class Offset {
   public:
    void* Apply(VYRBaseUnknown& part, const VYRInterfaceInfo& wanted) const {
      char* const base = reinterpret_cast<char*>(&part);
      if (!bytes_) bytes_ = static_cast<char*>(wanted.cast(&part)) - base;
      return base + *bytes_;
    }

   private:
    mutable std::optional<std::ptrdiff_t> bytes_;
  };

  struct Candidate {
    bool AppliesTo(const VYRBaseUnknown& object) const { return condition == nullptr || condition(object); }

    const VYRExtensionClass* extension;
    VYRCondition condition;
    Offset offset;
    // Where the extension lay among those of the last object asked. Objects of one class make theirs in much the same
    // order, so that a query mostly finds its extension at the first look.
    mutable std::uint32_t usualPosition = 0;
  };

  struct Slot {
    std::vector<Candidate> candidates;  // the best first
    bool objectDerivesFromIt = false;
    Offset offsetInObject;
  };

  static VYRDispatchTable& For(const VYRBaseUnknown& object);

  VYRDispatchTable(const std::type_info& type, VYRLateType lateType);

  // The slot stays valid even if the dictionary changes meanwhile.
  const Slot& GetSlot(const VYRInterfaceInfo& wanted) {
    return wanted.index < slots_.size() && slots_[wanted.index] != nullptr ? *slots_[wanted.index] : Resolve(wanted);
  }
  // The late type, its parents, the class and its bases.
  const std::vector<VYRLateType>& GetNames();
  // Called when the dictionary changes.
  void Forget();

  // As many extensions as one object of this class and type has been seen to make, so that the next has room for them
  // from its birth, beside it.
  std::uint16_t GetUsualRoom() const { return usualRoom_; }
  void NoteRoom(std::uint16_t room) { usualRoom_ = std::max(usualRoom_, room); }

 private:
  const Slot& Resolve(const VYRInterfaceInfo& wanted);

  const std::type_info& type_;
  VYRLateType lateType_;
  std::vector<VYRLateType> names_;
  std::vector<const Slot*> slots_;
  std::vector<std::unique_ptr<Slot>> storage_;
  std::uint16_t usualRoom_ = 0;
};
