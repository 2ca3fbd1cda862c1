// The root of the component model.
//
// A component is an object together with the extensions that the dictionary attaches to its type. They share one
// reference count and one identity, and a query on any of them reaches them all. An interface is a struct of pure
// virtual functions:
//
//   struct VYRIShape : virtual VYRBaseUnknown {
//     virtual double GetArea() const = 0;
//   };
//   using VYRIShape_var = VYRHandle<VYRIShape>;
//
// An object answers the interfaces that it derives from, unless an extension is registered for them (VYRRegistration).
// Components are made with VYRMake and held in handles (VYRHandle.h). Everything runs on one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "host/system/VYRName.h"
#include "host/system/VYRStatus.h"

class VYRBaseUnknown;

// What the dictionary knows of an interface. There is one for each interface in the process.
struct VYRInterfaceInfo {
  using Cast = void* (*)(VYRBaseUnknown*);
  static const VYRInterfaceInfo& Intern(const std::type_info& type, Cast cast);

  template <class Interface>
  static const VYRInterfaceInfo& Of() {
    static const VYRInterfaceInfo& info =
        Intern(typeid(Interface), [](VYRBaseUnknown* part) -> void* { return dynamic_cast<Interface*>(part); });
    return info;
  }

  const std::type_info& type;
  Cast cast;
  std::size_t index;
};

// The identifier of an interface, as a value: kIid<VYRIView>.
class IID {
 public:
  constexpr explicit IID(const VYRInterfaceInfo& (*info)()) : info_(info) {}

  const VYRInterfaceInfo& Info() const { return info_(); }
  friend bool operator==(const IID& a, const IID& b) { return &a.Info() == &b.Info(); }

 private:
  const VYRInterfaceInfo& (*info_)();
};

template <class Interface>
inline constexpr IID kIid{&VYRInterfaceInfo::Of<Interface>};

class VYRBaseUnknown {
 public:
  VYRBaseUnknown(const VYRBaseUnknown&) = delete;
  VYRBaseUnknown& operator=(const VYRBaseUnknown&) = delete;
  virtual ~VYRBaseUnknown();

  // The object itself, also when asked of one of its extensions.
  VYRBaseUnknown* GetImpl() const { return object_; }
  bool IsEqual(const VYRBaseUnknown* other) const { return other != nullptr && other->object_ == object_; }
  // Unique in the process and rising with creation: the key to use where an order must repeat from run to run.
  std::uint64_t GetSerial() const { return object_->serial_; }
  // True for an object that is still referenced but no longer exists for its users, such as a deleted feature.
  bool IsNull() const { return object_->IsDefunct(); }

  // The object's late type, or its class name when it has none.
  VYRLateType IsA() const;
  // Whether the name is that of the object's late type, of a parent of it, of its class or of a base class.
  bool IsAKindOf(VYRLateType type) const;

  // Whether a query would succeed. It makes no extension.
  bool Answers(const IID& iid) const;
  template <class Interface>
  bool Answers() const {
    return Answers(kIid<Interface>);
  }
  // False when no object of this type can answer, whatever its state.
  bool MayAnswer(const IID& iid) const;

  // The states of a component that ChangeComponentState passes between.
  static constexpr int kStateOpen = 0;
  static constexpr int kStateClosed = 1;
  // Called on each extension of a feature when its document closes, from kStateOpen to kStateClosed. Drop cached
  // handles here.
  virtual HRESULT ChangeComponentState(int from, int to);

  // The number of objects alive, extensions not counted.
  static std::size_t GetLiveCount();

 protected:
  VYRBaseUnknown();

  // Overridden by an object that has a late type. It must not change during the object's life.
  virtual VYRLateType GetLateType() const { return {}; }
  virtual bool IsDefunct() const { return false; }

  // Calls ChangeComponentState on the extensions that exist.
  void ChangeStateOfExtensions(int from, int to);

 private:
  friend class VYRReference;
  friend class VYRWeakReference;
  friend class VYRDispatchTable;
  struct State;
  struct Extension;

  void* QueryInterface(const VYRInterfaceInfo& wanted);
  VYRBaseUnknown* ObtainExtension(const struct VYRExtensionClass& type, std::uint32_t& usualPosition);
  class VYRDispatchTable& GetTable() const;
  State& GetState();
  // The state, made or moved so that it has room for one more extension.
  State& ReserveExtension();
  // Called once the object is whole, when its table is known.
  void MakeUsualRoom();
  void DestroyExtensions();
  // Counted from the oldest.
  Extension& ExtensionAt(int index);
  void EraseExtension(int index);
  std::shared_ptr<VYRBaseUnknown*> GetWeakCell();
  void Destroy();

  VYRBaseUnknown* object_;
  // The members below are used in the object only, not in its extensions.
  // Null while a constructor or destructor runs, since the object's class is not its final one then.
  class VYRDispatchTable* table_ = nullptr;
  // Made with the first extension or weak handle.
  State* state_ = nullptr;
  std::uint64_t serial_ = 0;
  // It starts at 1, so that a constructor may make handles to its own object.
  std::uint32_t references_ = 1;
  // The extensions in the state, and the room there. Kept here, a query reads them with the object's table.
  std::uint16_t extensionCount_ = 0;
  std::uint16_t extensionRoom_ = 0;
};
