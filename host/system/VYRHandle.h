// Handles to components. Making a handle from any component, or from a handle of another type, is the interface query:
//
//   const VYRIView_var view(feature);   // null when the feature is no view
//
// Handles compare and hash by the object, whichever interfaces they hold. A call through a null one raises VYRError.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "host/system/VYRBaseUnknown.h"
#include "host/system/VYRError.h"
#include "host/system/VYRList.h"

// One counted reference to an object: what all handles have in common.
class VYRReference {
 public:
  explicit operator bool() const { return object_ != nullptr; }
  // The object behind the handle, or null.
  VYRBaseUnknown* GetImpl() const { return object_; }
  // Whether the handle holds an object that answers the interface.
  template <class Interface>
  bool Answers() const {
    return object_ != nullptr && object_->Answers<Interface>();
  }

  friend bool operator==(const VYRReference& a, const VYRReference& b) { return a.object_ == b.object_; }
  friend bool operator==(const VYRReference& a, std::nullptr_t) { return a.object_ == nullptr; }

 protected:
  constexpr VYRReference() = default;
  VYRReference(const VYRReference& other);
  VYRReference(VYRReference&& other) noexcept;
  VYRReference& operator=(const VYRReference& other);
  VYRReference& operator=(VYRReference&& other) noexcept;
  ~VYRReference();

  // Holds the component's object itself.
  explicit VYRReference(const VYRBaseUnknown* component);
  // Holds the component if it answers the interface.
  VYRReference(const VYRBaseUnknown* component, const VYRInterfaceInfo& wanted);
  // Takes over the first reference of an object whose constructor has just ended.
  void Adopt(VYRBaseUnknown& object, void* answer);

  void* Answer() const { return answer_; }
  void* CheckedAnswer() const {
    if (answer_ == nullptr) ThrowErrorNullVar();
    return answer_;
  }

 private:
  VYRBaseUnknown* object_ = nullptr;
  void* answer_ = nullptr;
};

// The interface may be incomplete wherever a handle is only copied, stored or compared.
template <class Interface>
class VYRHandle : public VYRReference {
 public:
  constexpr VYRHandle() = default;
  constexpr VYRHandle(std::nullptr_t) {}
  VYRHandle(const VYRBaseUnknown* component) requires(!std::is_same_v<Interface, VYRBaseUnknown>)
      : VYRReference(component, VYRInterfaceInfo::Of<Interface>()) {}
  VYRHandle(const VYRBaseUnknown* component) requires std::is_same_v<Interface, VYRBaseUnknown>
      : VYRReference(component) {}
  template <class Other>
  VYRHandle(const VYRHandle<Other>& other) : VYRHandle(other.GetImpl()) {}

  Interface* get() const { return static_cast<Interface*>(Answer()); }
  Interface* operator->() const { return static_cast<Interface*>(CheckedAnswer()); }
  Interface& operator*() const { return *static_cast<Interface*>(CheckedAnswer()); }

 private:
  template <class Class, class... Arguments>
  friend VYRHandle<Class> VYRMake(Arguments&&... arguments);
};

// Makes a component.
template <class Class, class... Arguments>
VYRHandle<Class> VYRMake(Arguments&&... arguments) {
  auto* object = new Class(std::forward<Arguments>(arguments)...);
  VYRHandle<Class> handle;
  handle.Adopt(*object, object);
  return handle;
}

template <class Interface>
struct std::hash<VYRHandle<Interface>> {
  std::size_t operator()(const VYRHandle<Interface>& handle) const {
    return handle ? static_cast<std::size_t>(handle.GetImpl()->GetSerial()) : 0;
  }
};

using VYRBaseUnknown_var = VYRHandle<VYRBaseUnknown>;
using VYRListValVYRBaseUnknown_var = VYRList<VYRBaseUnknown_var>;

// The items of a range of handles that answer an interface, in order.
template <class Interface, class Range>
VYRList<VYRHandle<Interface>> VYRQueryAll(const Range& components) {
  VYRList<VYRHandle<Interface>> answers;
  for (const auto& component : components) {
    if (VYRHandle<Interface> answer(component); answer) answers.Append(std::move(answer));
  }
  return answers;
}

// What all weak handles have in common.
class VYRWeakReference {
 public:
  // The object, or null once its last reference is gone.
  VYRBaseUnknown* GetImpl() const { return cell_ ? *cell_ : nullptr; }

 protected:
  VYRWeakReference() = default;
  explicit VYRWeakReference(const VYRBaseUnknown* component);

 private:
  std::shared_ptr<VYRBaseUnknown*> cell_;
};

// Remembers an object without keeping it alive.
template <class Interface>
class VYRWeak : public VYRWeakReference {
 public:
  VYRWeak() = default;
  VYRWeak(std::nullptr_t) {}
  VYRWeak(const VYRBaseUnknown* component) : VYRWeakReference(component) {}
  VYRWeak(const VYRReference& handle) : VYRWeakReference(handle.GetImpl()) {}

  VYRHandle<Interface> Lock() const { return GetImpl(); }
};

// An output whose interface the caller chooses by the type of the handle that it passes:
//
//   HRESULT CreateView(VYROutHandle view) { ...; return view.Assign(feature); }
class VYROutHandle {
 public:
  template <class Interface>
  VYROutHandle(VYRHandle<Interface>& target)
      : target_(target), iid_(kIid<Interface>), assign_([](VYRReference& handle, const VYRBaseUnknown* component) {
          static_cast<VYRHandle<Interface>&>(handle) = component;
        }) {}

  const IID& GetIid() const { return iid_; }
  // What the caller's handle holds now.
  VYRBaseUnknown_var Get() const { return target_.GetImpl(); }

  // S_OK, or E_NOINTERFACE and a null handle when the component is null or does not answer.
  HRESULT Assign(const VYRBaseUnknown_var& component) const {
    assign_(target_, component.get());
    return target_ ? S_OK : E_NOINTERFACE;
  }
  void Clear() const { assign_(target_, nullptr); }

 private:
  VYRReference& target_;
  IID iid_;
  void (*assign_)(VYRReference&, const VYRBaseUnknown*);
};
