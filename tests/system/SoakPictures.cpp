// The soak's edits of pictures and embedded objects beyond their placement, and of what the vault asks of a drawing
// and its texts.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/solid/vault/VYRPrdServices.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRScope.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"
#include "tests/support/SampleImages.h"
#include "tests/support/Solids.h"
#include "tests/system/Soak.h"

namespace {

bool IsPicture(const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwPicture>(); }
bool IsImage(const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwImageBase>(); }
bool IsObject(const VYRBaseUnknown_var& element) { return element->Answers<VYRIOleInsertedObject>(); }
bool IsText(const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwText>(); }

// A command that follows a picture while it is edited counts what it is told.
struct PictureFollower : VYRIDduPictureModelListener {
  HRESULT OnPositionModified() override {
    ++moves;
    return S_OK;
  }
  HRESULT OnAngleModified() override {
    ++turns;
    return S_OK;
  }
  int moves = 0;
  int turns = 0;
};

// A frame that leaves something of the image: both sides positive, no crop negative, and the crops within the sides.
bool IsFramed(const VYRIDrwImageBase_var& image) {
  double width = 0;
  double height = 0;
  double top = 0;
  double bottom = 0;
  double left = 0;
  double right = 0;
  image->GetSize(width, height);
  image->GetCrops(top, bottom, left, right);
  return width > 0 && height > 0 && std::min({top, bottom, left, right}) >= 0 && width > left + right &&
         height > top + bottom;
}

}  // namespace

std::vector<Soak::Edit> Soak::PictureEdits() {
  return {
      {"place a vector picture", &Soak::PlaceVectorPicture, 1},
      {"read a picture", &Soak::ReadPicture, 2},
      {"rename a picture", &Soak::RenamePicture, 1},
      {"follow a picture", &Soak::FollowPicture, 1},
      {"show an object as an icon", &Soak::ShowObjectAsIcon, 1},
      {"stamp from the vault", &Soak::StampFromVault, 1},
      {"point a text to the part", &Soak::PointTextToPart, 1},
  };
}

// A second view of the exploded assembly, whose products a save into the vault compares with the first's, a vector
// picture, and a part of the vault whose parameters texts may show.
void Soak::AddPictureScene() {
  explodedAgain_.emplace(drawing_.AddView(otherSheet_), exploded_->links->GetSourceProduct(), kFrontView);
  PlaceVectorPicture();
  vaultPart_ = VYRCreatePart(Shaft(4, 12).Build());
  VYRVault::Enter(vaultPart_, {.timeStamp = VYRTime{2011, 11, 4, 9, 30, 0}});
  const VYRICkeParmFactory_var parameters(VYRGetDocumentOf(vaultPart_)->GetRootContainer());
  const VYRICkeParmFactory_var shown(VYRGetDocumentOf(top_->part)->GetRootContainer());
  partParameters_ = {parameters->CreateString("Material", "Steel"), parameters->CreateReal("Mass", 2.5),
                     shown->CreateString("Finish", "Ground")};
}

// A triangle, in any view; now and then no image, or a place far off or beyond the reals.
void Soak::PlaceVectorPicture() {
  const VYRIView_var view = *Pick(Views());
  const VYRMathPoint2D at = PointInPlate();
  const auto width = static_cast<float>(Between(5, 40));
  const auto height = static_cast<float>(Between(5, 30));
  auto image = VYRMake<VYRVectorImage>(width, height);
  image->AddPolygon({{0, 0}, {width, 0}, {0, height}}, {static_cast<std::uint8_t>(Below(256)), 0, 128});
  VYRIDrwPicture_var picture;
  const VYRIDrwAnnotationFactory_var factory(view);
  // A refused picture leaves nothing behind.
  const auto create = [&](const std::function<HRESULT()>& call) {
    HRESULT status = E_FAIL;
    ExpectNoChange(
        [&] {
          status = call();
          return FAILED(status);
        },
        "after a refused picture");
    return status;
  };
  switch (IsBad() ? Below(3) : 3) {
    case 0:
      return ExpectStatus(create([&] { return factory->CreateVectorPicture(nullptr, at.x, at.y, picture); }), E_FAIL,
                          "CreateVectorPicture of no image", {"ON POINTER"});
    case 1: {
      // A place far off is taken, and drawn as nothing; one beyond the reals is refused.
      const double x = BadReal();
      const HRESULT status = create([&] { return factory->CreateVectorPicture(image, x, at.y, picture); });
      return ExpectStatus(status, std::isfinite(x) ? S_OK : E_FAIL, "CreateVectorPicture at a place far off");
    }
    case 2: {
      const double y = BadReal();
      const HRESULT status =
          create([&] { return factory->CreatePixelPicture(MakeSampleImage(3, 3), at.x, y, picture, true); });
      return ExpectStatus(status, std::isfinite(y) ? S_OK : E_FAIL, "CreatePixelPicture at a place far off");
    }
    default: Refused(factory->CreateVectorPicture(image, at.x, at.y, picture));
  }
}

// What a picture or an embedded object tells of itself, which must change nothing: its kind and model version, its
// sizes, frame and corners, its image and how it is compressed, its name and orientation.
void Soak::ReadPicture() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsImage));
  if (!element) return;
  const std::optional<Shot> before = isChecked_ ? std::optional(ShotAsShown()) : std::nullopt;
  const VYRIDrwImageBase_var image(*element);
  PictureType type{};
  const HRESULT typed = image->GetPictureType(type);
  double width = 0;
  double height = 0;
  const HRESULT original = image->GetOriginalSize(width, height);
  bool locked = false;
  image->GetLockRatio(locked);
  const bool isCurrent = image->IsCurrentModelVersion();
  VYRBaseUnknown_var shown;
  const HRESULT imaged = image->GetImage(shown);

  VYRMathPoint2D corners[4];
  const HRESULT cornered = image->GetPictureCorners(corners[0], corners[1], corners[2], corners[3]);
  if (IsFramed(image)) {
    ExpectStatus(cornered, S_OK, "GetPictureCorners");
  } else {
    ExpectStatus(cornered, E_UNEXPECTED, "GetPictureCorners of a bad frame", {"PictureFrame.cpp"});
  }

  if (IsObject(*element)) {
    // An object knows no original size, no crops and no model version; its image is its rendering or its icon.
    ExpectStatus(typed, S_OK, "GetPictureType of an object");
    Expect(type == PictureType::kPixel, "an embedded object is no pixel picture");
    ExpectStatus(original, E_NOTIMPL, "GetOriginalSize of an object");
    Expect(!isCurrent && !locked, "an embedded object has a model version or a locked ratio");
    Refused(imaged);
  } else {
    ExpectStatus(typed, S_OK, "GetPictureType of a picture");
    ExpectStatus(original, S_OK, "GetOriginalSize of a picture");
    ExpectStatus(imaged, S_OK, "GetImage of a picture");
    const bool isVector = type == PictureType::kVector;
    Expect(isVector ? VYRVectorImage_var(shown) != nullptr : VYRPixelImage_var(shown) != nullptr,
           "a picture gives an image of another kind than its own");
    Expect(isCurrent && VYRIDrwPictureModel_var(*element)->GetVersion() == kCurrentPictureVersion,
           "a picture made here is not of the current model version");
    int code = -1;
    int size = -1;
    double ratio = -1;
    const HRESULT compression = VYRIDrwPicture_var(*element)->GetPictureCompression(code, size, ratio);
    if (isVector) {
      ExpectStatus(compression, S_FALSE, "GetPictureCompression of a vector picture");
      Expect(code == 0 && ratio == 100 && size > 0, "a vector picture tells of a compression");
    } else {
      ExpectStatus(compression, S_OK, "GetPictureCompression of a pixel picture");
      Expect(code >= 0 && code <= 3 && size > 0 && ratio > 0, "a pixel picture tells of no compression");
    }
    VYRIAlias_var(*element)->GetAlias();
    const VYRIDibPicture_var turned(*element);
    OrientationReference reference{};
    double angle = 0;
    ExpectStatus(turned->GetOrientationReference(reference), S_OK, "GetOrientationReference");
    turned->GetAngle(angle);
    Expect(angle > -180 && angle <= 180, "the angle of a picture is out of its range");
  }
  if (before) ExpectSame(*before, "after the reads of a picture");
}

// As the properties of a picture name it; no name gives back the default one.
void Soak::RenamePicture() {
  const std::optional<VYRBaseUnknown_var> picture = Pick(ListAnswering(IsPicture));
  if (!picture) return;
  constexpr std::array<const char*, 3> kNames{"", "Logo", "Title photo"};
  const VYRUnicodeString name = kNames[Below(static_cast<int>(kNames.size()))];
  const VYRIAlias_var alias(*picture);
  alias->SetAlias(name);
  Expect(alias->GetAlias() == name || name.IsEmpty(), "a picture does not answer the name that it was given");
}

// A command that follows a picture while it moves and turns it: each real change is told once, to each listener once
// however often it was added, and nothing once it has stopped listening. What is no listener is refused.
void Soak::FollowPicture() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsPicture));
  if (!element) return;
  const VYRIDduPictureModelObservable_var observable(*element);
  if (IsBad()) {
    const VYRBaseUnknown_var notAListener = Below(2) == 0 ? nullptr : *element;
    if (Below(2) == 0) {
      return ExpectStatus(observable->AddListener(notAListener), E_UNEXPECTED, "AddListener of no listener",
                          {"ON POINTER"});
    }
    return ExpectStatus(observable->RemoveListener(notAListener), E_UNEXPECTED, "RemoveListener of no listener",
                        {"ON POINTER"});
  }
  const VYRIDrwPicture_var picture(*element);
  const VYRIDibPicture_var turned(*element);
  const auto follower = VYRMake<PictureFollower>();
  for (int times = 1 + Below(2); times > 0; --times)
    ExpectStatus(observable->AddListener(follower), S_OK, "AddListener");

  double x = 0;
  double y = 0;
  double angle = 0;
  picture->GetPosition(x, y);
  turned->GetAngle(angle);
  // Far off, a shift of a few millimetres may leave the place as it was: only a place that changes is told.
  const double shift = Between(-10, 10);
  Refused(picture->SetPosition(x + shift, y));
  double movedX = 0;
  double movedY = 0;
  picture->GetPosition(movedX, movedY);
  const int moves = movedX != x || movedY != y ? 1 : 0;
  const double turn = Between(-200, 200);
  Refused(turned->SetAngle(angle + turn));
  double turnedTo = 0;
  turned->GetAngle(turnedTo);
  Expect(follower->moves == moves && follower->turns == (turnedTo != angle ? 1 : 0),
         "a listener was told " + std::to_string(follower->moves) + " moves and " + std::to_string(follower->turns) +
             " turns");

  ExpectStatus(observable->RemoveListener(follower), S_OK, "RemoveListener");
  Refused(picture->SetPosition(x + shift, y + 1));
  Expect(follower->moves == moves, "a listener that went was told of a move");
  // As the command ends: the setters tell nobody else.
  VYRIDrwProperties_var(*element)->OnPropertiesChanged();
}

// As the properties of an embedded object show it as an icon or as its content, zoomed or not.
void Soak::ShowObjectAsIcon() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsObject));
  if (!element) return;
  constexpr std::array kZooms{0.0, 1.0, 0.5, 2.0};
  const VYRISpecAttrAccess_var attributes(*element);
  Refused(attributes->SetBoolean("IconicRepresentation", Below(2) == 0));
  Refused(attributes->SetDouble("ZoomFactor", kZooms[Below(static_cast<int>(kZooms.size()))]));
  VYRDfsVisuEventsToolbox::DispatchModify(*element);
}

// The stamp that the update of a view of the exploded assembly compares, with the product cache of the session on:
// the assembly is asked in the mode that the vault stamps, and the cache's bracket is closed again. Asked twice, the
// stamp is the same.
void Soak::StampFromVault() {
  constexpr std::array kVersions{5015000, 5018002, 5020004, 52100};
  const VYRIProduct_var assembly = exploded_->links->GetSourceProduct();
  const int kind = Below(2);
  const int version = kVersions[Below(static_cast<int>(kVersions.size()))];
  const bool withGraphicChanges = Below(2) == 0;
  VYRPrdSettings::SetCacheOn(true);
  const VYRScopeExit cacheOff([] { VYRPrdSettings::SetCacheOn(false); });
  const auto stamp = VYRDftGenZRKToolbox::GetProductTimeStamp(assembly, kind, version, withGraphicChanges);
  Expect(!VYRZRKCacheServices::IsInBracket(), "the stamp left the cache's bracket open");
  Expect(VYRDftGenZRKToolbox::GetProductTimeStamp(assembly, kind, version, withGraphicChanges) == stamp,
         "the same assembly gave another stamp");
  Expect(VYRDftGenZRKToolbox::GetProductTimeStamp(nullptr, kind, version, withGraphicChanges) == 0,
         "no product gave a stamp");
}

// A text that shows a parameter of the part, as a user links one in the text's editor: the text builds again, and the
// vault, asked before a save, finds the part's document among those that the text points to, with its time stamp. Now
// and then a place in the string that it has not, no parameter, or what is no parameter.
void Soak::PointTextToPart() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsText));
  if (!element) return;
  const VYRIDrwText_var text(*element);
  const VYRICkeParm_var parameter = partParameters_[Below(static_cast<int>(partParameters_.size()))];
  if (IsBad()) {
    switch (Below(3)) {
      case 0: {
        constexpr std::array kPlaces{0, -1, 1000};
        const int place = kPlaces[Below(static_cast<int>(kPlaces.size()))];
        return ExpectStatus(text->LinkParameter(place, parameter), E_INVALIDARG, "LinkParameter at no place");
      }
      case 1: return ExpectStatus(text->LinkParameter(1, nullptr), E_INVALIDARG, "LinkParameter of no parameter");
      default: return ExpectStatus(text->LinkParameter(1, *element), E_INVALIDARG, "LinkParameter of a text");
    }
  }
  ExpectStatus(text->LinkParameter(1, parameter), S_OK, "LinkParameter");
  text->RefreshGeometry();
  Expect(text->GetString().Units().starts_with(parameter->AsString().Units()),
         "a text does not show the parameter that it links first");

  // A text of another kind keeps no links of its own for the vault.
  const VYRIPDMDocumentIntegration1_var pointing(*element);
  if (!pointing) return;
  int count = 0;
  ExpectStatus(pointing->GetPointedDocumentCount(count), S_OK, "GetPointedDocumentCount");
  const VYRIDocId_var part = VYRGetDocumentOf(parameter)->GetDocId();
  bool isPointed = false;
  for (int index = 0; index < count; ++index) {
    VYRUnicodeString linkType;
    VYRIDocId_var pointed;
    VYRTime timeStamp;
    ExpectStatus(pointing->GetPointedDocId(index, linkType, pointed), S_OK, "GetPointedDocId");
    ExpectStatus(pointing->GetPointedDocTimeStamp(index, timeStamp), S_OK, "GetPointedDocTimeStamp");
    if (pointed != part) continue;
    isPointed = true;
    VYRTime entered;
    VYRDfsTimeServices::GetTimeStampFromDocID(part, entered);
    Expect(timeStamp == entered, "a text gives another time stamp of the part than the vault's");
  }
  Expect(isPointed, "a text that shows a parameter of the part does not point to the part");
  VYRIDocId_var taken = part;
  VYRUnicodeString linkType;
  Expect(pointing->GetPointedDocId(0, linkType, taken) == E_FAIL, "GetPointedDocId into a filled identifier worked");
}
