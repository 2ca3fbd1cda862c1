#pragma once

// The small interfaces that elements of a drawing answer, whatever their kind.

#include <string>
#include <string_view>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// An element that takes part in copy and paste between views.
struct VYRIDrwElement : virtual VYRBaseUnknown {
  // Places the pasted element in the target, a sheet or a view.
  virtual void AdjustForPaste(const VYRBaseUnknown_var& target) = 0;
  virtual HRESULT GetPointedElements(VYRListValVYRBaseUnknown_var& positional,
                                     VYRListValVYRBaseUnknown_var& directional) = 0;
  virtual HRESULT SetPointedElements(const VYRListValVYRBaseUnknown_var& positional,
                                     const VYRListValVYRBaseUnknown_var& directional) = 0;
};
using VYRIDrwElement_var = VYRHandle<VYRIDrwElement>;

struct VYRIDrwEltInView : virtual VYRBaseUnknown {
  // The nearest view or 2D component above the element, profile sketches excepted; null when there is none.
  virtual VYRIView_var GetElementView() = 0;
};
using VYRIDrwEltInView_var = VYRHandle<VYRIDrwEltInView>;

// A feature that follows the events of its references.
struct VYRIDrwSubscriber : virtual VYRBaseUnknown {
  virtual HRESULT Subscribe() = 0;
  virtual HRESULT Unsubscribe() = 0;
  // Non-zero while subscribed; some features give a count or a state.
  virtual int IsSubscribed() = 0;
};
using VYRIDrwSubscriber_var = VYRHandle<VYRIDrwSubscriber>;

// A feature that has state to restore once an undo or a redo has touched it.
struct VYRIDrwUndoRedo : virtual VYRBaseUnknown {
  virtual HRESULT OnUndoRedo() = 0;
};
using VYRIDrwUndoRedo_var = VYRHandle<VYRIDrwUndoRedo>;

// Makes an element the model of later elements of its type.
struct VYRIDrwDefault : virtual VYRBaseUnknown {
  // Replaces the default that is stored with the same type, context and subtype.
  virtual void StoreAsDefault(std::string_view context) = 0;
  // A copy of the stored default, or null. A null container stands for that of the current drawing.
  virtual VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& subtype,
                                                    const VYRBaseUnknown_var& container) = 0;
};
using VYRIDrwDefault_var = VYRHandle<VYRIDrwDefault>;

// An element that can be moved within its view.
struct VYRIMove2D : virtual VYRBaseUnknown {
  virtual HRESULT BeginMove() = 0;
  virtual void Transform(const VYRMathTransformation2D& transformation) = 0;
  virtual HRESULT EndMove() = 0;
  // The other elements that a move of this one takes along.
  virtual VYRListValVYRBaseUnknown_var GetMovedElements() = 0;
};
using VYRIMove2D_var = VYRHandle<VYRIMove2D>;

// The owner of the elements that the generation of a view makes.
inline constexpr std::string_view kGenerativeOwner = "GenDrw";

// Tells who made an element; the name is empty when nobody claimed it.
struct VYRIOwner : virtual VYRBaseUnknown {
  // Null is the empty name.
  virtual HRESULT SetOwnerName(const char16_t* name) = 0;
  virtual HRESULT SetOwnerName(const VYRUnicodeString& name) = 0;
  virtual HRESULT GetOwnerName(std::u16string& name) = 0;
  virtual HRESULT GetOwnerName(VYRUnicodeString& name) = 0;
};
using VYRIOwner_var = VYRHandle<VYRIOwner>;

struct VYRIIsolate : virtual VYRBaseUnknown {
  // Cuts the element from its references and keeps its geometry.
  virtual HRESULT Isolate() = 0;
};
using VYRIIsolate_var = VYRHandle<VYRIIsolate>;

// An element that the generation of its view made for a face that it no longer sees: it stays, hidden, and shows again
// when the face comes back.
struct VYRIGenDrwDelete : virtual VYRBaseUnknown {
  virtual HRESULT SetGenDeleted(bool deleted) = 0;
  virtual HRESULT GetGenDeleted(bool& deleted) = 0;
};
using VYRIGenDrwDelete_var = VYRHandle<VYRIGenDrwDelete>;

// Locks a view against modification. The reason is not stored.
struct VYRIDrwLock : virtual VYRBaseUnknown {
  virtual HRESULT SetLock(bool locked, const VYRUnicodeString& reason = {}) = 0;
  virtual HRESULT IsLocked(bool& locked, const VYRUnicodeString& reason = {}) = 0;
};
using VYRIDrwLock_var = VYRHandle<VYRIDrwLock>;
