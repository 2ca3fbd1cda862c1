/*
 * Checks a part document built around the flange: its product, requests, technological results,
 * decoding and drawing box. The fixture keeps the part, its first tool and its document, and the
 * tests swap the tool's body to see what still finds its faces. Faces are found again by cell id,
 * so a result or feature survives a rebuild as long as the new body has that id.
 */
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecObject.h"
#include "host/features/undo/VYRJournal.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "tests/support/Near.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Part : public VYRTest {
 protected:
  // Searches the tool's current body, so after SetBody the same id gives the new body's cell, or
  // nothing if the id is gone.
  VYRCell_var Cell(const char* id) const { return tool->GetBody()->FindCell(id); }
  auto ResultsOf(const char* face) const {
    return VYRCreateVYRITerTechnoResultServices()->ListResults(Cell(face), tool->GetBody(), document).Items();
  }
  int Stamp() const { return VYRISpecObject_var(part)->GetUpdateStamp(); }

  // The two members below are read from the part, so it has to be declared first.
  VYRIPrtPart_var part = VYRCreatePart(Flange().Build());
  // These lists count from 1.
  VYRIBasicTool_var tool = part->GetTools()[1];
  VYRDocument_var document = VYRGetDocumentOf(part);
};

TEST_F(Part, IsTheShapeOfItsRootProductAndAnswersRequests) {
  const VYRIBasicTool_var second = part->AddTool(Shaft(5, 10).Build("Pin"));
  // A second body named Pin is refused and leaves nothing behind, as the count of 2 at the end
  // shows.
  EXPECT_THROW(part->AddTool(Shaft(6, 10).Build("Pin")), VYRError);
  // A body that already belongs to another tool cannot be set here.
  EXPECT_EQ(tool->SetBody(second->GetBody()), E_INVALIDARG);

  EXPECT_EQ(document->GetRoots()[1], part->GetProduct());
  EXPECT_EQ(VYRIProductInSession_var(part->GetProduct())->GetShape(), part);
  EXPECT_EQ(VYRFindBody(part->GetProduct(), "Pin"), second->GetBody());
  // Unlike the lists read with [1], at() counts from 0, so this is the second tool.
  EXPECT_EQ(VYRIDftGenRequest_var(part)->GetSubRequests({}).at(1).GetGenRequest(), second);
  EXPECT_THAT(VYRIGenPartRequest_var(part)->GetBodyRequest("")->GetBodies(""), ElementsAre(tool->GetBody()));
  EXPECT_EQ(VYRListBodies(VYRIContainerOfDocument_var(document)->GetResultContainer()).Size(), 2);
}

TEST_F(Part, AnEditAndItsUndoBothChangeTheStamp) {
  const VYRBody_var original = tool->GetBody();
  const int before = Stamp();
  VYRTransaction edit(part);
  ASSERT_EQ(tool->SetBody(Flange(18).Build()), S_OK);
  // The edit has to be committed before the journal can undo it as one step.
  edit.Commit();
  const int edited = Stamp();
  EXPECT_NE(edited, before);

  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_EQ(tool->GetBody(), original);
  // Undo brings back the same body object but not the edited stamp, so whoever caches by stamp
  // sees the undo as a change too.
  EXPECT_NE(Stamp(), edited);
  EXPECT_EQ(VYRBRepDecodeCellInBody(Cell("Bore"), original)->GetFeature(), tool);
}

TEST_F(Part, ResultsFollowTheirFacesThroughARebuild) {
  const VYRIPrtTechResHole_var hole = tool->AddHoleResult({"Bolt6"}, 12);
  EXPECT_THAT(ResultsOf("Bolt6"), ElementsAre(hole));
  EXPECT_THAT(ResultsOf("Hub"), IsEmpty());
  const VYRISpecObject_var shaftThread = tool->AddThreadResult({"Hub"}, 50);
  EXPECT_THAT(ResultsOf("Hub"), ElementsAre(shaftThread));
  EXPECT_EQ(hole->GetThread()->GetDiameter(), 12);
  EXPECT_FALSE(VYRIPrtTechResHole_var(tool->AddHoleResult({"Bore"}))->IsThreaded());
  // This id names an edge, and a hole result needs a face.
  EXPECT_THROW(tool->AddHoleResult({"Top|Bore"}), VYRError);

  const int before = Stamp();
  // The thread belongs to the result, yet changing it must still reach the part's stamp.
  hole->GetThread()->SetDiameter(11);
  EXPECT_NE(Stamp(), before);

  tool->SetBody(Flange(18).Build());
  EXPECT_THAT(VYRITerTechResBase_var(hole->GetThread())->GetFaces(), ElementsAre(Cell("Bolt6")));
  // With five bolt holes there is no Bolt6. The result stays but lists no faces.
  tool->SetBody(Flange(18, 5).Build());
  EXPECT_THAT(VYRITerTechResBase_var(hole)->GetFaces().Items(), IsEmpty());
  VYRDeleteFeature(shaftThread);
  EXPECT_THAT(ResultsOf("Hub"), IsEmpty());
}

TEST_F(Part, DecodingFindsTheThreadFeatureBehindAFace) {
  const VYRIGenDrwThreadableList_var threads = tool->AddThreadFeature({{"Bolt6", 12, 1.75}, {"Bore", 33, 3.5}});
  const VYRIMfBrepContainer_var container = document->GetRootContainer();
  // The thread feature covers the bore and takes precedence over the tool; the rim has no thread
  // and falls back to the tool.
  EXPECT_EQ(VYRBRepDecode(Cell("Bore"), container)->GetFeature(), threads);
  EXPECT_EQ(VYRBRepDecode(Cell("Rim"), container)->GetFeature(), tool);
  EXPECT_TRUE(VYRBRepDecode(Cell("Top|Bore"), container).Answers<VYRIREdgeAccess>());
  // An equal flange outside the part has the same ids, but decoding goes by the body itself and
  // finds nothing.
  const VYRBody_var stranger = Flange().Build();
  EXPECT_FALSE(VYRBRepDecode(stranger->FindCell("Bore"), container));
  EXPECT_FALSE(VYRBRepDecodeCellInBody(Cell("Bore"), stranger));

  const VYRIMfBRepFeature_var bore =
      VYRIMfBRepFactory_var(container)->CreateBRepFeature(VYRBRepDecode(Cell("Bore"), container));
  // Bolt6 goes with the sixth hole, so the thread data below shrinks from two faces to the bore
  // alone, with its diameter of 33.
  tool->SetBody(Flange(15, 5).Build());
  EXPECT_EQ(bore->GetCell(), Cell("Bore"));
  VYRListPtrVYRFace faces;
  VYRRawColldouble diameters;
  VYRRawColldouble pitches;
  ASSERT_EQ(threads->GetThreadData(nullptr, faces, diameters, pitches), S_OK);
  EXPECT_THAT(faces, ElementsAre(Cell("Bore")));
  EXPECT_THAT(diameters, ElementsAre(33));
}

TEST_F(Part, ItsBoxTakesWiresAndPointsOnlyWhenAsked) {
  part->AddTool(
      VYRMake<VYRBody>(VYRBodyDefinition{.id = "Wireframe",
                                         .edges = {{"Line", VYRMake<VYRLine>(VYRMathO, VYRMathPoint(0, 0, 70))}},
                                         .vertices = {{"Point", {90, 0, 0}}}}));
  // The infinite body counts in neither box: y stays at 60 although its point lies at 900.
  part->AddTool(
      VYRMake<VYRBody>(VYRBodyDefinition{.id = "Far", .vertices = {{"Point", {0, 900, 0}}}, .isInfinite = true}));
  const VYRIDrwGenServicesAccess_var services = VYRCreateVYRIDrwGenServicesAccess();
  services->SetLinkable(document);
  VYRDftGenContext context;
  VYRMathBox box;
  services->ComputeBox(context, box);
  EXPECT_THAT(box.GetHigh(), IsNear3D(60, 60, 40));
  // Dimensions 1 to 3 let the wire in, which raises z to 70. The point at x 90 is switched on by
  // the next call.
  context.SetMinMaxDim(1, 3);
  context.Set3DPointGeneration(1);
  services->ComputeBox(context, box);
  EXPECT_THAT(box.GetHigh(), IsNear3D(90, 60, 70));
}

}  // namespace
