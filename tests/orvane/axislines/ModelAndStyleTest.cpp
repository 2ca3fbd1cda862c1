/*
 * Checks how axis lines, center lines and threads store geometry and overruns, and how drafting
 * styles reach them. The LineModel cases write raw attributes or call the setters, then read the
 * stored numbers back. The LineStyle cases edit a view's style, apply it and compare stored
 * extents with drawn end points. Both suite names alias one fixture, and an expected assertion is
 * named after the call that raises it.
 */
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "tests/orvane/axislines/LineTest.h"

namespace {

using LineModel = LineTest;

TEST_F(LineModel, ThePackedWordKeepsItsOtherBits) {
  const VYRISpecAttrAccess_var line = Instantiate(DfDrwAxisLine);
  // The version sits in the middle byte: FF is refused and read as 0, and setting the center
  // version turns it into 06 while 5A and 11 survive.
  line->SetInteger("AppNoShow", 0x5AFF11);
  EXPECT_EQ(GetModelVersion(line), 0);
  ExpectAssertion("Version not supported!");
  Model(line)->SetAxisCenterVersion();
  EXPECT_EQ(line->GetInteger("AppNoShow"), 0x5A0611);
  // Only the lowest bit takes the flag, so 2 (binary 10) clears it and does not spill into the
  // next bit: 11 becomes 10.
  Model(line)->SetNoShowFlag(2);
  EXPECT_EQ(line->GetInteger("AppNoShow"), 0x5A0610);
}

TEST_F(LineModel, ReadsTheOlderFormAndRefusesOtherSizes) {
  const VYRISpecAttrAccess_var line = Instantiate(DfDrwCenterLine);
  // The nines are filler: none may show up among the six values that Build leaves from these 24.
  VYRRawColldouble values =
      std::vector<double>{1, 2, 0, 1, 5, 9, 9, 9, 9, 9, 9, -3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  line->SetDoubles("CoordVectList", values);
  VYRISpecObject_var(line)->Build();
  EXPECT_THAT(Stored(line), Are({1, 2, 0, 5, -3, 5}));

  EXPECT_EQ(Model(line)->SetGeometryData(values), E_UNEXPECTED);
  ExpectAssertion("Too much geom data to set on center line");
  line->SetDoubles("CoordVectList", {1, 2, 3});
  // A list of three fits no known form, so the read overwrites all of values with a seven-number
  // default.
  Services::GetGeomDatas(line, values);
  ExpectAssertion("Unknown modelization");
  EXPECT_THAT(values.Items(), Are({0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(LineModel, ARadiusOfZeroDoesNotStick) {
  const auto circle = Circle({0, 0}, 5);
  const auto line = Center(circle);
  Model(line)->SetGeometryData({0, 0, 1, 0, 0, 0, 0});
  // Changing the circle makes the line take its radius again, so 6 replaces what was set directly.
  circle->SetCircleData({0, 0}, 6);
  EXPECT_THAT(Stored(line), Are({0, 0, 6, 0, 0, 0}));
}

TEST_F(LineModel, OverrunsComeAndGoByVersion) {
  const Model line = Center(Circle({0, 0}, 10));
  EXPECT_EQ(line->SetOverrunValues({1, 2}), E_FAIL);
  ExpectAssertion("Overrun list size invalid");
  // A single value is spread over all four ends.
  line->SetOverrunValues({4});
  // One bad number rejects the whole list, so the earlier fours remain.
  EXPECT_EQ(line->SetOverrunValues({1, NAN, 1, 1}), E_INVALIDARG);
  EXPECT_EQ(line->SetOverrunValues({INFINITY}), E_INVALIDARG);
  EXPECT_THAT(Overruns(line), Are({4, 4, 4, 4}));
  // Writing the attribute directly bypasses the setter's size check; the reader answers a list of
  // three with zeros.
  VYRISpecAttrAccess_var(line)->SetDoubles("OverRunList", {1, 2, 3});
  EXPECT_THAT(Overruns(line), Are({0, 0, 0, 0}));
  line->SetOverrunValues({2});
  SetVersion(line, 0);
  // An empty list leaves version 0 untouched, while in version 1 it restores the default of 3.
  line->SetOverrunValues({});
  EXPECT_THAT(Overruns(line), Are({2, 2, 2, 2}));
  SetVersion(line, 1);
  line->SetOverrunValues({});
  EXPECT_THAT(Overruns(line), Are({3, 3, 3, 3}));
}

using LineStyle = LineTest;

TEST_F(LineStyle, SetsAndReadsBackTheOverruns) {
  const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(view, "AxisLine");
  // The style is edited before the axis exists, so creation alone must pick up 2.5: 0 - 2.5 and 50
  // + 2.5.
  style->SetString("OverRunAuto", 1, "No");
  style->SetDouble("OverRunLength", 1, 2.5);
  style->SetInteger("Graphic.LineType", 1, 5);
  const auto axis = Axis(Line({0, 0}, {50, 0}), Line({0, 20}, {50, 20}));
  EXPECT_THAT(Drawn(axis), Are({-2.5, 10, 52.5, 10}));
  EXPECT_EQ(LineTypeOf(axis, 0), 5);
  style->SetString("OverRunAuto", 1, "Yes");
  // An existing axis takes the change when the style is applied; automatic overrun gives 5 for a
  // length of 50.
  VYRDftStandardToolbox::ApplyStyle(axis, "AxisLine");
  EXPECT_THAT(Overruns(axis), Are({5, 5}));

  VYRIDftStyle_var created;
  // The new style takes its values from the thread on the small circle, and the larger one then
  // receives the same 3.
  ASSERT_EQ(VYRIDftElementWithStyle_var(Thread(Circle({0, 0}, 10)))->CreateStyle("Own", created), S_OK);
  EXPECT_EQ(created->GetObjectType(), "Thread");
  const auto other = Thread(Circle({0, 0}, 50));
  VYRDftStandardToolbox::ApplyStyle(other, "Thread", "Own");
  EXPECT_THAT(Stored(other, "OverRunList"), Are({3}));
}

TEST_F(LineStyle, AReadBackIsUndoneAndRedone) {
  const auto axis = Axis(Line({0, 0}, {50, 0}), Line({0, 20}, {50, 20}));
  axis->SetAxisLineOverruns(3, 3);
  const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(view, "AxisLine");
  // Taken after the overruns are set, so that undo has to revert just the transaction below.
  const std::string before = Snapshot(view);

  VYRTransaction transaction(view);
  // Here values flow from element to style: the explicit 3 also switches the automatic overrun
  // off.
  VYRIDftElementWithStyle_var(axis)->GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation);
  transaction.Commit();
  double length = 0;
  VYRUnicodeString automatic;
  style->GetDouble("OverRunLength", kStyleOccurrence, length);
  style->GetString("OverRunAuto", kStyleOccurrence, automatic);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(automatic, "No");
  const std::string after = Snapshot(view);

  document->GetJournal().Undo();
  EXPECT_EQ(Snapshot(view), before);
  document->GetJournal().Redo();
  EXPECT_EQ(Snapshot(view), after);
}

TEST_F(LineStyle, ALaterStyleRedrawsTheLinesThatItLengthens) {
  const auto axis = Axis(Line({0, 0}, {50, 0}), Line({0, 20}, {50, 20}));
  const auto center = Center(Circle({30, 40}, 10));
  // The stored extent stays 0 to 50; the overrun of 5 at each end appears only in the drawn
  // points.
  EXPECT_THAT(Stored(axis), Are({0, 10, 1, 0, 0, 50}));
  EXPECT_THAT(Drawn(axis), Are({-5, 10, 55, 10}));
  // The center line runs from right to left: 30 + 10 + 3 = 43 and 30 - 10 - 3 = 17.
  EXPECT_THAT(Drawn(center), Are({43, 40, 17, 40}));

  for (const char* type : {"AxisLine", "CenterLine"}) {
    const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(view, type);
    style->SetString("OverRunAuto", 1, "No");
    style->SetDouble("OverRunLength", 1, 2.5);
  }
  VYRDftStandardToolbox::ApplyStyle(axis, "AxisLine");
  VYRDftStandardToolbox::ApplyStyle(center, "CenterLine");
  EXPECT_THAT(Drawn(axis), Are({-2.5, 10, 52.5, 10}));
  EXPECT_THAT(Drawn(center), Are({42.5, 40, 17.5, 40}));
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  // The curve interface reports the ends with overruns included, matching what is drawn.
  IDMCurve2D_var(axis)->GetEndPoints(start, end);
  EXPECT_THAT(start, IsNear(-2.5, 10));
  EXPECT_THAT(end, IsNear(52.5, 10));
}

TEST_F(LineStyle, AnUpgradeTakesTheOverrunsOutOfAnOldAxisOnce) {
  VYRIDrwAxisLine_var generated;
  ASSERT_EQ(CreateAxisLineInView(view, generated), S_OK);
  for (const VYRIDrwAxisLine_var& axis : {generated, Axis(Ellipse({0, 0}, {40, 0}, 0.5))}) {
    SetVersion(axis, 0);
    axis->SetAxisLine2D({VYRMathO2D, VYRMathVector2D(40, 0)});
    VYRDftStandardToolbox::ApplyStyle(axis, "AxisLine");
    // In version 0 the overrun of 4 is part of the stored extent, so 0 to 40 becomes -4 to 44.
    EXPECT_THAT(Stored(axis), Are({0, 0, 1, 0, -4, 44}));
    // The second round must change nothing; taking the overrun off twice would leave 4 to 36.
    for (int round = 0; round < 2; ++round) {
      VYRDftStandardToolbox::ApplyStyle(axis, "AxisLine", {}, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade);
      EXPECT_THAT(Stored(axis), Are({0, 0, 1, 0, 0, 40}));
    }
    EXPECT_EQ(GetModelVersion(axis), 1);
  }
}

}  // namespace
