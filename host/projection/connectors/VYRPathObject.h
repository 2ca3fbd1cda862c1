// What a pick inside an element gives: the element, and the piece of it that was picked.
#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/system/VYRIUnknownList.h"

struct VYRIPathObject : virtual VYRBaseUnknown {
  // [furtive geometry, feature] or [feature].
  virtual HRESULT GetObjects(VYRIUnknownList_var& objects) = 0;
};
using VYRIPathObject_var = VYRHandle<VYRIPathObject>;

// Answered by the elements that are picked piece by piece.
struct VYRIPathObjectFactory : virtual VYRBaseUnknown {
  // E_INVALIDARG for a missing or empty list.
  virtual HRESULT CreatePathObject(const VYRIUnknownList_var& objects, VYRIPathObject_var& path) = 0;
};
using VYRIPathObjectFactory_var = VYRHandle<VYRIPathObjectFactory>;

// Keeps a copy of its list, and lies in the view of the list's last element.
class VYRPathObject : public VYRIPathObject, public VYRIDrwEltInView {
 public:
  explicit VYRPathObject(std::vector<VYRBaseUnknown_var> objects) : objects_(std::move(objects)) {}

  HRESULT GetObjects(VYRIUnknownList_var& objects) override;
  VYRIView_var GetElementView() override;

  // A time stamp, for those who watch the elements to raise.
  int GetTS() const { return stamp_; }
  void SetTS(int stamp) { stamp_ = stamp; }

 private:
  std::vector<VYRBaseUnknown_var> objects_;
  int stamp_ = 0;
};
