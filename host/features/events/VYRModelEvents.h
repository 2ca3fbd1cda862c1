// Model events: what an object tells its display, the objects that draw it as a child, and whoever subscribes.
// Every feature has them; another component gets them by deriving from VYRExtIModelEvents.
#pragma once

#include "host/system/events/VYRCallbacks.h"

// A notification about one object.
class VYRModelEntityNotification : public VYRNotification {
 public:
  explicit VYRModelEntityNotification(VYRBaseUnknown_var object, VYRBaseUnknown_var father = nullptr)
      : object_(std::move(object)), father_(std::move(father)) {}

  const VYRBaseUnknown_var& GetObject() const { return object_; }
  // The object under which it appears or disappears; it may be null.
  const VYRBaseUnknown_var& GetFather() const { return father_; }

 private:
  VYRBaseUnknown_var object_;
  VYRBaseUnknown_var father_;
};

// Goes out on the father.
class VYRCreate : public VYRModelEntityNotification {
 public:
  using VYRModelEntityNotification::VYRModelEntityNotification;
};

// Goes out on the object.
class VYRDelete : public VYRModelEntityNotification {
 public:
  using VYRModelEntityNotification::VYRModelEntityNotification;
};

// Goes out on the object. The interface says which aspect of it changed; VYRBaseUnknown stands for all.
class VYRModify : public VYRModelEntityNotification {
 public:
  explicit VYRModify(VYRBaseUnknown_var object, const IID& iid = kIid<VYRBaseUnknown>)
      : VYRModelEntityNotification(std::move(object)), iid_(iid) {}

  const IID& GetInterfaceIID() const { return iid_; }

 private:
  IID iid_;
};

// The publisher of an object's model events. A callback waits for all of them under GetConnexion, or for one class
// under VYRNotification::EventNameOf. The dispatcher is part of its object, so either serves as the publisher.
class VYRNotificationDispatcher : public virtual VYRBaseUnknown {
 public:
  static VYREventName GetConnexion();
};

struct VYRIModelEvents : virtual VYRBaseUnknown {
  // Tells the object's callbacks, then its display, then the parents that are connected to it.
  virtual void Dispatch(const VYRNotification& notification) = 0;
  virtual VYRHandle<VYRNotificationDispatcher> GetDispatcher() const = 0;
  // From now on the child's notifications reach this object's Receive, but never its callbacks. It is idempotent.
  virtual void ConnectTo(const VYRBaseUnknown_var& child) = 0;
  virtual void DeconnectFrom(const VYRBaseUnknown_var& child) = 0;
  // A notification of a connected child.
  virtual void Receive(const VYRNotification& notification) = 0;
};
using VYRIModelEvents_var = VYRHandle<VYRIModelEvents>;

// The side of an object's display that the model talks to.
struct VYRIModelDisplay : virtual VYRBaseUnknown {
  // An event of the object itself. Answers whether the representation took it into account.
  virtual bool ModifyRep(const VYRNotification& notification) = 0;
  // An event of a connected child, which has already updated its own representation.
  virtual void OnChildEvent(const VYRNotification& notification) = 0;
  // The model changed without events, as in an undo: whatever shows the object must be built again.
  virtual void DropRep() = 0;
};
using VYRIModelDisplay_var = VYRHandle<VYRIModelDisplay>;

class VYRExtIModelEvents : public VYRIModelEvents, public VYRNotificationDispatcher {
 public:
  void Dispatch(const VYRNotification& notification) override;
  VYRHandle<VYRNotificationDispatcher> GetDispatcher() const override;
  void ConnectTo(const VYRBaseUnknown_var& child) override;
  void DeconnectFrom(const VYRBaseUnknown_var& child) override;
  void Receive(const VYRNotification& notification) override;
};
