// The platform's flows that the library waits for, each failing at every change that it makes.

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "orvane/views/styles/VYRDftGVSPrivateServices.h"
#include "tests/support/SampleImages.h"
#include "tests/system/FailingEdit.h"

namespace {

TEST_F(FailingEdit, ReadingAThreadBackIntoANewStyle) {
  const VYRIDrwThread_var thread =
      VYRIDrwAnnotationFactory_var(view)->CreateThread(Circle({0, 0}, 10), nullptr, ThreadType::kOutside, 1);
  // The overrun is set before the edit, so it belongs to the starting state, and 4 is the number
  // that the new style has to pick up from the thread.
  VYRIDrwCenterLine_var(thread)->SetOverrunList({4});
  ExpectEachFailureUndone(
      [&] {
        VYRIDftStyle_var style;
        VYRIDftElementWithStyle_var(thread)->CreateStyle("Own", style);
      },
      [&] {
        double length = 0;
        // The handle that CreateStyle filled is gone with the edit, so the style is looked up
        // again by its kind and name from the view.
        const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(view, "Thread", "Own");
        return style && SUCCEEDED(style->GetDouble("OverRunLength", kStyleOccurrence, length)) && length == 4;
      });
}

TEST_F(FailingEdit, ApplyingAnotherStandard) {
  ExpectEachFailureUndone([&] { VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"); },
                          [&] { return Standard()->GetStandardName() == "ANSI"; });
}

TEST_F(FailingEdit, ExplodingADittoOfAHatchedPlateWithAPicture) {
  VYRISpecObject_var component;
  factory->Create2DComponent(component, 0);
  sheet->AddView(component);
  const auto sides = Rectangle({0, 0}, {40, 20}, component);
  const auto hole = Circle({20, 10}, 5, component);
  // The point {2, 2} picks the region: it lies within the 40 by 20 plate and about 19.7 from the
  // hole's centre, well beyond the radius of 5, so the hatching surrounds the hole.
  FillAt({sides[1], sides[2], sides[3], sides[4], hole}, {2, 2});
  VYRIDrwPicture_var picture;
  VYRIDrwAnnotationFactory_var(component)->CreatePixelPicture(MakeSampleImage(8, 4), 50, 0, picture, true);
  VYRI2DDitto_var ditto;
  VYRI2DDetail_var(component)->PlaceDitto(view, VYRMathTransformation2D::Translation({30, 0}), ditto);
  // Declared outside the edit because the check counts what the edit put in it.
  VYRListValVYRBaseUnknown_var copies;
  ExpectEachFailureUndone([&] { VYRDfsDittoServices::Explode(ditto, copies); },
                          [&] { return ditto->IsNull() && CountFills() == 1 && copies.Size() == 11; });
}

TEST_F(FailingEdit, RemovingAViewAndTheStyleThatItAloneUsed) {
  const VYRIView_var styledView = AddView();
  VYRIHlrView_var styled;
  VYRIDftView_var(styledView)->CreateGenerativeBehavior(styled);
  styled->SetStyleName(kDefaultGenerativeStyle);
  // Without an embedded style to begin with, the empty list at the end would prove nothing. S_OK
  // is asked for exactly, so another success code stops the test too.
  ASSERT_EQ(VYRDftGVSPrivateServices::ForceStyleEmbed(document, kDefaultGenerativeStyle), S_OK);
  ExpectEachFailureUndone(
      [&] {
        // The embedded style goes first, while the view handed over as the third argument still
        // exists; after the deletion styledView is null.
        VYRDftGVSPrivateServices::RemoveUnusedEmbed(document, kDefaultGenerativeStyle, styled);
        VYRDeleteFeature(styledView);
      },
      [&] { return styledView->IsNull() && VYRIStandardManager_var(document)->ListEmbedded().empty(); });
}

}  // namespace
