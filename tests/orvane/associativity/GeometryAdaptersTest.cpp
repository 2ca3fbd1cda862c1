/*
 * Checks how drawing geometry serves as a reference for annotations: how an anchor is recorded
 * relative to an element and restored from that record, which hot points an element offers, and
 * which point and direction an angle finds on it. Elements come in two forms, features created in
 * the view and projected geometry obtained through GetReferenceGeometry, and the two can differ in
 * sign and parameter conventions. Later tests pin the status codes and output buffers of projected
 * curves, including the queries they refuse. The last ones cover the selection factory and a path
 * made of one line.
 */
#include <numbers>

#include "host/math/VYRTolerances.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"
#include "tests/orvane/associativity/AssociativityTest.h"

namespace {

using std::numbers::pi;
using testing::ElementsAre;

class GeometryAdapters : public AssociativityTest {
 protected:
  static VYRBaseUnknown_var Projected(const VYRCurve2D& curve) {
    VYRBaseUnknown_var projected;
    VYRDrwAssociativeObject::GetReferenceGeometry(VYRAnnCurve2D(curve), projected);
    return projected;
  }

  // The semi-axes are 10 along x and 5 along y over a full turn. Centre (10, 0) therefore puts the
  // curve through the origin, and centre (30, 30) puts its top at (30, 35); the anchor cases rely
  // on both.
  static VYRBaseUnknown_var ProjectedEllipse(const VYRMathPoint2D& center) {
    return Projected(VYRCurve2D::FromConjugateAxes(center, {10, 0}, {0, 5}, {0, 2 * pi}));
  }

  static VYRBaseUnknown_var ProjectedFrom(const VYRBaseUnknown_var& element) {
    VYRBaseUnknown_var projected;
    VYRDrwAssociativeObject::GetReferenceGeometry(VYRAnn2DGeometry(element), projected);
    return projected;
  }

  // The status is returned with the points because it carries information of its own: an arc fills
  // the list and still answers S_FALSE.
  static std::pair<HRESULT, Points> HotPointsOf(const VYRIDrwMarkupable_var& element) {
    Points points;
    const HRESULT status = element->GetHotPoints(points);
    return {status, points};
  }
};

TEST_F(GeometryAdapters, AnchorsComeBackFromTheirReferenceData) {
  const auto line = Line({0, 0}, {100, 0});
  // The range crosses the zero angle, so an anchor's angle may need a full turn added. (8, 8) lies
  // at 0.25 pi, which is 2.25 pi within this range, and (2.25 - 1.5) / (2.5 - 1.5) gives the
  // expected 0.75.
  const auto arc = Arc({0, 0}, 10, 1.5 * pi, 2.5 * pi);
  // Versions 3 and 4 record an anchor beyond this quarter differently. Under 3, (-4, 12) becomes
  // (4, 2): 4 along the tangent at the end (0, 10) and 2 outwards. Under 4, (-12, 0) becomes its
  // angle pi with offset 12 - 10 = 2.
  const VYRBaseUnknown_var quarter = ProjectedFrom(Arc({0, 0}, 10, 0, pi / 2));
  // The anchor for this arc is its point at parameter pi / 4, since 10 cos(pi / 4) = 5 sqrt(2) and
  // 5 sin(pi / 4) = 2.5 sqrt(2). It lies on the curve, hence offset 0, at three quarters of the
  // range.
  const VYRBaseUnknown_var ellipticArc =
      VYRI2DWFFactory_var(view)->CreateCurve(VYRCurve2D::Ellipse({0, 0}, {10, 0}, 0.5, 1.5 * pi, 2.5 * pi));
  const struct {
    const char* name;
    VYRBaseUnknown_var element;
    int version;
    VYRMathPoint2D anchor;
    // The meaning of this pair depends on the element. A line gives the fraction of its length in
    // x, so 150 on a length of 100 is 1.5, but an anchor exactly at its end gives (0, 2). A point
    // gives the unit direction to the anchor, so (3, 4) is (0.6, 0.8). A projected ellipse gives
    // the point on the curve itself, (30, 35) for (30, 32).
    VYRMathPoint2D local;
    // A created arc counts outside as negative, 10 - hypot(8, 8) or about -1.31, while a projected
    // arc under version 4 counts outside as positive and its centre as 0 - 10. For a projected
    // ellipse, local (0, 0) with offset 0 restores the centre, unless the curve passes through the
    // origin: then it is a real point of the curve, and the centre has offset -10.
    double offset;
  } cases[] = {
      {"beyond a line", line, 15, {150, -2}, {1.5, 0}, -2},
      {"at the end of a line", line, 15, {100, 3}, {0, 2}, 3},
      {"past the zero angle of an arc", arc, 15, {8, 8}, {0.75, 0}, 10 - std::hypot(8, 8)},
      {"past the zero angle of an elliptic arc", ellipticArc, 15, {5 * std::sqrt(2), 2.5 * std::sqrt(2)}, {0.75, 0}, 0},
      {"beside a point", line->GetStartPoint(), 15, {3, 4}, {0.6, 0.8}, 5},
      {"beside a projected point", ProjectedFrom(line->GetEndPoint()), 15, {100, 4}, {0, 1}, 4},
      {"beside a projected line", ProjectedFrom(line), 15, {25, 3}, {0.25, 0}, 3},
      {"beyond the end of an old projected arc", quarter, 3, {-4, 12}, {4, 2}, -2},
      {"beyond the end of a projected arc", quarter, 4, {-12, 0}, {pi, 0}, 2},
      {"at the centre of a projected arc", quarter, 4, {0, 0}, {0, 0}, -10},
      {"inside a projected ellipse", ProjectedEllipse({30, 30}), 5, {30, 32}, {30, 35}, -3},
      {"at the centre of a projected ellipse", ProjectedEllipse({30, 30}), 5, {30, 30}, {0, 0}, 0},
      {"on a projected ellipse at the origin", ProjectedEllipse({10, 0}), 5, {0, 0}, {0, 0}, 0},
      {"at the centre of a projected ellipse through the origin", ProjectedEllipse({10, 0}), 5, {10, 0}, {0, 0}, -10},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    // Checking the record as well as the restored anchor catches a changed storage format that
    // would still restore its own data correctly.
    const RoundTrip trip = Hang(expected.element, expected.anchor, Mode::kProject, expected.version);
    EXPECT_THAT(trip.local, IsNear(expected.local.x, expected.local.y));
    EXPECT_NEAR(trip.offset, expected.offset, kNearTolerance);
    EXPECT_THAT(trip.back, IsNear(expected.anchor.x, expected.anchor.y));
  }
}

// Order matters to ElementsAre: the centre comes first, then the quarter points anticlockwise from
// the major axis. A line gives start, middle and end, and an arc gives its centre and two ends.
TEST_F(GeometryAdapters, EachKindHasItsHotPoints) {
  using testing::Pair;
  EXPECT_THAT(HotPointsOf(Circle({1, 1}, 2)),
              Pair(S_OK, ElementsAre(IsNear(1, 1), IsNear(3, 1), IsNear(1, 3), IsNear(-1, 1), IsNear(1, -1))));
  EXPECT_THAT(HotPointsOf(Arc({0, 0}, 2, 0, pi / 2)),
              Pair(S_FALSE, ElementsAre(IsNear(0, 0), IsNear(2, 0), IsNear(0, 2))));
  EXPECT_THAT(HotPointsOf(Line({0, 0}, {4, 2})), Pair(S_OK, ElementsAre(IsNear(0, 0), IsNear(2, 1), IsNear(4, 2))));

  const VYRI2DWFFactory_var pen(view);
  EXPECT_THAT(HotPointsOf(pen->CreateCurve(VYRCurve2D::FromConjugateAxes({0, 0}, {4, 0}, {0, 2}, {0, 2 * pi}))),
              Pair(S_OK, ElementsAre(IsNear(0, 0), IsNear(4, 0), IsNear(0, 2), IsNear(-4, 0), IsNear(0, -2))));
  const Points through{{0, 0}, {5, 5}, {10, 0}};
  // Compared exactly, without a tolerance, so the spline has to hand back the very points it was
  // made from.
  EXPECT_EQ(HotPointsOf(pen->CreateCurve(VYRCurve2D::Spline(through))), std::pair(S_OK, through));
  EXPECT_THAT(HotPointsOf(pen->CreatePoint({7, 3})), Pair(S_OK, ElementsAre(IsNear(7, 3))));
}

TEST_F(GeometryAdapters, WithoutHotPointsAnAnchorDoesNotCreep) {
  const VYRIDrwMarkupable_var curve = Projected(VYRCurve2D::Spline(Points{{0, 0}, {5, 5}, {10, 0}}));
  // Passed to the failing ComputeViewPoint call as its first argument and checked afterwards, so a
  // failure has to leave the caller's point as it was.
  VYRMathPoint2D anchor(5, 8);
  EXPECT_EQ(Hang(curve, anchor, Mode::kHotPoint).status, E_FAIL);
  EXPECT_EQ(curve->ComputeViewPoint(anchor, {5, 5}, 3, Behavior::kProportional, Mode::kHotPoint, 15), E_FAIL);
  EXPECT_THAT(anchor, IsNear(5, 8));
}

TEST_F(GeometryAdapters, GiveAPointAndADirectionAtAnAngleInDegrees) {
  const auto circle = Circle({0, 0}, 10);
  const auto line = Line({0, 0}, {10, 0});
  // Either component of a unit vector at 45 degrees.
  const double half = std::sqrt(0.5);
  const struct {
    const char* name;
    VYRBaseUnknown_var element;
    VYRMathPoint2D origin;
    double degrees;
    // At 45 degrees through (7, 5) the ray drops 5 while going back 5, so it meets the line at (2,
    // 0). At 0 degrees it runs parallel and the line's start is expected instead. A line without a
    // direction returns the origin of the ray, and a point returns itself.
    VYRMathPoint2D point;
    // Angles count from the tangent at the point found. At the top of the circle the anticlockwise
    // tangent is (-1, 0), and a further 90 degrees gives (0, -1). Without a tangent, as on a
    // point, the x axis takes its place.
    VYRMathVector2D direction;
  } cases[] = {
      {"square to a line", line, {5, 5}, 90, {5, 0}, {0, 1}},
      {"slanting to a line", line, {7, 5}, 45, {2, 0}, {half, half}},
      {"along a line", line, {7, 5}, 0, {0, 0}, {1, 0}},
      {"across a line too short to have a direction", Line({3, 3}, {3, 3}), {7, 5}, 90, {7, 5}, {0, 1}},
      {"square to a circle", circle, {0, 20}, 90, {0, 10}, {0, -1}},
      {"along a projected circle", ProjectedFrom(circle), {20, 0}, 0, {10, 0}, {0, 1}},
      {"at the centre of a projected circle", ProjectedFrom(circle), {0, 0}, 90, {0, 0}, {1, 0}},
      {"along a projected ellipse", ProjectedEllipse({0, 0}), {0, 9}, 0, {0, 5}, {-1, 0}},
      {"on a point", line->GetEndPoint(), {7, 5}, 90, {10, 0}, {0, 1}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    const Bearing bearing = Aim(expected.element, expected.origin, expected.degrees);
    // This has to be fatal, because front() on an empty list is undefined.
    ASSERT_EQ(bearing.code, VYRIDrwOrientable::kFound);
    EXPECT_THAT(bearing.points.front(), IsNear(expected.point.x, expected.point.y));
    EXPECT_THAT(bearing.directions, ElementsAre(IsNear(expected.direction.x, expected.direction.y)));
  }
}

TEST_F(GeometryAdapters, AProjectedCurveReportsAPointThatItCannotProject) {
  const IDMCurve2D_var circle = ProjectedFrom(Circle({0, 0}, 4));
  const Points points{{std::nan(""), 0}, {0, 9}};
  // Starting from 7 shows that both entries are written: the NaN point gets 0, and the batch still
  // goes on to project (0, 9) to pi / 2 although the call as a whole fails.
  std::array parameters{7.0, 7.0};
  EXPECT_EQ(circle->ProjectPoints(points, {}, {}, parameters, {}), E_FAIL);
  EXPECT_THAT(parameters, ElementsAre(0, testing::DoubleNear(pi / 2, kNearTolerance)));

  std::array<double, 2> curvatures{};
  std::array<VYRMathVector2D, 2> normals;
  // Uses the parameters left by the failed projection, 0 and pi / 2. The normals point towards the
  // centre and the curvature is 1 / 4.
  EXPECT_EQ(circle->EvaluateNormals(parameters, normals, curvatures), S_OK);
  EXPECT_THAT(normals, ElementsAre(IsNear(-1, 0), IsNear(0, -1)));
  EXPECT_DOUBLE_EQ(curvatures[0], 0.25);
  // The third argument asks for distances, and a non-empty buffer there is enough to turn the
  // request into E_NOTIMPL. A projected line does fill it.
  EXPECT_EQ(circle->ProjectPoints(points, {}, curvatures, parameters, {}), E_NOTIMPL);
  ExpectAssertion("Not yet implemented");
}

TEST_F(GeometryAdapters, AProjectedCurveOrLineAnswersNoOtherQuery) {
  using Query = std::function<HRESULT(const IDMCurve2D_var&)>;
  const std::vector<std::pair<const char*, Query>> queries{
      {"GetCurveType",
       [](const IDMCurve2D_var& curve) {
         IID type = kIid<IDMCurve2D>;
         return curve->GetCurveType(type);
       }},
      {"GetBox",
       [](const IDMCurve2D_var& curve) {
         VYRMathPoint2D low;
         VYRMathPoint2D high;
         return curve->GetBox(low, high);
       }},
      {"EvaluateDerivatives",
       [](const IDMCurve2D_var& curve) {
         const std::array parameters{0.5};
         std::array<VYRMathVector2D, 1> first;
         return curve->EvaluateDerivatives(parameters, first, {}, {});
       }},
      {"GetParameterAtDistance",
       [](const IDMCurve2D_var& curve) {
         double parameter = 0;
         return curve->GetParameterAtDistance(0, 1, parameter);
       }},
      {"GetLength",
       [](const IDMCurve2D_var& curve) {
         double length = 0;
         return curve->GetLength(0, 1, length);
       }},
      {"GetContinuity",
       [](const IDMCurve2D_var& curve) {
         int continuity = 0;
         return curve->GetContinuity(continuity);
       }},
      {"GetPeriod",
       [](const IDMCurve2D_var& curve) {
         double start = 0;
         double period = 0;
         bool isPeriodic = false;
         return curve->GetPeriod(start, period, isPeriodic);
       }},
      {"GetSegmentCount",
       [](const IDMCurve2D_var& curve) {
         int count = 0;
         return curve->GetSegmentCount(count);
       }},
  };
  // Both the circle and the line have to refuse each query, so an answer added to just one of them
  // fails here.
  for (const IDMCurve2D_var& curve :
       {IDMCurve2D_var(ProjectedFrom(Circle({0, 0}, 4))), IDMCurve2D_var(ProjectedFrom(Line({0, 0}, {100, 0})))}) {
    for (const auto& [name, query] : queries) {
      EXPECT_EQ(query(curve), E_NOTIMPL) << name;
      ExpectAssertion("Not yet implemented");
    }
  }
}

TEST_F(GeometryAdapters, AProjectedLineGivesTheDistancesOfThePointsThatItProjects) {
  const IDMCurve2D_var line = ProjectedFrom(Line({0, 0}, {100, 0}));
  const Points points{{25, 3}, {150, -4}};
  std::array parameters{7.0, 7.0};
  // Distances are unsigned: the point at y = -4 gives 4, whereas the offset of an anchor carries a
  // sign.
  std::array distances{7.0, 7.0};
  std::array flags{7, 7};
  EXPECT_EQ(line->ProjectPoints(points, {}, distances, parameters, flags), S_OK);
  EXPECT_THAT(parameters,
              ElementsAre(testing::DoubleNear(0.25, kNearTolerance), testing::DoubleNear(1.5, kNearTolerance)));
  EXPECT_THAT(distances, ElementsAre(testing::DoubleNear(3, kNearTolerance), testing::DoubleNear(4, kNearTolerance)));
  EXPECT_THAT(flags, ElementsAre(0, 0));
  // One flag for two points is a size mismatch, which fails the call. Leaving the span empty is
  // allowed and means that no flags are wanted.
  EXPECT_EQ(line->ProjectPoints(points, {}, {}, parameters, std::span(flags).first(1)), E_FAIL);
}

TEST_F(GeometryAdapters, ProjectedGeometryOfNoSizeStillGivesItsDirections) {
  const double tolerance = LengthTolerance();
  // A length equal to the tolerance already counts as no size. Projecting and evaluating points
  // then fail, while the end points, tangent and normal are still given.
  const IDMCurve2D_var dot = Projected(VYRCurve2D::Line({0, 0}, {tolerance, 0}));
  double parameter = 0;
  VYRMathPoint2D point;
  VYRMathVector2D tangent;
  VYRMathVector2D normal;
  EXPECT_EQ(dot->ProjectPoint({3, 1}, parameter), E_FAIL);
  EXPECT_EQ(dot->EvaluatePoint(0.5, point), E_FAIL);
  // Both ends go into the same variable because only the status matters here.
  EXPECT_EQ(dot->GetEndPoints(point, point), S_OK);
  EXPECT_EQ(dot->EvaluateTangent(0.5, tangent), S_OK);
  EXPECT_THAT(tangent, IsNear(1, 0));
  // A line turns its normal to the left, a straight curve to the right.
  EXPECT_EQ(dot->EvaluateNormal(0.5, normal), S_OK);
  EXPECT_THAT(normal, IsNear(0, 1));
  const IDMCurve2D_var straight = Projected(VYRCurve2D::Spline(Points{{0, 0}, {5, 0}, {10, 0}}));
  std::array parameters{0.5};
  std::array<VYRMathVector2D, 1> normals;
  std::array curvatures{7.0};
  EXPECT_EQ(straight->EvaluateNormals(parameters, normals, curvatures), S_OK);
  EXPECT_THAT(normals[0], IsNear(0, -1));
  EXPECT_EQ(curvatures[0], 0);

  // With a major axis below the tolerance the axis is reported as zero, and the ratio becomes the
  // finite 1 / tolerance instead of the 0.5 given here.
  const IDMEllipse2D_var flat = Projected(VYRCurve2D::Ellipse({0, 0}, {tolerance / 2, 0}, 0.5, 0, 1));
  VYRMathVector2D axis;
  double ratio = 0;
  EXPECT_EQ(flat->GetEllipseData(point, axis, ratio), S_OK);
  EXPECT_THAT(axis, IsNear(0, 0));
  EXPECT_DOUBLE_EQ(ratio, 1 / tolerance);
}

TEST_F(GeometryAdapters, OnlyGeometryCanBeSelected) {
  VYRI2DAssocSelection_var selection;
  EXPECT_EQ(VYR2DAssocSelectionFactory::Create2DAssocSelection(sheet, nullptr, selection), E_INVALIDARG);
  ExpectAssertion("Feature type not yet supported");
  EXPECT_FALSE(selection);

  const auto line = Line({0, 0}, {40, 0});
  VYRBaseUnknown_var element;
  VYRBaseUnknown_var context;
  ASSERT_EQ(VYR2DAssocSelectionFactory::Create2DAssocSelection(line, view, selection), S_OK);
  EXPECT_EQ(selection->GetSelectedElement(element), S_OK);
  EXPECT_EQ(element, line);
  EXPECT_EQ(selection->GetContext(context), S_OK);
  EXPECT_EQ(context, view);
  // The context variable still holds the view from the successful call, so the next check shows
  // that a failure clears it.
  EXPECT_EQ(Select(line)->GetContext(context), E_FAIL);
  EXPECT_FALSE(context);
}

using PickedPath = AssociativityTest;

// The path has to give the same record as its only line: 10 of 40 is 0.25.
TEST_F(PickedPath, AnswersAsItsPiece) {
  const auto line = Line({0, 0}, {40, 0});
  const VYRBaseUnknown_var path = VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{line});
  const RoundTrip trip = Hang(path, {10, 3});
  EXPECT_THAT(trip.local, IsNear(0.25, 0));
  EXPECT_THAT(trip.back, IsNear(10, 3));

  const VYRIDrwOrientable_var orientable = path;
  Bearing ray;
  // This interface takes radians, unlike the degrees given to Aim. Angle 0 runs parallel to the
  // line and finds nothing; pi / 4 from (10, 5) goes back 5 and meets it at (5, 0).
  EXPECT_EQ(orientable->ComputeDirectionThroughPoint({10, 5}, 0, ray.points, ray.directions),
            VYRIDrwOrientable::kNotFound);
  EXPECT_EQ(orientable->ComputeDirectionThroughPoint({10, 5}, VYRPI / 4, ray.points, ray.directions),
            VYRIDrwOrientable::kFound);
  EXPECT_THAT(ray.points, testing::ElementsAre(IsNear(5, 0)));
}

}  // namespace
