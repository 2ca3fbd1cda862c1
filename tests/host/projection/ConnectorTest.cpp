/*
 * Checks connectors, the objects that tie something in a drawing to a cell, a hole result or a
 * drawn element. The usual path is to build a part, generate a view of it, connect to one of its
 * items or cells, change the source and then ask the connector what it points at now. Other cases
 * refuse mismatched targets, make the store fail halfway and follow notifications through deletion
 * and undo. The cases at the end check how faces and arcs are reduced to plane curves in a view.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "host/features/events/VYRModelEvents.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/undo/VYRJournal.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/geometry/VYRAnnWire.h"
#include "host/solid/geometry/VYRPCurve.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/events/VYRCallbacks.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// Fixture that makes connectors in the test's container and reads back the items they stand for.
// The items are looked up anew at each call, so a test can ask before and after the view is
// rebuilt.
class Connector : public VYRDrawingTest {
 protected:
  VYRISpecObject_var ConnectTo(const VYRIDrawItem_var& item) const {
    VYRIDrwConnector_var connector;
    // An EXPECT is used because an ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(VYRAnnServices::CreateCntrFromGenItem(item, container, connector), S_OK);
    return connector;
  }

  static VYRListValVYRIDrawItem ItemsOf(const VYRISpecObject_var& connector,
                                        GenItemsMode mode = GenItemsMode::kOfCell) {
    VYRListValVYRIDrawItem items;
    VYRCntrUtilities::GetGenItems(connector, items, mode);
    return items;
  }
};

TEST_F(Connector, EachFindsItsItemAgainAfterThePartChanged) {
  const GeneratedView front(view, Flange(15), kFrontView);
  std::vector<std::pair<VYRIDrawItem_var, VYRISpecObject_var>> connected;
  // Everything is connected before the rebuild, so each connector has to find its way from the old
  // items to the new ones.
  for (const VYRIDrawItem_var& item : front.hlr->GetItems()) connected.emplace_back(item, ConnectTo(item));
  front.Rebuild(Flange(18));

  for (const auto& [before, connector] : connected) {
    // The replaced items still answer for their old cell. Its id is the key under which the new
    // body's cell is looked up.
    const VYRTopologyId id = before->GetCell()->GetId();
    SCOPED_TRACE(id);
    EXPECT_TRUE(connector->IsUpToDate());
    EXPECT_EQ(VYRIDrwConnector_var(connector)->GetPointedObject(), front.Cell(id));
    const VYRListValVYRIDrawItem items = ItemsOf(connector);
    ASSERT_FALSE(items.IsEmpty());
    const VYRCurve2D was = before->GetCurve()->GetCurve2D();
    // One cell may give several items, such as the two sides of a cylinder, so it is enough that
    // one of them matches the old curve.
    EXPECT_TRUE(std::ranges::any_of(items, [&](const VYRIDrawItem_var& item) {
      const VYRCurve2D now = item->GetCurve()->GetCurve2D();
      // The bore grows from radius 15 to 18, so ends of curves on cells named after it move by 3,
      // and the others stay where they were.
      const double growth = id.find("Bore") != std::string::npos ? 3 : 0;
      return std::abs(now.StartPoint().DistanceTo(was.StartPoint()) - growth) < 1e-6 &&
             std::abs(now.EndPoint().DistanceTo(was.EndPoint()) - growth) < 1e-6;
    }));
    // An item without edges is a silhouette of a face. Its connector has to return that one
    // silhouette and not its sisters on the same face.
    if (before->GetEdges().IsEmpty()) {
      EXPECT_EQ(items.Size(), 1);
    }
  }
}

TEST_F(Connector, TellsACellWithoutItemsFromOneThatIsGone) {
  const GeneratedView top(view, Flange(15, 6), kTopView);
  const VYRISpecObject_var bolt = ConnectTo(top.ItemOf("Shoulder|Bolt6"));
  const VYRISpecObject_var kept = ConnectTo(top.ItemOf("Top|Bore"));
  // With four bolts left in place of six, the cell of the sixth no longer exists, while the bore
  // is untouched.
  top.Rebuild(Flange(15, 4));
  VYRAnn2DGeometry geometry;
  EXPECT_EQ(VYRCntrUtilities::GetReference(bolt, geometry), E_FAIL);
  EXPECT_THROW(bolt->Update(), VYRDrwError);
  EXPECT_TRUE(ItemsOf(bolt).IsEmpty());
  // This mode falls back to the items of the whole product when the cell yields none, where the
  // default mode above gives an empty list.
  EXPECT_EQ(ItemsOf(bolt, GenItemsMode::kOfCellOrProduct), top.hlr->GetItems());
  EXPECT_TRUE(kept->IsUpToDate());

  const GeneratedView block(AddView(), BlockWithHoles(), kTopView);
  // This edge runs along the view direction, so the view draws nothing for it. The cell still
  // exists, though, and its reference is the point (100, 60) onto which it projects.
  const VYRISpecObject_var endOn = VYRDrwConnectorFactory::CreateDrwConnector(
      container, block.product, block.Cell("Right|Back"), nullptr, block.view);
  EXPECT_TRUE(ItemsOf(endOn).IsEmpty());
  ASSERT_EQ(VYRCntrUtilities::GetReference(endOn, geometry), S_OK);
  EXPECT_THAT(geometry.AsPoint()->AsPoint(), IsNear(100, 60));

  // Closing the part's document takes away the source of both view and connector: the connector's
  // update throws, and the view ends up without items.
  VYRGetDocumentOf(top.part)->Close();
  EXPECT_THROW(kept->Update(), VYRDrwError);
  top.Update();
  EXPECT_TRUE(top.hlr->GetItems().IsEmpty());
}

TEST_F(Connector, RefusesAForeignTargetAndLeavesNothing) {
  const GeneratedView top(view, Flange(), kTopView);
  const GeneratedView other(AddView(), Flange(), kTopView);
  const auto connect = [&](const VYRIProduct_var& product, const VYRCell_var& cell, const VYRBody_var& body) {
    VYRDrwConnectorFactory::CreateDrwConnector(container, product, cell, body, view);
  };
  // Each call breaks one condition: a cell is given, a product is given, the product belongs to
  // the view, the body holds the cell, and the hole result belongs to the product's part.
  EXPECT_THROW(connect(top.product, nullptr, top.Body()), VYRDrwError);
  EXPECT_THROW(connect(nullptr, top.Cell("Bore"), top.Body()), VYRDrwError);
  EXPECT_THROW(connect(other.product, top.Cell("Bore"), top.Body()), VYRDrwError);
  EXPECT_THROW(connect(top.product, top.Cell("Bore"), other.Body()), VYRDrwError);
  EXPECT_THROW(
      VYRDrwConnectorFactory::CreateDrwConnector(container, top.product, other.Tool()->AddHoleResult({"Bore"}), view),
      VYRDrwError);
  // Throwing is not enough: a refused call must not leave a connector behind in the container
  // either.
  EXPECT_TRUE(container->ListMembers(kIid<VYRIDrwConnector>).IsEmpty());
}

// A change of the store that fails while a connector is made leaves no connector that points nowhere.
TEST_F(Connector, LeavesNoneHalfMadeWhenTheStoreFails) {
  const GeneratedView top(view, Flange(), kTopView);
  // The hole is made before the fault is armed, so that its own changes to the store are not the
  // ones that fail.
  const VYRISpecObject_var hole = top.Tool()->AddHoleResult({"Bore"}, 33);
  const std::vector<std::function<void()>> makers{
      [&] { VYRDrwConnectorFactory::CreateDrwConnector(container, top.product, top.Cell("Bore"), top.Body(), view); },
      [&] { VYRDrwConnectorFactory::CreateDrwConnector(container, top.product, hole, view); },
      [&] {
        VYRDrwConnectorFactory::CreateDrwConnector(
            container, VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{Circle({0, 0}, 10)}));
      },
  };
  for (const std::function<void()>& make : makers) {
    // Each round lets a later change fail. The loop needs no count of the changes a maker makes,
    // as it ends once the maker gets through without a failure.
    for (int failing = 2;; ++failing) {
      VYRFaultPoint::Arm(failing);
      bool failed = false;
      try {
        make();
      } catch (const VYRError&) {
        failed = true;
      }
      // The fault is taken away on both paths before the container is listed and cleaned, or it
      // could strike there instead.
      VYRFaultPoint::Disarm();
      const VYRList<VYRIDrwConnector_var> connectors =
          VYRQueryAll<VYRIDrwConnector>(container->ListMembers(kIid<VYRIDrwConnector>));
      if (!failed) {
        EXPECT_FALSE(connectors.IsEmpty());
        // Removing the finished connector gives the next maker an empty container, which its own
        // checks rely on.
        for (const VYRIDrwConnector_var& connector : connectors) VYRDeleteFeature(connector);
        break;
      }
      EXPECT_TRUE(connectors.IsEmpty()) << "after a failure at change " << failing;
      // Leftovers are removed even after the check has failed, so that one bad round does not make
      // the following rounds fail as well.
      for (const VYRIDrwConnector_var& connector : connectors) VYRDeleteFeature(connector);
    }
  }
}

TEST_F(Connector, ToAResultGivesItsFacesAndMovesToAnotherDocument) {
  const GeneratedView top(view, Flange(15), kTopView);
  const VYRISpecObject_var hole = top.Tool()->AddHoleResult({"Bore"}, 33);
  const VYRISpecObject_var connector = VYRDrwConnectorFactory::CreateDrwConnector(container, top.product, hole, view);
  EXPECT_EQ(VYRCntrUtilities::GetCntrType(connector), ConnectorType::kTechnologicalResult);
  EXPECT_EQ(VYRCntrUtilities::GetPointedSpecFeat(connector), hole);
  // No body was passed when the connector was made, so it has to be found by way of the hole
  // result.
  EXPECT_EQ(VYRCntrTopoUtilities::GetBodyFromConnector(connector), top.Body());
  EXPECT_EQ(ItemsOf(connector), top.ItemsOf("Bore"));
  EXPECT_TRUE(connector->ListPointing().IsEmpty());

  const VYRIPrtPart_var revision = VYRCreatePart(Flange(18).Build());
  // The revision has a hole result on the same face but with 39 in place of 33, so the match
  // cannot rest on that value.
  const VYRISpecObject_var revisedHole = revision->GetTools()[1]->AddHoleResult({"Bore"}, 39);
  EXPECT_EQ(VYRIExternalLinkValuate_var(connector)->ValuateExternalLinks(VYRGetDocumentOf(revision)->GetDocId()), S_OK);
  EXPECT_EQ(VYRCntrUtilities::GetPointedSpecFeat(connector), revisedHole);
  VYRList<VYRGeometry_var> curves;
  VYRCntrUtilities::GetCurvesFromConnector(connector, curves);
  // Radius 18 belongs to the revision and 15 to the first part, which shows that the curves are
  // read from the new document.
  EXPECT_DOUBLE_EQ(VYRPCircle_var(curves[1])->GetRadius(), 18);
}

TEST_F(Connector, ToAnElementPassesOnItsChangesAndItsDeath) {
  const VYRI2DCircle_var circle = Circle({0, 0}, 10);
  const VYRISpecObject_var connector = VYRDrwConnectorFactory::CreateDrwConnector(
      container, VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{circle}));
  VYRIUnknownList_var pointed;
  ASSERT_EQ(VYRIDrwConnector_var(connector)->GetPointedElements(pointed), S_OK);
  EXPECT_EQ(pointed->Item(0), circle);
  // The path was given the circle alone. The element that stands for its view is added behind it.
  EXPECT_EQ(VYRIDrwEltInView_var(pointed->Item(1))->GetElementView(), view);
  // A connector gives no plane geometry until that mode is switched on.
  EXPECT_FALSE(VYRCntrUtilities::Get2DGeometry(connector));
  VYRCntrUtilities::SetComputeAnn2DGeometryMode(connector);

  int modifications = 0;
  AddCallback(view, connector, VYRNotification::EventNameOf<VYRModify>(), [&](const VYREvent&) { ++modifications; });
  // The callback deletes the connector that published the event, so the death of the circle also
  // ends the connector.
  AddCallback(view, connector, VYRNotification::EventNameOf<VYRDelete>(),
              [](const VYREvent& event) { VYRDeleteFeature(event.publisher); });
  VYRIDrwSubscriber_var(connector)->Subscribe();
  // The second subscription must not add another notification: one change of the circle still
  // counts as one.
  VYRIDrwSubscriber_var(connector)->Subscribe();
  circle->SetCircleData({20, 0}, 12);
  EXPECT_EQ(modifications, 1);
  EXPECT_THAT(VYRCntrUtilities::Get2DGeometry(connector)->AsCircle()->GetCenter(), IsNear(20, 0));

  VYRTransaction deletion(view);
  VYRDeleteFeature(circle);
  // The deletion is committed as a transaction so that a single Undo can bring back the circle
  // together with its connector.
  deletion.Commit();
  EXPECT_TRUE(connector->IsNull());
  document->GetJournal().Undo();
  circle->SetCircleData({25, 0}, 12);
  // Exactly one more than before: the restored connector listens again without a new Subscribe,
  // and deletion and undo have added nothing to the count.
  EXPECT_EQ(modifications, 2);
}

using Canonicity = VYRDrawingTest;

TEST_F(Canonicity, ClassifiesFacesAsTheirInstanceShowsThem) {
  const VYRIProduct_var root = VYRCreateAssembly();
  // The flange is shifted by 100 in x, so the expected curves lie around x = 100. Curves taken in
  // the part's own axes would lie around 0.
  root->AddInstance("Flange.1", VYRCreatePart(Flange().Build()), VYRMathTransformation(VYRMathVector(100, 0, 0)));
  const GeneratedView front(view, root, kFrontView);
  const GeneratedView top(AddView(), root, kTopView);
  const GeneratedView oblique(AddView(), root, kIsometricView);
  struct Case {
    const GeneratedView& in;
    VYRTopologyId face;
    VYRAnnSurfType type;
    // Empty where the view shows the face neither edge-on nor along or square to its axis, so that
    // no single curve stands for it.
    std::optional<VYRCurve2D> expected;
  };
  const std::vector<Case> cases{
      {front, "Hub", VYRAnnSurfType::kCylinder, VYRCurve2D::Line({100, 16}, {100, 38})},
      {front, "Shoulder", VYRAnnSurfType::kPlane, VYRCurve2D::Line({40, 12}, {160, 12})},
      {front, "Fillet", VYRAnnSurfType::kTorus, VYRCurve2D::Line({100, 16}, {100, 17})},
      {top, "Chamfer", VYRAnnSurfType::kCone, VYRCurve2D::Circle({100, 0}, 25)},
      {top, "Shoulder", VYRAnnSurfType::kPlane, std::nullopt},
      {oblique, "Hub", VYRAnnSurfType::kCylinder, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.face);
    VYRAnnViewing viewing = VYRAnnViewing::kNoAxis;
    VYRAnnSurfType type = VYRAnnSurfType::kNone;
    std::optional<VYRAnn2DGeometry> geometry;
    const HRESULT status =
        VYRAnnCanonicityTool::CheckOrientation(test.in.Face(test.face), test.in.ItemOf(test.face),
                                               VYRAnnCanonicityTool::Mode::kMatch, viewing, type, geometry);
    // The kind of surface is reported even when the face has no curve in this view.
    EXPECT_EQ(type, test.type);
    ASSERT_EQ(status == S_OK, test.expected.has_value());
    ASSERT_EQ(geometry.has_value(), test.expected.has_value());
    if (geometry) {
      EXPECT_TRUE(geometry->IsIdentical(VYRAnnCurve2D(*test.expected)));
    }
  }

  // The same face and item as in the first case, but now the axis is required to run along the
  // view. The hub's axis lies across it, so the answer is S_FALSE.
  VYRAnnViewing viewing = VYRAnnViewing::kAxisAlongView;
  VYRAnnSurfType type = VYRAnnSurfType::kNone;
  std::optional<VYRAnn2DGeometry> geometry;
  EXPECT_EQ(VYRAnnCanonicityTool::CheckOrientation(front.Face("Hub"), front.ItemOf("Hub"),
                                                   VYRAnnCanonicityTool::Mode::kMatch, viewing, type, geometry),
            S_FALSE);
}

TEST_F(Canonicity, ArcsOfOneCircleDiffer) {
  // The arc starts at the centre plus (10, 0) and sweeps half a turn, which gives the upper half.
  // With false as second argument the whole circle counts, so (5, -5) is included.
  const VYRAnnCircle2D upper(VYRAnnPoint2D({5, 5}), {10, 0}, VYRPI);
  EXPECT_TRUE(upper.IsIncluded({5, 15}));
  EXPECT_FALSE(upper.IsIncluded({5, -5}));
  EXPECT_TRUE(upper.IsIncluded({5, -5}, false));
  EXPECT_TRUE(VYRAnn2DGeometry(upper).IsIdentical(VYRAnn2DGeometry(Arc({5, 5}, 10, 0, VYRPI))));
  // Exchanging the two angles gives the lower half. Centre and radius agree, so the extent of the
  // arc has to be compared as well.
  EXPECT_FALSE(VYRAnn2DGeometry(upper).IsIdentical(VYRAnn2DGeometry(Arc({5, 5}, 10, VYRPI, 0))));
}

}  // namespace
