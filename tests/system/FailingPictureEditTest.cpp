// The edits of pictures, embedded objects and the texts that the vault asks of, each failing at every change that it
// makes. Reading a picture and stamping an assembly change nothing, so they have no row.

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/solid/vault/VYRVault.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "tests/support/Annotations.h"
#include "tests/support/SampleImages.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

using Action = std::function<void()>;
using Made = std::function<bool()>;

class FailingPictureEdit;

// The handles that prepare makes are captured by its two functions, so they outlive its return.
// What prepare does itself is setup. Only the first function of the pair is handed over as the
// edit, so a step belongs there if its failure is to be tested.
struct PictureEdit {
  const char* name;
  // Sets the drawing up, and gives the edit and what tells that it was made.
  std::function<std::pair<Action, Made>(FailingPictureEdit&)> prepare;
};

// Makes the inherited view public, because the free functions below take the fixture by reference
// and are not members of it.
class FailingPictureEdit : public FailingEdit, public testing::WithParamInterface<PictureEdit> {
 public:
  using FailingEdit::view;

  // Each call makes another picture, at (10, 20). An edit that is to show a move must choose
  // another position, as the one to (15, 25) does.
  VYRIDrwPicture_var Picture() {
    VYRIDrwPicture_var picture;
    VYRIDrwAnnotationFactory_var(view)->CreatePixelPicture(MakeSampleImage(40, 20), 10, 20, picture, true);
    return picture;
  }
};

// Both notifications add to one counter, so the count tells how many came but not which. Two moves
// and no turn would also give 2.
struct Follower : VYRIDduPictureModelListener {
  HRESULT OnPositionModified() override {
    ++told;
    return S_OK;
  }
  HRESULT OnAngleModified() override {
    ++told;
    return S_OK;
  }
  int told = 0;
};

std::pair<Action, Made> PlacingAVectorPicture(FailingPictureEdit& test) {
  const auto image = VYRMake<VYRVectorImage>(30, 20);
  image->AddPolygon({{0, 0}, {30, 0}, {0, 20}}, {200, 0, 128});
  // The handle lives on the heap because both functions are copies: the edit writes the picture
  // into it and the check reads it from there. A plain local captured by value would stay empty in
  // the check.
  auto picture = std::make_shared<VYRIDrwPicture_var>();
  return {[=, &test] { VYRIDrwAnnotationFactory_var(test.view)->CreateVectorPicture(image, 5, 5, *picture); },
          [=] {
            PictureType type{};
            // The handle comes first, as it is empty until the edit has filled it, and the type
            // counts only if the call that reads it succeeded.
            return *picture && SUCCEEDED(VYRIDrwImageBase_var(*picture)->GetPictureType(type)) &&
                   type == PictureType::kVector;
          }};
}

std::pair<Action, Made> RenamingAPicture(FailingPictureEdit& test) {
  const VYRIAlias_var alias(test.Picture());
  return {[=] { alias->SetAlias("Logo"); }, [=] { return alias->GetAlias() == "Logo"; }};
}

std::pair<Action, Made> MovingAndTurningAFollowedPicture(FailingPictureEdit& test) {
  const VYRIDrwPicture_var picture = test.Picture();
  const auto follower = VYRMake<Follower>();
  VYRIDduPictureModelObservable_var(picture)->AddListener(follower);
  return {[=] {
            // Starts the count anew with each run, so that a run which stopped halfway adds
            // nothing to the next. Without it, a second run could end above 2.
            follower->told = 0;
            picture->SetPosition(15, 25);
            VYRIDibPicture_var(picture)->SetAngle(390);
            VYRIDrwProperties_var(picture)->OnPropertiesChanged();
          },
          [=] {
            double x = 0;
            double y = 0;
            double angle = 0;
            picture->GetPosition(x, y);
            VYRIDibPicture_var(picture)->GetAngle(angle);
            // The angle was set to 390 and must read back as 390 - 360 = 30. One notification for
            // the position and one for the angle make 2, so a further one from OnPropertiesChanged
            // would fail the check.
            return x == 15 && y == 25 && angle == 30 && follower->told == 2;
          }};
}

std::pair<Action, Made> ShowingAnObjectAsAnIcon(FailingPictureEdit& test) {
  const VYRIOleInsertedObject_var embedded =
      VYRInsertObject(test.view, MakeSampleImage(6, 4)->WriteMemBMP(), {5, 5}, 30, 20);
  const VYRISpecAttrAccess_var attributes(embedded);
  return {[=] {
            attributes->SetBoolean("IconicRepresentation", true);
            attributes->SetDouble("ZoomFactor", 2);
            VYRDfsVisuEventsToolbox::DispatchModify(embedded);
          },
          [=] { return attributes->GetBoolean("IconicRepresentation") && attributes->GetDouble("ZoomFactor") == 2; }};
}

std::pair<Action, Made> PointingATextToAPartOfTheVault(FailingPictureEdit& test) {
  const VYRIPrtPart_var part = VYRCreatePart(Shaft(4, 12).Build());
  VYRVault::Enter(part, {.timeStamp = VYRTime{2011, 11, 4, 9, 30, 0}});
  // The parameter is made in the document of the part, not in the drawing. Linking it is what
  // makes the text point to that document, which the check compares by its identifier.
  const VYRICkeParm_var parameter =
      VYRICkeParmFactory_var(VYRGetDocumentOf(part)->GetRootContainer())->CreateString("Material", "Steel");
  const VYRIDrwText_var text = AddText(test.view, {10, 10});
  return {[=] {
            text->LinkParameter(1, parameter);
            text->RefreshGeometry();
          },
          [=] {
            int count = 0;
            VYRUnicodeString type;
            VYRIDocId_var pointed;
            const VYRIPDMDocumentIntegration1_var integration(text);
            // The count is checked before entry 0 is asked for, so the list is not read when it is
            // empty.
            return SUCCEEDED(integration->GetPointedDocumentCount(count)) && count == 1 &&
                   SUCCEEDED(integration->GetPointedDocId(0, type, pointed)) &&
                   pointed == VYRGetDocumentOf(part)->GetDocId();
          }};
}

// The names become parts of test names, so googletest needs them unique and made of letters,
// digits or underscores. A new row needs no other change, since ValuesIn takes the whole array.
const PictureEdit kEdits[] = {
    {"PlacingAVectorPicture", PlacingAVectorPicture},
    {"RenamingAPicture", RenamingAPicture},
    {"MovingAndTurningAFollowedPicture", MovingAndTurningAFollowedPicture},
    {"ShowingAnObjectAsAnIcon", ShowingAnObjectAsAnIcon},
    {"PointingATextToAPartOfTheVault", PointingATextToAPartOfTheVault},
};

TEST_P(FailingPictureEdit, LeavesTheDrawingAsItWasAtEachChangeThatFails) {
  const auto [edit, made] = GetParam().prepare(*this);
  ExpectEachFailureUndone(edit, made);
}

INSTANTIATE_TEST_SUITE_P(Each, FailingPictureEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<PictureEdit>& info) { return info.param.name; });

}  // namespace
