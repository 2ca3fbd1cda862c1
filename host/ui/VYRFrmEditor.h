#pragma once

#include "host/graphics/visu/VYRPathElement.h"
#include "host/system/session/VYRCommand.h"

class VYRDocument;
class VYRFrmEditor;
using VYRFrmEditor_var = VYRHandle<VYRFrmEditor>;

// Knows which command of an editor has the user's attention. It does not keep that command alive.
class VYRCommandSelector {
 public:
  // Null when none is active, or when it has ended.
  VYRCommand_var GetActivatedCommand() const;
  void Activate(const VYRCommand_var& command) { command_ = command; }

 private:
  VYRWeak<VYRCommand> command_;
};

// What the user has open on one document: the object being edited and the active command. A batch run has no editor.
class VYRFrmEditor : public virtual VYRBaseUnknown {
 public:
  static VYRFrmEditor_var GetCurrentEditor();
  // The session keeps the current editor alive; null leaves it without one.
  static void SetCurrentEditor(const VYRFrmEditor_var& editor);

  explicit VYRFrmEditor(const VYRBaseUnknown_var& document = nullptr) : document_(document) {}

  VYRHandle<VYRDocument> GetDocument() const;

  // From the root of the document down to the object being edited.
  const VYRPathElement& GetUIActiveObject() const { return activeObject_; }
  void SetUIActiveObject(VYRPathElement path) { activeObject_ = std::move(path); }

  VYRCommandSelector& GetCommandSelector() { return selector_; }

 private:
  VYRWeak<VYRDocument> document_;
  VYRPathElement activeObject_;
  VYRCommandSelector selector_;
};
