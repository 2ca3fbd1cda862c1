// The platform's flows that the library waits for, each failing at every change that it makes.

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "tests/system/FailingEdit.h"

namespace {

TEST_F(FailingEdit, ReadingAThreadBackIntoANewStyle) {
  const VYRIDrwThread_var thread =
      VYRIDrwAnnotationFactory_var(view)->CreateThread(Circle({0, 0}, 10), nullptr, ThreadType::kOutside, 1);
  VYRIDrwCenterLine_var(thread)->SetOverrunList({4});
  ExpectEachFailureUndone(
      [&] {
        VYRIDftStyle_var style;
        VYRIDftElementWithStyle_var(thread)->CreateStyle("Own", style);
      },
      [&] {
        double length = 0;
        const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(view, "Thread", "Own");
        return style && SUCCEEDED(style->GetDouble("OverRunLength", kStyleOccurrence, length)) && length == 4;
      });
}

TEST_F(FailingEdit, ApplyingAnotherStandard) {
  ExpectEachFailureUndone([&] { VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"); },
                          [&] { return Standard()->GetStandardName() == "ANSI"; });
}

}  // namespace
