// The steps in which a feature takes part in a paste (VYRPaste.h), and the bases of the extensions that change them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/features/VYRISpecObject.h"

// The format in which features travel.
class VYRFormat {
 public:
  // From a source straight to a target: the format of an ordinary paste.
  static VYRFormat Direct() { return {"Direct", false}; }
  // The platform's own copy, in which the drafting extensions copy nothing.
  static VYRFormat Native() { return {"Native", true}; }
  static VYRFormat DrawingToLayout() { return {"VYRDrwPVQCont", true}; }
  static VYRFormat LayoutToDrawing() { return {"VYRPVQDrwCont", true}; }

  const std::string& GetName() const { return name_; }
  bool IsNative() const { return native_; }
  // Native, and not one of the two that cross between a drawing and a layout.
  bool IsPlainNative() const { return *this == Native(); }
  friend bool operator==(const VYRFormat&, const VYRFormat&) = default;

 private:
  VYRFormat(std::string name, bool native) : name_(std::move(name)), native_(native) {}

  std::string name_;
  bool native_;
};

// The originals of one paste and their copies, numbered from 1 in the order of their creation.
class VYRBaseUnknown_Associations {
 public:
  explicit VYRBaseUnknown_Associations(VYRIContainer_var target) : target_(std::move(target)) {}

  // The container in which the copies are made.
  const VYRIContainer_var& GetTargetContainer() const { return target_; }

  // A null copy says that the original is not copied. An original keeps its first association.
  void AddAssociation(const VYRBaseUnknown_var& original, const VYRBaseUnknown_var& copy);
  VYRBaseUnknown_var IsAssociatedTo(const VYRBaseUnknown_var& original) const;
  VYRBaseUnknown_var WasAssociatedTo(const VYRBaseUnknown_var& copy) const;
  // Both answer 0 for none.
  int LocateIndexFromWas(const VYRBaseUnknown_var& original) const;
  int LocateIndexFromIs(const VYRBaseUnknown_var& copy) const;

  VYRListValVYRBaseUnknown_var ListCopies() const;

 private:
  VYRIContainer_var target_;
  VYRList<std::pair<VYRBaseUnknown_var, VYRBaseUnknown_var>> pairs_;
  std::unordered_map<VYRBaseUnknown_var, int> indexOfOriginal_;
  std::unordered_map<VYRBaseUnknown_var, int> indexOfCopy_;
};

// Each step answers whether it succeeded. The host always passes a format.
struct VYRICutAndPastable : virtual VYRBaseUnknown {
  // On an original: appends the feature, and whatever must come along. Emptying the list refuses the whole paste.
  virtual bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                               const VYRFormat* format) = 0;
  // On an original: copies it.
  virtual bool Create(VYRBaseUnknown_Associations& associations, const VYRFormat* format) = 0;
  // On a copy, once all are made: mends its links.
  virtual bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
                      const VYRListValVYRBaseUnknown_var* pasted) = 0;
};
using VYRICutAndPastable_var = VYRHandle<VYRICutAndPastable>;

// What every feature does.
class ObjectCCP_SPEC : public VYRICutAndPastable {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override;
  // Copies the feature with its descendants and records every pair.
  bool Create(VYRBaseUnknown_Associations& associations, const VYRFormat* format) override;
  // Redirects the links to what was copied, and keeps the others.
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override;
};

// A copy that the host itself puts under the target of a paste. Any other stays fatherless and places itself.
struct VYRIPasteAggregation : virtual VYRBaseUnknown {
  virtual HRESULT AggregateInto(const VYRBaseUnknown_var& target) = 0;
};

// Answered by a target that hands the copies that cannot live on it to one of its parts, as a sheet hands them to its
// current view.
struct VYRIPasteDelegation : virtual VYRBaseUnknown {
  // Null when there is none.
  virtual VYRBaseUnknown_var GetPasteDelegate() = 0;
};
using VYRIPasteDelegation_var = VYRHandle<VYRIPasteDelegation>;

// The target as that interface, or else its delegate; null when neither answers.
template <class Interface>
VYRHandle<Interface> VYRFindPasteTarget(const VYRBaseUnknown_var& target) {
  if (VYRHandle<Interface> itself(target); itself) return itself;
  const VYRIPasteDelegation_var delegation(target);
  return delegation ? VYRHandle<Interface>(delegation->GetPasteDelegate()) : nullptr;
}

// How a copy got to its place.
enum class VYRPasteContext { kAlone = 0, kWithFather = 1 };
enum class VYRPasteMode { kIntoDocument = 0, kIntoClipboard = 1 };

struct VYRIMmiCCPPostProcess : virtual VYRBaseUnknown {
  // Called on each copy that came with its father.
  virtual HRESULT PostProcessPaste(const VYRListValVYRBaseUnknown_var& pasted, const VYRFormat* format,
                                   VYRPasteContext context, VYRPasteMode mode) = 0;
};
using VYRIMmiCCPPostProcess_var = VYRHandle<VYRIMmiCCPPostProcess>;

// The host pastes from the source straight to the target, so none of its containers is a clipboard.
constexpr bool VYRSpecIsClipSource(const VYRIContainer_var& /*container*/) { return false; }
