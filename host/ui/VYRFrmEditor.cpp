/*
 * Keeps the one current editor of the session and resolves weak links to a command and a document,
 * which may be gone.
 */
#include "host/ui/VYRFrmEditor.h"

#include "host/features/VYRDocument.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

VYRFrmEditor_var& CurrentEditor() {
  static VYRFrmEditor_var editor;
  return editor;
}

// Lets go of the editor before the stage that closes documents.
const VYRSessionReset reset{[] { CurrentEditor() = nullptr; }, VYRSessionReset::Stage::kEditors};

}  // namespace

VYRCommand_var VYRCommandSelector::GetActivatedCommand() const {
  const VYRCommand_var command = command_.Lock();
  // A command that has ended may still be held elsewhere, so being alive is not enough.
  return command && !command->IsNull() ? command : nullptr;
}

VYRFrmEditor_var VYRFrmEditor::GetCurrentEditor() { return CurrentEditor(); }

void VYRFrmEditor::SetCurrentEditor(const VYRFrmEditor_var& editor) { CurrentEditor() = editor; }

VYRHandle<VYRDocument> VYRFrmEditor::GetDocument() const { return document_.Lock(); }
