/*
 * Exposes operations of the annotation modeler through a second interface, on the same three
 * feature types as VYRDrwAnnotationFactory. Each method looks up the modeler's factory from this
 * object and forwards its arguments through AskModeler, which turns a missing modeler into a
 * report and E_UNEXPECTED. Otherwise the modeler's HRESULT comes back unchanged. There is no state
 * and no order between calls, and arguments are not checked here before they reach the modeler.
 */
#include "host/annotation/interfaces/VYRIDftAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/elements/AskModeler.h"

namespace {

// The public face of the annotation modeler.
class VYREDftAnnotationFactory : public VYRIDftAnnotationFactory {
 public:
  HRESULT CreateRichText(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third) override {
    // The lambda captures by reference, which holds because AskModeler calls it before returning
    // and doesn't keep it.
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateRichText(first, second, third); });
  }

  HRESULT CreateRichTextWithLeader(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third,
                                   VYRAnnArgument fourth) override {
    return AskModeler(this,
                      [&](auto& modeler) { return modeler.CreateRichTextWithLeader(first, second, third, fourth); });
  }

  // VYRDrwAnnotationFactory forwards to the same modeler call with the same arguments, as it also
  // does for CreateTable, CreateDatumTargetOnElement and CreateDatumFeatureOnElement. A change to
  // one of these calls in the modeler has to be followed in both classes.
  HRESULT CreateThreadDimension(int first, VYRAnnArgument second, VYRAnnArgument third, VYRAnnArgument fourth,
                                VYRAnnArgument fifth) override {
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateThreadDimension(first, second, third, fourth, fifth); });
  }

  HRESULT CreateTable(VYRAnnArgument first, VYRAnnArgument second) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateTable(first, second); });
  }

  HRESULT CreateRichBalloon(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument /*unused*/,
                            VYRAnnArgument fourth, VYRAnnArgument fifth) override {
    // The modeler's call takes four arguments, so those after the gap move up: fourth and fifth
    // here arrive as its third and fourth.
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateRichBalloon(first, second, fourth, fifth); });
  }

  HRESULT CreateWeldingOnElement(VYRAnnArgument first, int second, int third, VYRAnnArgument fourth,
                                 VYRAnnArgument fifth, VYRAnnArgument sixth, VYRAnnArgument seventh,
                                 VYRAnnArgument eighth) override {
    // Two plain integers stand side by side among the arguments, so a swap of second and third
    // would compile without a word. The same goes for roughness and for tables with cells.
    return AskModeler(this, [&](auto& modeler) {
      return modeler.CreateWeldingOnElement(first, second, third, fourth, fifth, sixth, seventh, eighth);
    });
  }

  HRESULT CreateRoughnessOnElement(VYRAnnArgument first, int second, int third, VYRAnnArgument fourth,
                                   VYRAnnArgument fifth) override {
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateRoughnessOnElement(first, second, third, fourth, fifth); });
  }

  HRESULT CreateTableWithCells(VYRAnnArgument first, int second, int third, double fourth, double fifth,
                               VYRAnnArgument sixth, VYRAnnArgument seventh) override {
    return AskModeler(this, [&](auto& modeler) {
      return modeler.CreateTableWithCells(first, second, third, fourth, fifth, sixth, seventh);
    });
  }

  HRESULT CreateHoleTable(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third, int fourth,
                          VYRAnnArgument fifth, int sixth) override {
    // Hole tables and point tables share one argument list, and only the modeler method they name
    // differs. Passing a request to the wrong one would therefore compile.
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateHoleTable(first, second, third, fourth, fifth, sixth); });
  }

  HRESULT CreatePointTable(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third, int fourth,
                           VYRAnnArgument fifth, int sixth) override {
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreatePointTable(first, second, third, fourth, fifth, sixth); });
  }

  HRESULT CreateGDTOnElement(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateGDTOnElement(first, second, third); });
  }

  HRESULT CreateDatumTargetOnElement(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third,
                                     VYRAnnArgument fourth) override {
    return AskModeler(this,
                      [&](auto& modeler) { return modeler.CreateDatumTargetOnElement(first, second, third, fourth); });
  }

  HRESULT CreateDatumFeatureOnElement(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateDatumFeatureOnElement(first, second, third); });
  }

  HRESULT CreateFlagNote(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateFlagNote(first, second, third); });
  }
};

// The list matches the one for VYRDrwAnnotationFactory, so a feature that offers one of the two
// interfaces through these classes offers the other as well.
const VYRRegistration<VYREDftAnnotationFactory, VYRIDftAnnotationFactory> registration{
    VYRClassKind::kCodeExtension, {DfView, DfDrwDetail, DfViewPVQ}};

}  // namespace
