/*
 * Checks what a generative dimension stores: a main element, a list of numbered elements, flags on
 * both, and a product. Each test fills the dimension of the fixture, then reads it back through
 * out parameters that are preset, so that a call which leaves them alone can be told from one that
 * writes. The last two tests point the stored links at another document and check which of them
 * find a counterpart there.
 */
#include <limits>

#include "host/drawing/interfaces/elements/VYRIDrwGenDim.h"
#include "host/features/VYRDocument.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/solid/VYRSolidDocuments.h"
#include "orvane/views/generative/VYRGenDimEarly.h"
#include "orvane/views/operators/VYRIEarlyMathPlane.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

class EarlyData : public VYRDrawingTest {
 protected:
  EarlyData() { VYRGenDimEarlyServices::CreateGenDim(container, dimension); }

  int Count() const {
    // The preset of -1 keeps a call that writes nothing apart from an empty list, which gives 0.
    int count = -1;
    dimension->GetElementCount(count);
    return count;
  }

  // The features of a new document, which have the same numbers in each.
  static VYRListValVYRBaseUnknown_var FeaturesOfNewDocument(int count) {
    // Each call makes a document of its own, so two lists hold different objects that agree only
    // in their numbers. The list counts from 1: its last feature is at index `count`.
    const VYRICkeParmFactory_var parameters = VYRDocument::Create("Part")->AddContainer("Features");
    VYRListValVYRBaseUnknown_var features;
    while (features.Size() < count) features.Append(parameters->CreateReal("feature", 0));
    return features;
  }

  VYRIDrwGenDim_var dimension;
};

TEST_F(EarlyData, KeepsAPlaneThroughACopy) {
  const VYRMathPlane plane({1, 2, 3}, VYRMathJ, VYRMathK);
  const VYRIEarlyMathPlane_var stored = VYREarlyDataVYRMathPlaneData::Create(container);
  stored->SetPlane(plane);

  EXPECT_EQ(VYRIEarlyMathPlane_var(VYRISpecObject_var(stored)->InstanciateForCopy(nullptr))->GetPlane(), plane);
}

TEST_F(EarlyData, CountsElementsUpToTheFirstWithoutFlags) {
  int index = 0;
  VYRBaseUnknown_var element;
  // AddElement writes the index of the new entry. Three additions end at 3, and entry 2 is the
  // sheet.
  for (const VYRBaseUnknown_var& added : VYRListValVYRBaseUnknown_var{drawing, sheet, view})
    dimension->AddElement(added, index);
  dimension->GetElement(2, element);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(element, sheet);

  // Clearing flag 0 of entry 3 ends the count at 2. Reading entry 3 then still succeeds but leaves
  // `element` alone, so it holds the sheet from the read before.
  dimension->SetElementFlag(3, 0, false);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(dimension->GetElement(3, element), S_OK);
  EXPECT_EQ(element, sheet);

  dimension->RemoveAllElements();
  EXPECT_EQ(Count(), 0);
}

TEST_F(EarlyData, KeepsBadIndexesAndBitsAwayFromTheEntries) {
  // Only the main element is set. The list stays empty, so index 1 is as far out of range as -1.
  dimension->SetMainElement(view);
  bool flag = true;
  VYRBaseUnknown_var element;
  for (const int index : {-1, 0, 1, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(dimension->SetElementFlag(index, 0, false), E_FAIL);
    EXPECT_EQ(dimension->GetElement(index, element), S_OK);
    EXPECT_FALSE(element);
  }
  for (const int bit : {-1, 7}) {
    EXPECT_EQ(dimension->SetMainFlag(bit, true), E_FAIL);
    EXPECT_EQ(dimension->GetMainFlag(bit, flag), E_FAIL);
  }

  // Null takes the main element away, and reading it fails from then on.
  dimension->SetMainElement(nullptr);
  dimension->GetMainFlag(0, flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(dimension->GetMainElement(element), E_FAIL);
  EXPECT_EQ(dimension->SetProduct(nullptr), E_INVALIDARG);
}

TEST_F(EarlyData, RaisesAFlagForTheValueOneOnly) {
  int index = 0;
  dimension->AddElement(view, index);
  bool main = false;
  bool element = false;
  // Both 2 and -1 come right after a 1, so they must lower a flag that is up, not merely fail to
  // raise it.
  for (const auto& [value, raised] : {std::pair{1, true}, {2, false}, {1, true}, {-1, false}}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(dimension->SetMainFlag(3, value), S_OK);
    EXPECT_EQ(dimension->SetElementFlag(index, 3, value), S_OK);
    dimension->GetMainFlag(3, main);
    dimension->GetElementFlag(index, 3, element);
    EXPECT_EQ(std::pair(main, element), std::pair(raised, raised));
  }
  EXPECT_EQ(Count(), 1) << "the element keeps its first flag";
}

TEST_F(EarlyData, RebindsItsLinksInAnotherDocument) {
  // Three features face two. Numbers 1 and 2 have a counterpart, number 3 has none.
  const VYRListValVYRBaseUnknown_var before = FeaturesOfNewDocument(3);
  const VYRListValVYRBaseUnknown_var after = FeaturesOfNewDocument(2);
  const VYRIDocId_var target = VYRGetDocumentOf(after[1])->GetDocId();
  int index = 0;
  dimension->SetMainElement(before[1]);
  dimension->AddElement(before[2], index);
  dimension->AddElement(before[3], index);

  const VYRIExternalLinkValuate_var valuation(dimension);
  VYRUnicodeString text(u"kept");
  EXPECT_EQ(valuation->GetValuationText(text), S_OK);
  EXPECT_EQ(valuation->GetValuationTextForDocument(nullptr, text), E_INVALIDARG);
  EXPECT_EQ(valuation->GetValuationTextForDocument(target, text), S_OK);
  EXPECT_EQ(text, u"kept");
  // The failure stands for the third link alone: the other two are rebound all the same. The entry
  // without a match names the new document in its identifier, but no longer gives an element.
  EXPECT_EQ(valuation->ValuateExternalLinks(target), E_FAIL);

  VYRBaseUnknown_var element;
  dimension->GetMainElement(element);
  EXPECT_EQ(element, after[1]);
  dimension->GetElement(1, element);
  EXPECT_EQ(element, after[2]);
  VYRLinkName unbound;
  EXPECT_EQ(dimension->GetElement(2, element), E_FAIL);
  dimension->GetElementIdentifier(2, unbound);
  EXPECT_EQ(VYRCreateDocIdFromNameB(unbound), target);
}

TEST_F(EarlyData, RebindsItsElementsInThePartOfTheNewProduct) {
  const VYRIPrtPart_var oldPart = VYRCreatePart(Shaft(5, 20).Build());
  const VYRIPrtPart_var newPart = VYRCreatePart(Shaft(6, 20).Build());
  const VYRIProduct_var newInstance = VYRCreateAssembly()->AddInstance("Shaft.1", newPart);
  int index = 0;
  dimension->SetProduct(VYRCreateAssembly()->AddInstance("Shaft.1", oldPart));
  dimension->SetMainElement(oldPart->GetTools()[1]);
  dimension->AddElement(oldPart, index);
  int lost = 0;
  // Number 200 finds no counterpart in the new part.
  dimension->AddElement(FeaturesOfNewDocument(200)[200], lost);

  // The id belongs to the document of the instance, yet the elements are looked up in the part
  // behind it.
  VYRIExternalLinkValuate_var(dimension)->ValuateExternalLinks(VYRGetDocumentOf(newInstance)->GetDocId());

  VYRIProduct_var product;
  VYRBaseUnknown_var element;
  dimension->GetProduct(product);
  EXPECT_EQ(product, newInstance);
  dimension->GetMainElement(element);
  EXPECT_EQ(element, newPart->GetTools()[1]);
  dimension->GetElement(index, element);
  EXPECT_EQ(element, newPart);
  VYRLinkName unbound;
  dimension->GetElementIdentifier(lost, unbound);
  EXPECT_EQ(VYRCreateDocIdFromNameB(unbound), VYRGetDocumentOf(newPart)->GetDocId()) << "the document of the part";
}

}  // namespace
