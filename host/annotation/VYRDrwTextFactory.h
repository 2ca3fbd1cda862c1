#pragma once

// How the features that own texts and leaders themselves, such as callouts, make them.

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/features/events/VYRModelEvents.h"

// A change of a text's string alone. The host announces it as any other change, with VYRModify.
class VYRDrwTextModify : public VYRModelEntityNotification {
 public:
  using VYRModelEntityNotification::VYRModelEntityNotification;
};

enum class TextEvent { kCreated = 0, kModified = 1 };

class VYRDrwTextFactory {
 public:
  // An empty text in the view's container, without father or leader. Null without a view.
  static VYRIDrwText_var CreateIsolatedText(const VYRIView_var& view);
  // A creation also connects the text to its father.
  static void SendEvent(const VYRBaseUnknown_var& text, TextEvent event);
};

class VYRDrwGeneralTextFactory {
 public:
  explicit VYRDrwGeneralTextFactory(VYRIContainer_var container) : container_(std::move(container)) {}

  // A leader without father and with its tip at (x, y); null unless that is finite. On a ditto it starts from the
  // anchor point given; an annotation chooses the one that faces the tip.
  VYRIDrwLeader_var CreateLeader(int anchorPoint, double x, double y, HeadSymbol head) const;

 private:
  VYRIContainer_var container_;
};
using VYRDrwSimpleTextFactory = VYRDrwGeneralTextFactory;
