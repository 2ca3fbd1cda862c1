// The soak's edits of axis lines, center lines and threads through their own interfaces, and of the pieces of lines and
// callouts that a pick or a path names: what rests on such a piece, and what a reference resolves to. As elsewhere, a
// call now and then gets what a caller should not give: null, NaN, an infinity, an element of the wrong kind or of
// another view.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "host/annotation/interfaces/VYRDimensionDefinition.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRISpecObject.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRVisManager.h"
#include "host/math/VYRMathCircleArc2D.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/topology/VYRCell.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRScope.h"
#include "orvane/associativity/references/VYRDrwBagOfItems.h"
#include "tests/system/Soak.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What the line factories report of a reference that is missing or lies in another view.
constexpr const char* kLineFactoryRefusal = "[File: VYRDrwAxlCtrlThdFactoryAdapt.cpp";
// What a thread reports of a missing argument or support.
constexpr const char* kThreadReport = "[File: VYRDrwThread";
// The pieces that a center line or a thread names, one that none has, and those of a cutting line, by number.
constexpr std::array<std::u16string_view, 3> kLinePieceNames{u"FirstAxis", u"SecondAxis", u"ThreadCircle"};
constexpr std::array<std::u16string_view, 8> kPieceNames{
    u"FirstAxis", u"SecondAxis", u"ThreadCircle", u"Axis", u"1", u"2", u"9", u""};

VYRIView_var ViewOf(const VYRBaseUnknown_var& element) {
  const VYRIDrwEltInView_var inView(element);
  return inView ? inView->GetElementView() : nullptr;
}

VYRListValVYRISpecObject_var ReferencesOf(const VYRBaseUnknown_var& line) {
  VYRListValVYRISpecObject_var references;
  if (const VYRIDrwAxisLine_var axis = line) axis->GetReferences(references);
  if (const VYRIDrwCenterLine_var center = line) center->ListReferences(references);
  return references;
}

bool IsFinite(const VYRMathPoint2D& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Points of the line as it is drawn, where a pick would find it.
std::vector<VYRMathPoint2D> DrawnPointsOf(const VYRBaseUnknown_var& element) {
  std::vector<VYRMathPoint2D> points;
  if (const VYRIDrwAxisLine_var axis = element) {
    std::vector<VYRMathLine2D> lines;
    VYRRawColldouble starts;
    VYRRawColldouble ends;
    axis->GetAxisLines(lines, starts, ends);
    // Each line runs from its start to its end parameter along its unit direction.
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const VYRMathVector2D direction = lines[index].GetEnd() - lines[index].GetOrigin();
      const double start = starts[static_cast<int>(index) + 1];
      const double end = ends[static_cast<int>(index) + 1];
      points.push_back(lines[index].GetOrigin() + direction * start);
      points.push_back(lines[index].GetOrigin() + direction * ((start + end) / 2));
    }
  } else if (const VYRIDrwCenterLine_var center = element) {
    const VYRDrwCenterLineEnds ends = center->GetCenterLineEnds();
    if (ends.modelization != CenterLineModelization::kNone) {
      points.push_back(ends.center);
      for (const VYRMathPoint2D& end : ends.ends) points.push_back(end);
    }
    // And on the arc of a thread, halfway round.
    VYRMathCircleArc2D arc;
    if (const VYRIDrwThread_var thread = element;
        thread && thread->ComputeThreadArc(&arc, nullptr, nullptr, nullptr) == S_OK) {
      points.push_back(arc.EvalPoint((arc.GetStartAngle() + arc.GetEndAngle()) / 2));
    }
  }
  std::erase_if(points, [](const VYRMathPoint2D& point) { return !IsFinite(point); });
  return points;
}

}  // namespace

std::vector<Soak::Edit> Soak::LineEdits() {
  return {
      {"read a line through its interfaces", &Soak::ReadLine, 2},
      {"set a thread's geometry", &Soak::ReshapeThread, 1},
      {"set a generated axis line up from a face", &Soak::SetGeneratedAxisLineUpFromFace, 1},
      {"pick a piece of a line or a callout", &Soak::PickPiece, 3},
      {"build a line anew", &Soak::RebuildLine, 1},
      {"draw a line on a rarer face", &Soak::DrawLineOnRarerFace, 3},
      {"draw an axis line askew", &Soak::DrawAskewAxisLine, 2},
      {"read what a reference resolves to", &Soak::ReadResolvedReference, 2},
      {"group dimensions in a system", &Soak::GroupDimensions, 1},
  };
}

// As a client program reads a line: the product and the generation request that it rests on, the point that turns a
// center line, a thread's arc, support, link and what it points to. None of these reads changes the store but the
// support, which brings the connector behind it up to date.
void Soak::ReadLine() {
  const std::optional<VYRBaseUnknown_var> line = Pick(ListDressUpLines());
  if (Below(4) == 0 || !line) return ReadArrow();
  ExpectNoChange(
      [&] {
        // An output that holds something already is refused, and keeps what it holds.
        VYRBaseUnknown_var taken = *line;
        VYRIProduct_var product;
        if (const VYRIDrwAxisLine_var axis = *line) {
          ExpectStatus(axis->QueryReferenceProduct(taken), E_FAIL, "QueryReferenceProduct into a set output");
          Expect(taken == *line, "QueryReferenceProduct overwrote a set output");
          Refused(axis->QueryReferenceProduct(product));
          VYRIDftGenRequest_var request;
          const HRESULT asked = axis->QueryGenerationRequest(request);
          Expect(SUCCEEDED(asked) == bool(request), "QueryGenerationRequest tells a request that it does not give");
          ExpectStatus(axis->QueryGenerationRequest(taken), E_INVALIDARG, "QueryGenerationRequest into a set output");
          Expect(taken == *line, "QueryGenerationRequest overwrote a set output");
        } else {
          const VYRIDrwCenterLine_var center(*line);
          ExpectStatus(center->QueryReferenceProduct(taken), E_FAIL, "QueryReferenceProduct into a set output");
          Refused(center->QueryReferenceProduct(product));
          double x = 0;
          double y = 0;
          center->GetDirectionPoint(x, y);
          Expect(std::isfinite(x) && std::isfinite(y), "a center line turns about a point that is not finite");
        }
        if (line->Answers<VYRIDrwThread>()) ReadThread(*line);
        return true;
      },
      "after reading a line");
  if (const VYRIDrwThread_var thread = *line; thread && Below(2) == 0) {
    VYRBaseUnknown_var support;
    const HRESULT found = thread->GetThreadSupport(support);
    Expect(SUCCEEDED(found) == bool(support), "a thread tells a support that it does not give");
  }
  if (const VYRIDrwAxisLine_var axis = *line; axis && Below(2) == 0) {
    VYRDrwFaceReference face;
    std::optional<VYRMathLine2D> axisLine;
    bool isSingle = false;
    axis->GetAxisGeometry(face, axisLine, &isSingle);
    Expect(!axisLine || (IsFinite(axisLine->GetOrigin()) && IsFinite(axisLine->GetEnd())),
           "an axis line keeps an axis that is not finite");
  }
}

void Soak::ReadThread(const VYRBaseUnknown_var& line) {
  const VYRIDrwThread_var thread(line);
  // The arc is appended to what the list holds.
  std::vector<VYRMathCircleArc2D> arcs(1);
  int quadrant = -1;
  ThreadType type = ThreadType::kInside;
  Refused(thread->AppendThreadArc(arcs, quadrant, type));
  Expect(arcs.size() <= 2, "a thread appended more than its one arc");
  Expect(quadrant >= 0 && quadrant <= 3, "a thread tells its gap in a quadrant out of range");
  if (arcs.size() == 2) {
    VYRMathCircleArc2D computed;
    Refused(thread->ComputeThreadArc(&computed, nullptr, nullptr, nullptr));
    Expect(IsFinite(computed.GetCenter()) && std::isfinite(computed.GetRadius()), "a thread's arc is not finite");
  }

  VYRBaseUnknown_var link = line;
  ExpectStatus(thread->GetGenExternalLink(link), E_FAIL, "GetGenExternalLink into a set output");
  link = nullptr;
  const HRESULT linked = thread->GetGenExternalLink(link);
  Expect(SUCCEEDED(linked) == bool(link), "a thread tells a link that it does not give");

  bool pointing = true;
  ExpectStatus(thread->IsPointingTo(nullptr, pointing), E_UNEXPECTED, "IsPointingTo nothing");
  ExpectReported(kThreadReport);
  Expect(!pointing, "a thread points to nothing");
  const VYRListValVYRISpecObject_var references = ReferencesOf(line);
  if (references.IsEmpty()) return;
  // What a drawing element rests on, it points to; a connector says for itself.
  const VYRISpecObject_var reference = references[1 + Below(std::min(references.Size(), 2))];
  Refused(thread->IsPointingTo(reference, pointing));
  if (!references[1].Answers<VYRIDrwConnector>()) Expect(pointing, "a thread does not point to what it rests on");
  if (const std::optional<VYRBaseUnknown_var> other = Pick(ListElements())) {
    Refused(thread->IsPointingTo(*other, pointing));
    const bool isReference = std::ranges::any_of(
        references, [&](const VYRISpecObject_var& each) { return VYRBaseUnknown_var(each) == *other; });
    if (!references[1].Answers<VYRIDrwConnector>() && !isReference) {
      Expect(!pointing, "a thread points to what it does not rest on");
    }
  }
}

// The positions of a free arrow's ends belong to the arrow.
void Soak::ReadArrow() {
  std::vector<VYRIDrwArrow_var> arrows;
  for (const VYRIView_var& view : Views()) {
    for (const VYRIDrwArrow_var arrow : view->GetDressUp()->GetArrows()) {
      if (arrow) arrows.push_back(arrow);
    }
  }
  const std::optional<VYRIDrwArrow_var> arrow = Pick(arrows);
  if (!arrow) return;
  ExpectNoChange(
      [&] {
        for (const VYRIDrwAssociativePosition_var& position :
             {(*arrow)->GetHeadAssocPos(), (*arrow)->GetBottomAssocPos()}) {
          if (!position) continue;
          Expect(VYRBaseUnknown_var(VYRISpecObject_var(position)->GetFather()) == VYRBaseUnknown_var(*arrow),
                 "the position of an arrow's end belongs to another");
        }
        double x = 0;
        double y = 0;
        (*arrow)->GetHead(x, y);
        Expect(std::isfinite(x) && std::isfinite(y), "an arrow's head is not finite");
        return true;
      },
      "after reading an arrow");
}

// As the generation gives a thread its geometry: a reference, the radii and the centre; or as a command sets it up
// from the face of a hole, with the support that tells its thread. A reference that is no feature, and values that are
// not finite, are refused and change nothing.
void Soak::ReshapeThread() {
  std::vector<VYRBaseUnknown_var> threads;
  for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
    if (line->Answers<VYRIDrwThread>()) threads.push_back(line);
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(threads);
  if (!picked) return;
  if (Below(3) == 0) return RepointThreadAtFace(*picked);
  const VYRIDrwThread_var thread(*picked);
  const VYRIView_var view = ViewOf(thread);
  std::vector<VYRBaseUnknown_var> circles;
  if (view) {
    for (const VYRBaseUnknown_var& curve : ListCurvesOf(view)) {
      if (curve->Answers<IDMCircle2D>()) circles.push_back(curve);
    }
  }
  VYRBaseUnknown_var reference = Pick(circles).value_or(nullptr);
  VYRMathPoint2D center = PointInPlate();
  double radius = Between(2, 20);
  if (const IDMCircle2D_var circle = reference) circle->GetCircleData(center, radius);
  // A generated item is kept through a connector of its own, which the thread then owns.
  if (const VYRIDrawItem_var item = reference) {
    VYRIDrwConnector_var connector;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(item, drawing_.container, connector))) return Refused(E_FAIL);
    reference = connector;
  }
  // Now and then nothing, a piece of a line, which is no feature, or an element of the wrong kind or another view.
  switch (Below(8)) {
    case 0: reference = nullptr; break;
    case 1: reference = view ? PathToPiece(view) : nullptr; break;
    case 2: reference = Pick(ListElements()).value_or(nullptr); break;
    default: break;
  }
  const double threadRadius = OddOr(radius * Between(0.8, 1.2));
  const double circleRadius = OddOr(radius);
  center.x = OddOr(center.x);
  const bool isFinite = std::isfinite(threadRadius) && std::isfinite(circleRadius) && IsFinite(center);
  const bool isFeature = reference.Answers<VYRISpecObject>();
  HRESULT set = E_UNEXPECTED;
  const VYRScopeExit redraw([&thread] { VYRDfsVisuEventsToolbox::DispatchModify(thread); });
  const int changes = [&] {
    VYRFaultPoint::Arm();
    set = thread->SetThreadGeometry(reference, threadRadius, circleRadius, center);
    return VYRFaultPoint::Disarm();
  }();
  if (!isFeature) {
    ExpectStatus(set, E_FAIL, "SetThreadGeometry on what is no feature");
  } else if (!isFinite) {
    ExpectStatus(set, E_INVALIDARG, "SetThreadGeometry with values that are not finite");
  } else {
    ExpectStatus(set, S_OK, "SetThreadGeometry");
  }
  if (FAILED(set)) Expect(changes == 0, "a thread refused its geometry and changed");
}

// The workbench sets a center line up from a face; a thread takes the same call, with a support that says where its
// thread lies, and without one changes nothing.
void Soak::RepointThreadAtFace(const VYRBaseUnknown_var& picked) {
  const VYRIDrwThread_var thread(picked);
  const GeneratedView& flange = Below(2) == 0 ? *flange_ : *flangeSide_;
  std::vector<VYRIDrawItem_var> items;
  for (const VYRIDrawItem_var& item : flange.hlr->GetItems()) {
    if (item->Answers<IDMCircle2D>() && !item->GetFaces().IsEmpty()) items.push_back(item);
  }
  const std::optional<VYRIDrawItem_var> item = Pick(items);
  if (!item) return;
  // The support of a generated thread of the flange's views, or none.
  VYRBaseUnknown_var support;
  std::vector<VYRBaseUnknown_var> threads;
  for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
    if (line->Answers<VYRIDrwThread>() && ViewOf(line) == flange.view) threads.push_back(line);
  }
  if (const std::optional<VYRBaseUnknown_var> generated = Pick(threads); generated && Below(4) != 0) {
    VYRIDrwThread_var(*generated)->GetThreadSupport(support);
  }
  VYRMathPoint2D center;
  double radius = 0;
  IDMCircle2D_var(*item)->GetCircleData(center, radius);
  const VYRDrwFaceReference face{VYRBaseUnknown_var((*item)->GetFaces()[1]), flange.Body(), flange.product};
  const VYRScopeExit redraw([&thread] { VYRDfsVisuEventsToolbox::DispatchModify(thread); });
  if (!support) {
    ExpectNoChange(
        [&] {
          thread->SetReferenceFromFace(face, center, radius, nullptr);
          return true;
        },
        "after a thread was set up from a face without a support");
    return ExpectReported("NULL handler");
  }
  thread->SetReferenceFromFace(face, center, radius, support);
  // A thread of a view that generates nothing has no items to look for the face among, and says so.
  if (!VYRGetHlrView(ViewOf(thread))) ExpectReported("NULL handler [File: VYRDrwFaceAnalyzer.cpp");
}

// As the generation sets its axis line up: from a face and the axis that it projected, which the line keeps until its
// next build asks the face again. Mostly the fillet of the flange or the groove of the knob, tori that the generation
// itself draws no axis of; a fillet's axis must also not run along a side of its items' box. Now and then no face, an
// edge, or a face of another part, of which no connector is made and the line is left with no reference. Both parts
// are turned about z, so the axis that a turned face gives lies on the view's image of z through the origin.
void Soak::SetGeneratedAxisLineUpFromFace() {
  const bool isFlange = Below(2) == 0;
  const GeneratedView& seen = isFlange ? *flangeSide_ : *knob_;
  if (seen.view->IsNull()) return;
  const auto listGenerated = [&] {
    std::vector<VYRBaseUnknown_var> generated;
    for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
      VYRUnicodeString owner;
      const VYRIOwner_var owned(line);
      if (line->Answers<VYRIDrwAxisLine>() && ViewOf(line) == seen.view && owned &&
          SUCCEEDED(owned->GetOwnerName(owner)) && owner == VYRUnicodeString(kGenerativeOwner)) {
        generated.push_back(line);
      }
    }
    return generated;
  };
  std::vector<VYRBaseUnknown_var> generated = listGenerated();
  // An edit may have switched the view's axis lines off, or deleted them, which the generation then leaves deleted;
  // switched off and on again, it draws them all anew.
  if (generated.empty()) {
    const VYRIGenerSpec_var spec(seen.view);
    for (const bool generates : {false, true}) {
      Refused(spec->SetDressUpGeneration("VYRIDrwAxisLine", generates));
      Refused(VYRISpecObject_var(seen.view)->Update());
    }
    generated = listGenerated();
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(generated);
  if (!picked) return;
  const VYRIDrwAxisLine_var line(*picked);

  const GeneratedView& other = isFlange ? *knob_ : *flangeSide_;
  const char* turned = isFlange ? "Fillet" : "Groove";
  VYRBaseUnknown_var face;
  switch (Below(8)) {
    case 0: break;
    case 1:
      for (const VYRIDrawItem_var& item : seen.ItemsOf(turned)) {
        if (const VYRListPtrVYREdge edges = item->GetEdges(); !edges.IsEmpty()) face = edges[1];
      }
      break;
    case 2: face = other.Face(isFlange ? "Groove" : "Fillet"); break;
    case 3: face = seen.Face(isFlange ? "Hub" : "Tip"); break;
    default: face = seen.Face(turned);
  }
  std::optional<VYRMathLine2D> given;
  VYRDrwFaceReference was;
  line->GetAxisGeometry(was, given);
  if (Below(3) == 0) given.reset();

  const VYRScopeExit redraw([&line] { VYRDfsVisuEventsToolbox::DispatchModify(line); });
  line->SetReferenceFromFace({face, seen.Body(), seen.product}, given ? &*given : nullptr);
  VYRListValVYRISpecObject_var references;
  line->GetReferences(references);
  if (references.IsEmpty()) {
    return Expect(FAILED(line->IsGeometryComputed()), "a generated axis line that has no reference counts as computed");
  }
  if (given && SUCCEEDED(line->IsGeometryComputed())) {
    std::vector<VYRMathLine2D> stored;
    VYRRawColldouble starts;
    VYRRawColldouble ends;
    line->GetAxisLines(stored, starts, ends);
    Expect(stored.size() == 1 && stored[0].GetOrigin().DistanceTo(given->GetOrigin()) <= 1e-9 &&
               std::abs(stored[0].GetDirection().Cross(given->GetDirection())) <= 1e-9,
           "a generated axis line set up from a face does not keep the axis that it was given");
  }
  Refused(VYRISpecObject_var(line)->Build());
  std::optional<VYRMathLine2D> axis;
  line->GetAxisGeometry(was, axis);
  const bool isTurned =
      face == VYRBaseUnknown_var(seen.Face(turned)) || face == VYRBaseUnknown_var(seen.Face(isFlange ? "Hub" : "Tip"));
  // Where the view sees z through the origin; placing the view moves and turns its plane, and a view that looks
  // along z sees no axis as a line.
  const VYRMathPlane plane = VYRIGenerSpec_var(seen.view)->GetProjectionPlane();
  const VYRMathPoint2D partOrigin = plane.Project(VYRMathO);
  const VYRMathVector2D partAxis = plane.Project(VYRMathK);
  if (isTurned && axis && SUCCEEDED(line->IsGeometryComputed()) && partAxis.Norm() > 1e-6) {
    const VYRMathVector2D along = partAxis.Normalized();
    Expect(std::abs(along.Cross(axis->GetOrigin() - partOrigin)) <= 1e-6 &&
               std::abs(along.Cross(axis->GetDirection())) <= 1e-9,
           "the axis of a turned face does not lie on the axis of its part");
  }
}

// A pick on the view where a line or a callout is drawn, which names the piece that it hits; or a path that a command
// asks of the element for a piece that it names. Nothing to pick, a piece that the element does not have, or an empty
// list, give no path.
VYRBaseUnknown_var Soak::PathToPiece(const VYRIView_var& view) {
  std::vector<VYRBaseUnknown_var> pieced;
  for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
    if (ViewOf(line) == view) pieced.push_back(line);
  }
  for (const VYRISpecObject_var& callout : view->GetCallouts()) pieced.emplace_back(callout);
  const std::optional<VYRBaseUnknown_var> element = Pick(pieced);
  if (Below(2) == 0) {
    const std::shared_ptr<VYR2DRep> rep = VYRI2DGeoVisu_var(view) ? VYRI2DGeoVisu_var(view)->GetRep() : nullptr;
    if (!rep) return nullptr;
    std::vector<VYRMathPoint2D> points = element ? DrawnPointsOf(*element) : std::vector<VYRMathPoint2D>();
    VYRMathPoint2D at = Pick(points).value_or(PointInPlate());
    at = at + VYRMathVector2D{Between(-0.3, 0.3), Between(-0.3, 0.3)};
    const std::optional<VYRPathElement> picked = VYRVisManager::GetVisManager().Select(*rep, at, 0.5);
    return picked ? VYRBaseUnknown_var(picked->FindElement<VYRIPathObject>()) : nullptr;
  }
  if (!element) return nullptr;
  const VYRIPathObjectFactory_var factory(*element);
  if (!factory) return nullptr;
  VYRIPathObject_var path;
  if (Below(10) == 0) {
    const bool isNull = Below(2) == 0;
    ExpectStatus(factory->CreatePathObject(isNull ? nullptr : VYRMake<VYRIUnknownListImpl>(), path), E_INVALIDARG,
                 "CreatePathObject of no objects");
    return nullptr;
  }
  // The piece that the element's techno link makes of the name, if any, and the element.
  const auto list = VYRMake<VYRIUnknownListImpl>();
  if (const VYRITechnoLink_var link = *element) {
    VYRBaseUnknown_var piece;
    const std::u16string_view name = *Pick(std::vector<std::u16string_view>(kPieceNames.begin(), kPieceNames.end()));
    const HRESULT built = link->BuildMarkupGeometry(name, piece);
    // A center line names three pieces and refuses any other name, as it refuses a line that it could not draw.
    if (element->Answers<VYRIDrwCenterLine>()) {
      if (std::ranges::find(kLinePieceNames, name) == kLinePieceNames.end()) {
        ExpectStatus(built, E_UNEXPECTED, "BuildMarkupGeometry of a piece that a center line does not name");
      }
      if (built == E_UNEXPECTED) ExpectReported("[File: VYRDrwCenterLineTLink.cpp");
    }
    if (!piece && Below(4) == 0) {
      // Only what a piece was made of has a name; a center line reports the question.
      std::u16string named;
      const HRESULT told = link->GetGeometryName(nullptr, named);
      if (element->Answers<VYRIDrwCenterLine>()) {
        ExpectStatus(told, E_UNEXPECTED, "GetGeometryName of nothing");
        ExpectReported("[File: VYRDrwCenterLineTLink.cpp");
      }
      Expect(FAILED(told) || told == S_FALSE, "a techno link names nothing");
    }
    if (piece) {
      list->Add(0, piece);
      std::u16string named;
      Refused(link->GetGeometryName(piece, named));
      Expect(named == name, "a piece does not tell the name that it was made for");
    }
    std::u16string type;
    Refused(link->GetTechnoLinkType(type));
    Expect(type == u"Markup", "a techno link of a line or a callout is not of markup");
  }
  list->Add(list->Count(), *element);
  Refused(factory->CreatePathObject(list, path));
  return path;
}

// A piece of a line or a callout as a reference of what a user attaches to it: a text, a dimension, a constraint with
// a drawn curve, a line resting on it, or a copy of a line dropped on it.
void Soak::PickPiece() {
  const VYRIView_var view = Below(3) == 0 ? drawing_.view : *Pick(Views());
  const VYRBaseUnknown_var path = PathToPiece(view);
  if (!path) return Refused(E_FAIL);
  UsePiece(path, view);
}

void Soak::UsePiece(const VYRBaseUnknown_var& path, const VYRIView_var& view) {
  const VYRIDrwAnnotationFactory_var factory(view);
  switch (Below(6)) {
    case 0: {
      const VYRMathPoint2D at = PointInPlate();
      const VYRIDrwAnnotation_var text = VYRIDrwAnnotation_var(factory->CreateText(at.x, at.y, "On a piece"));
      if (!text) return Refused(E_FAIL);
      VYRAnnAttachment attachment;
      attachment.mode = static_cast<VYRAssProjectingMode>(Below(11));
      Refused(Below(3) == 0 ? text->AttachOrientation(path, attachment.mode) : text->AttachPosition(path, attachment));
      return ExpectReported("Feature type not yet");
    }
    case 1: {
      VYRDimensionDefinition definition(Below(2) == 0 ? DimensionType::kDistance : DimensionType::kAngle);
      definition.selections.push_back({view, path});
      if (const std::optional<VYRBaseUnknown_var> other = Pick(ListCurvesOf(view)); other && Below(3) != 0) {
        definition.selections.push_back({view, *other});
      }
      definition.position = PointInPlate();
      VYRIDrwDimDimension_var dimension;
      return Refused(VYRIAnnFactory_var(view)->CreateDimensionFromDefinition(definition, dimension));
    }
    case 2: {
      // A hybrid constraint ties the piece to drawn geometry of its view; a piece of a generated line is reached
      // through a connector of its own.
      std::vector<VYRBaseUnknown_var> drawn;
      for (const VYRI2DCurve_var& curve : view->GetSketch()->GetComponents<VYRI2DCurve>()) drawn.emplace_back(curve);
      const VYRBaseUnknown_var other = Below(6) == 0 ? nullptr : Pick(drawn).value_or(nullptr);
      const auto type = static_cast<ConstraintType>(Below(13));
      const VYRPickedElement first{path, std::nullopt};
      const VYRPickedElement second{other, std::nullopt};
      const VYRISpecObject_var constraint =
          Below(2) == 0 ? VYRI2DConstraintFactory_var(view)->CreateConstraint({{second, first}}, type)
                        : VYRI2DConstraintFactory_var(view)->CreateConstraint({{first, second}}, type);
      if (!constraint) Refused(E_FAIL);
      return;
    }
    case 3: {
      // A center line or a thread whose direction the piece gives, or an axis line along it.
      std::vector<VYRBaseUnknown_var> circles;
      for (const VYRBaseUnknown_var& curve : ListCurvesOf(view)) {
        if (curve->Answers<IDMCircle2D>()) circles.push_back(curve);
      }
      const VYRBaseUnknown_var circle = Pick(circles).value_or(nullptr);
      bool made = false;
      switch (Below(3)) {
        case 0: made = bool(factory->CreateCenterLine(circle, path)); break;
        case 1: made = bool(factory->CreateThread(circle, path, ThreadType::kOutside, Below(4))); break;
        default:
          made =
              bool(factory->CreateAxisLine(path, Below(2) == 0 ? nullptr : Pick(ListCurvesOf(view)).value_or(nullptr)));
      }
      if (!made) Refused(E_FAIL);
      ExpectReported(kLineFactoryRefusal);
      // The line dropped onto an element of another view, which it may follow only if it finds there what it rests on.
      std::vector<VYRBaseUnknown_var> resting;
      for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
        const VYRListValVYRISpecObject_var references = ReferencesOf(line);
        const bool onPiece = std::ranges::any_of(references, [](const VYRISpecObject_var& reference) {
          const VYRIDrwConnector_var connector(reference);
          return connector && connector->GetSubtype() == ConnectorSubtype::kPointedElements;
        });
        if (onPiece) resting.push_back(line);
      }
      const std::optional<VYRBaseUnknown_var> line = Pick(resting);
      if (!line || Below(2) == 0) return;
      const VYRIView_var other = *Pick(Views());
      std::vector<VYRBaseUnknown_var> targets{other};
      for (const VYRBaseUnknown_var& curve : ListCurvesOf(other)) {
        if (curve->Answers<IDMCircle2D>() && !curve->Answers<VYRIDrawItem>()) targets.push_back(curve);
      }
      const int features = isChecked_ ? CountFeatures() : 0;
      const VYRListValVYRBaseUnknown_var copies = VYRDrwCopyAndPaste({*line}, *Pick(targets));
      if (copies.Size() == 0) {
        Expect(!isChecked_ || CountFeatures() == features, "a pasted line that found no place left features behind");
        return Refused(E_FAIL);
      }
      Expect(copies.Size() == 1 && ViewOf(copies[1]), "a pasted line lies in no view");
      return;
    }
    case 4: {
      // An arrow whose head rests on the piece.
      const VYRIDrwArrow_var arrow = drawing_.Instantiate(DfDrwArrow);
      if (FAILED(view->GetDressUp()->AddArrow(arrow))) return Refused(E_FAIL);
      arrow->SetHeadAssocPos(drawing_.Instantiate(DfDrwAssociativePosition));
      const VYRMathPoint2D bottom = PointInPlate();
      const VYRMathPoint2D head = PointInPlate();
      arrow->SetBottom(bottom.x, bottom.y, nullptr);
      arrow->SetHead(head.x, head.y, path);
      VYRDfsVisuEventsToolbox::Announce(arrow, view->GetDressUp());
      return ExpectReported("Feature type not yet");
    }
    default: {
      // A line dropped on the piece, which takes no line: the copy finds no place and leaves nothing.
      const std::optional<VYRBaseUnknown_var> line = Pick(ListDressUpLines());
      if (!line) return;
      const int features = isChecked_ ? CountFeatures() : 0;
      const VYRListValVYRBaseUnknown_var copies = VYRDrwCopyAndPaste({*line}, path);
      if (copies.Size() == 0) {
        Expect(!isChecked_ || CountFeatures() == features,
               "a line pasted onto a piece that found no place left features behind");
        return Refused(E_FAIL);
      }
      Expect(copies.Size() == 1 && ViewOf(copies[1]), "a pasted line lies in no view");
    }
  }
}

// As the update of the document builds a line, or asks it to bring itself up to date: a line that the generation made
// checks the axis that it was given against its face, a line that rests on a piece reads it again.
void Soak::RebuildLine() {
  std::vector<VYRBaseUnknown_var> lines = ListDressUpLines();
  // Half the time one that a generated view made, which holds the axis that it was given.
  if (Below(2) == 0) {
    std::erase_if(lines, [](const VYRBaseUnknown_var& line) {
      const VYRIView_var view = ViewOf(line);
      return !view || !VYRGetHlrView(view);
    });
  }
  const std::optional<VYRBaseUnknown_var> line = Pick(lines);
  if (!line) return;
  const VYRISpecObject_var feature(*line);
  if (Below(3) == 0) {
    // A line has nothing to bring up to date of its own.
    return ExpectNoChange([&] { return SUCCEEDED(feature->Update()); }, "after the update of a line");
  }
  const VYRScopeExit redraw([&line = *line] { VYRDfsVisuEventsToolbox::DispatchModify(line); });
  Refused(feature->Build());
}

// An axis line on one item of a turned face of the leaning pin, which the unfolded section sees askew from its first
// leg, so that the line asks the face whether its axis is unfolded into the view. Now and then on the items of the pin
// from above, where it is seen as it lies.
void Soak::DrawAskewAxisLine() {
  static constexpr std::array kTurned{"Wall", "Taper", "Neck"};
  const GeneratedView& seen = Below(4) == 0 ? *pinTop_ : *pinCut_;
  if (seen.view->IsNull()) return;
  CutPinAligned();
  Refused(VYRISpecObject_var(seen.view)->Update());
  const char* face = kTurned[Below(kTurned.size())];
  std::vector<VYRBaseUnknown_var> items;
  for (const VYRIDrawItem_var& item : seen.ItemsOf(face)) items.emplace_back(item);
  const std::optional<VYRBaseUnknown_var> item = Pick(items);
  if (!item) return;
  if (!VYRIDrwAnnotationFactory_var(seen.view)->CreateAxisLine(*item, nullptr)) Refused(E_FAIL);
}

// An axis line, a center line or a thread on what a generated view shows of faces that are no plane nor cylinder, of
// an aligned section's oblique faces, or of a broken view: spheres and tori of the knob, the cone of its tip, the
// leaning pin seen askew from its unfolded section, the silhouettes that the views draw, and now and then a pair of
// items that give no axis.
//
// A view that an edit left out of date gives no real reference, so the view is mostly brought up to date first. An
// axis line finds the face that it shows only from a single item; given two, it rests on what each is seen as.
void Soak::DrawLineOnRarerFace() {
  // Now and then a view that an edit shaped.
  std::vector<VYRIView_var> views;
  if (Below(4) == 0) views = ShapedViews();
  std::erase_if(views, [&](const VYRIView_var& view) { return view == pinTop_->view || view == pinCut_->view; });
  for (const GeneratedView* generated :
       {&*knob_, &*knobBelow_, &*pinTop_, &*pinCut_, &*pinCut_, &*front_, &*auxiliary_, &*section_}) {
    if (!generated->view->IsNull()) views.push_back(generated->view);
  }
  // Often, in any generated view, an edge that is drawn in pieces, as a hidden stretch or a break splits it.
  if (Below(2) == 0) {
    std::vector<VYRIView_var> split;
    for (const VYRIView_var& each : GeneratedViews()) {
      if (!EdgePiecesIn(each).empty()) split.push_back(each);
    }
    if (const std::optional<VYRIView_var> view = Pick(split)) return DrawAxisLineOnEdgePiece(*view);
  }
  const std::optional<VYRIView_var> view = Pick(views);
  if (!view) return;
  // The aligned section of the pin, which an edit may have removed.
  if (*view == pinCut_->view) CutPinAligned();
  if (Below(5) != 0 && VYRGetHlrView(*view)) Refused(VYRISpecObject_var(*view)->Update());
  const VYRIHlrView_var hlr = VYRGetHlrView(*view);
  if (!hlr) return Refused(E_FAIL);
  std::vector<VYRBaseUnknown_var> items;
  for (const VYRIDrawItem_var& item : hlr->GetItems()) {
    if (!item->IsPoint()) items.emplace_back(item);
  }
  const std::optional<VYRBaseUnknown_var> first = Pick(items);
  if (!first) return;
  const int kind = Below(3);
  // Mostly items of one face, which the line takes together; an axis line mostly one item.
  const bool isAlone = kind == 0 ? Below(3) != 0 : Below(3) == 0;
  VYRBaseUnknown_var second = isAlone ? nullptr : Pick(items).value_or(nullptr);
  if (const VYRListPtrVYRFace faces = VYRIDrawItem_var(*first)->GetFaces();
      !faces.IsEmpty() && !isAlone && Below(2) == 0) {
    std::vector<VYRBaseUnknown_var> alike;
    for (const VYRBaseUnknown_var& item : items) {
      const VYRListPtrVYRFace its = VYRIDrawItem_var(item)->GetFaces();
      if (item != *first && std::ranges::find(its, faces[1]) != its.end()) alike.push_back(item);
    }
    second = Pick(alike).value_or(second);
  }
  const VYRIDrwAnnotationFactory_var factory(*view);
  bool made = false;
  switch (kind) {
    case 0: made = bool(factory->CreateAxisLine(*first, second)); break;
    case 1: made = bool(factory->CreateCenterLine(*first, second)); break;
    default: made = bool(factory->CreateThread(*first, second, ThreadType::kInside, Below(4)));
  }
  if (!made) Refused(E_FAIL);
  ExpectReported(kLineFactoryRefusal);
}

// An axis line between a piece of such an edge and another item takes the edge as one line across all its pieces.
void Soak::DrawAxisLineOnEdgePiece(const VYRIView_var& view) {
  const std::optional<VYRBaseUnknown_var> first = Pick(EdgePiecesIn(view));
  std::vector<VYRBaseUnknown_var> items;
  for (const VYRIDrawItem_var& item : VYRGetHlrView(view)->GetItems()) {
    if (!item->IsPoint() && VYRBaseUnknown_var(item) != *first) items.emplace_back(item);
  }
  const std::optional<VYRBaseUnknown_var> second = Pick(items);
  if (!second) return;
  if (!VYRIDrwAnnotationFactory_var(view)->CreateAxisLine(*first, *second)) Refused(E_FAIL);
  ExpectReported(kLineFactoryRefusal);
}

// The straight items of the view whose edge is drawn in more than one piece.
std::vector<VYRBaseUnknown_var> Soak::EdgePiecesIn(const VYRIView_var& view) const {
  const VYRIHlrView_var hlr = VYRGetHlrView(view);
  if (!hlr) return {};
  std::map<const VYRCell*, int> piecesOfEdge;
  std::vector<VYRIDrawItem_var> pieces;
  for (const VYRIDrawItem_var& item : hlr->GetItems()) {
    if (item->IsPoint() || !item->Answers<IDMLine2D>() || item->GetKindLetter() == ItemKind::kNotDrawn ||
        !VYREdge_var(item->GetCell())) {
      continue;
    }
    ++piecesOfEdge[item->GetCell().get()];
    pieces.push_back(item);
  }
  std::vector<VYRBaseUnknown_var> split;
  for (const VYRIDrawItem_var& item : pieces) {
    if (piecesOfEdge[item->GetCell().get()] > 1) split.emplace_back(item);
  }
  return split;
}

// What a position or an orientation resolves its references to: geometry that a connector projects, a bag of the
// generated items of a cell, or the element itself. Each is read as a curve, and as what a text can rest on, at a point
// near it; a curve that answers no query of its kind says so.
void Soak::ReadResolvedReference() {
  std::vector<VYRIDrwAssociativePosition_var> positions;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var annotation = element) {
      if (const VYRIDrwAssociativePosition_var position = annotation->GetAssociativePosition()) {
        positions.push_back(position);
      }
    }
  }
  const std::optional<VYRIDrwAssociativePosition_var> position = Pick(positions);
  if (!position) return;
  VYRBaseUnknown_var positional;
  VYRBaseUnknown_var secondary;
  if (FAILED((*position)->GetReferencedObjects(positional, secondary))) return Refused(E_FAIL);
  const VYRBaseUnknown_var resolved = Below(4) == 0 && secondary ? secondary : positional;
  if (!resolved) return Refused(E_FAIL);
  const VYRIView_var view = ViewOf(VYRISpecObject_var(*position)->GetFather());
  const VYRMathPoint2D near = view ? PointNear(view) : PointInPlate();
  ExpectNoChange(
      [&] {
        if (const IDMCurve2D_var curve = resolved) {
          double start = 0;
          double end = 0;
          if (SUCCEEDED(curve->GetParameterRange(start, end))) {
            Expect(std::isfinite(start) && std::isfinite(end), "a resolved curve has a range that is not finite");
            VYRMathPoint2D first;
            VYRMathPoint2D last;
            Refused(curve->GetEndPoints(first, last));
            // Within the range, beyond it, and not finite, which no curve can answer with a point.
            const std::array parameters{start, (start + end) / 2, end, end + (end - start),
                                        Below(2) == 0 ? kNaN : -kInfinity};
            std::array<VYRMathPoint2D, parameters.size()> points;
            std::array<VYRMathVector2D, parameters.size()> tangents;
            std::array<VYRMathVector2D, parameters.size()> normals;
            std::array<double, parameters.size()> curvatures{};
            const std::size_t count = Below(3) == 0 ? parameters.size() : parameters.size() - 1;
            const std::span<const double> asked(parameters.data(), count);
            Refused(curve->EvaluatePoints(asked, points));
            Refused(curve->EvaluateTangents(asked, tangents));
            Refused(curve->EvaluateNormals(asked, normals,
                                           Below(2) == 0 ? std::span<double>(curvatures) : std::span<double>()));
            // Too little room for the answers.
            Refused(curve->EvaluatePoints(asked, std::span(points).first(count - 1)));
          }
          double length = 0;
          if (curve->GetLength(start, end, length) == E_NOTIMPL) ExpectReported("Not yet implemented");
          int order = 0;
          if (curve->GetContinuity(order) == E_NOTIMPL) ExpectReported("Not yet implemented");
        }
        if (const IDMPoint2D_var point = resolved) {
          VYRMathPoint2D at;
          if (SUCCEEDED(point->GetPointData(at))) Expect(IsFinite(at), "a resolved point is not finite");
        }
        if (const VYRIDrwMarkupable_var markupable = resolved) {
          VYRMathPoint2D local;
          double shift = 0;
          double delta = 0;
          const auto mode = static_cast<VYRAssProjectingMode>(Below(10));
          const auto behavior = static_cast<VYRAssPositioningBehavior>(Below(2));
          const VYRMathPoint2D at{OddOr(near.x), near.y};
          if (SUCCEEDED(markupable->ComputeReferenceData(local, shift, delta, at, behavior, mode, Below(2) == 0,
                                                         kCurrentAssociativeVersion))) {
            VYRMathPoint2D back;
            Refused(markupable->ComputeViewPointFromReferenceData(back, local, shift, delta, behavior, mode,
                                                                  kCurrentAssociativeVersion));
          }
          VYRBaseUnknown_var techno;
          Refused(markupable->GetTechnoObject(techno));
        }
        return true;
      },
      "after reading what a reference resolves to");
  ExpectReferenceNotes();
}

// A dimension system of a few dimensions of one view, which its dress-up then lists; none, or what is no feature, is
// refused.
void Soak::GroupDimensions() {
  const VYRIView_var view = *Pick(Views());
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return Refused(E_FAIL);
  if (Below(8) == 0) {
    return ExpectNoChange(
        [&] {
          ExpectStatus(dressUp->AddDimSystem(nullptr), E_FAIL, "AddDimSystem of nothing");
          return true;
        },
        "after a dress-up was given no dimension system");
  }
  VYRListValVYRISpecObject_var listed;
  dressUp->GetDimensions(listed);
  std::vector<VYRISpecObject_var> dimensions;
  for (const VYRISpecObject_var& dimension : listed) {
    // Those of a system stay in it.
    if (!dimension->GetFather().Answers<VYRIDrwDimSystem>()) dimensions.push_back(dimension);
  }
  if (dimensions.empty()) return;
  const VYRIDrwDimSystem_var system = drawing_.Instantiate(DfDrwDimSystem);
  if (!system) return Refused(E_FAIL);
  for (int count = 1 + Below(3); count > 0; --count) Refused(system->AddDimension(*Pick(dimensions)));
  const HRESULT added = dressUp->AddDimSystem(system);
  ExpectStatus(added, S_OK, "AddDimSystem");
  VYRListValVYRBaseUnknown_var systems;
  Refused(dressUp->GetDimSystemList(systems));
  Expect(std::ranges::find(systems, VYRBaseUnknown_var(system)) != systems.end(),
         "a dress-up does not list the system that it took");
}
