#pragma once

#include <string>
#include <vector>

#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "tests/support/VYRDrawingTest.h"

// Annotations in one line each, made by the host's factory, built and in the dress-up of the view. A refusal raises
// VYRError.

VYRIDrwAnnotation_var AddText(const VYRIView_var& view, const VYRMathPoint2D& position,
                              const VYRUnicodeString& text = "A");
// A text whose box is exactly the one given, in a view of scale 1.
VYRIDrwAnnotation_var AddTextWithBox(const VYRIView_var& view, const VYRMathPoint2D& low, const VYRMathPoint2D& high);
VYRIDrwLeader_var AddLeader(const VYRBaseUnknown_var& annotation, const VYRMathPoint2D& tip,
                            HeadSymbol head = HeadSymbol::kFilled);
// Its dimension line passes through the point.
VYRIDrwDimDimension_var AddDimension(const VYRIView_var& view, DimensionType type,
                                     const std::vector<VYRBaseUnknown_var>& elements, const VYRMathPoint2D& through);

// Each is a finished edit: it changes the annotation and builds it.
void MoveAnnotation(const VYRIDrwAnnotation_var& annotation, const VYRMathPoint2D& position);
void ResizeAnnotation(const VYRIDrwAnnotationComponent_var& annotation, double width, double height);

// The strings that an object shows.
std::vector<std::string> ShownStrings(const VYRBaseUnknown_var& object);

// Counts the changes that a feature announces from now on, on each of its two channels.
class ChangeCounter : public virtual VYRBaseUnknown {
 public:
  explicit ChangeCounter(const VYRBaseUnknown_var& feature);

  int modelEvents = 0;
  int featureEvents = 0;
};
