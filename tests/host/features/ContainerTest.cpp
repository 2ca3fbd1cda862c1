#include "host/features/VYRFeatureInterfaces.h"
#include "tests/host/features/Nodes.h"

namespace {

using testing::ElementsAreArray;

const VYRTypeDeclaration leafType{kTestCatalog, "Leaf", "Node"};
const VYRTypeDeclaration twigType{kTestCatalog, "Twig", "Node"};

using Container = NodeTest;

// A container keeps the features of each late type apart; what it lists of several types still comes in the order in
// which they were made, through a deletion and its undo.
TEST_F(Container, ListsTheMembersOfSeveralTypesInTheOrderOfCreation) {
  const VYRLateType types[] = {"Node", "Leaf", "Twig"};
  std::vector<VYRISpecObject_var> made;
  for (const int type : {0, 2, 2, 1, 0, 1, 1, 2, 0, 0, 2, 1, 2, 0}) made.push_back(Make(types[type]));
  EXPECT_THAT(container_->ListMembers<VYRISpecObject>(), ElementsAreArray(made));

  Edit([&] {
    for (const int gone : {0, 4, 7, 8}) VYRDeleteFeature(made[gone]);
  });
  std::vector<VYRISpecObject_var> left = made;
  for (const int gone : {8, 7, 4, 0}) left.erase(left.begin() + gone);
  EXPECT_THAT(container_->ListMembers<VYRISpecObject>(), ElementsAreArray(left));

  ASSERT_EQ(journal_.Undo(), S_OK);
  EXPECT_THAT(container_->ListMembers<VYRISpecObject>(), ElementsAreArray(made));
  const std::vector<VYRISpecObject_var> leaves{made[3], made[5], made[6], made[11]};
  EXPECT_THAT(VYRQueryAll<VYRISpecObject>(container_->ListMembersOfType("Leaf")), ElementsAreArray(leaves));
}

}  // namespace
