// The drafting conventions of display.
#pragma once

#include "host/graphics/VYRGraphicAttributeSet.h"
#include "host/system/VYRHandle.h"

class VYR2DBagRep;
class VYR2DRep;
class VYRNotification;
class VYRRep;

enum class VisualObjectType { kAreaFill = 1, kAxisLine = 3, kCenterLine = 5, kConstructionLine = 10, kPicture = 19 };

class VYRDftVisuToolbox {
 public:
  static void SetVisualPriority(VYRGraphicAttributeSet& attributes, VisualObjectType type);
  static void SetVisualPriority(VYRRep& rep, VisualObjectType type);

  // A child that nothing else holds dies.
  static void EmptyRepAndDestroyOrphans(VYR2DBagRep& bag);

  // Transactions nest. Within one, a modified object's representation is rebuilt only at the outermost end, once.
  static void BeginTransaction();
  static void EndTransaction();
};

class VYRDftVisPropertiesToolbox {
 public:
  // E_INVALIDARG for an element without visual properties.
  static HRESULT SetLayer(const VYRBaseUnknown_var& element, int layer = 0);
};

// Keeps the bag of a group in step with its members.
class VYRDbuVYRCreateToolbox {
 public:
  // For the creation of a member of the bag's model object, adds the member's representation; for the deletion of
  // another object, removes that one's. False for any other notification, or when the representation is no bag.
  static bool HandleEvent(VYR2DRep& rep, const VYRNotification& notification);

  // A notification to send in place of the given one. This host needs none.
  static std::unique_ptr<VYRNotification> ReplaceEvent(const VYRBaseUnknown_var& group,
                                                       const VYRNotification& notification);
};
