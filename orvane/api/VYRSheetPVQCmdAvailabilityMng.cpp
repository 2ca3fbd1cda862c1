#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/features/VYRDocument.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/system/VYRRegistration.h"
#include "host/ui/VYRFrmEditor.h"
#include "host/ui/VYRICmdAvailabilityMng.h"
#include "orvane/support/VYRAssert.h"

namespace {

VYRISpecObject_var GetPartOfObject(const VYRILinkableObject_var& object) {
  static const VYRLateType partContainerName = "VYRPrtCont";
  VYR_REQUIRE_HANDLE(object, nullptr);
  const VYRDocument_var document = object->GetDocument();
  const VYRIContainer_var container = document ? document->GetContainer(partContainerName) : nullptr;
  VYR_REQUIRE(container, "", nullptr);
  const VYRIPrtContainer_var partContainer(container);
  VYR_REQUIRE_HANDLE(partContainer, nullptr);
  return partContainer->GetPart();
}

// In a 2D layout, objects are deleted or cut only while the layout itself, or their own part, is being edited.
class VYRSheetPVQCmdAvailabilityMng : public VYRICmdAvailabilityMng {
 public:
  bool IsCommandAvailable(const VYRBaseUnknown_var& object, std::string_view command) override {
    return IsLayoutCommandAvailable(object, command);
  }

 private:
  static bool IsLayoutCommandAvailable(const VYRBaseUnknown_var& object, std::string_view command) {
    VYR_REQUIRE_HANDLE(object, true);
    if (command != "Delete" && command != "Cut") return true;
    const VYRFrmEditor_var editor = VYRFrmEditor::GetCurrentEditor();
    if (!editor) return false;

    const auto& path = editor->GetUIActiveObject().GetLevels();
    const bool editsLayout = path.size() >= 2 && path[path.size() - 2].front().Answers<VYRI2DLayout>();
    if (editsLayout) return true;
    const VYRIPrtPart_var activePart = path.empty() ? nullptr : path.front().front();
    return activePart && activePart == GetPartOfObject(object);
  }
};

const VYRRegistration<VYRSheetPVQCmdAvailabilityMng, VYRICmdAvailabilityMng> registration{VYRClassKind::kCodeExtension,
                                                                                          DfLayoutPVQ};

}  // namespace
