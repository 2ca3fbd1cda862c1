// The arrows of callouts. Their geometry lies in four parameters, and the look of their head in plain attributes.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kXHead = "XHead";
const VYRAttrKey kYHead = "YHead";
const VYRAttrKey kAngle = "Angle";
const VYRAttrKey kLength = "Length";
const VYRAttrKey kArrowStyle = "ArrowStyle";
// This and the next key describe the head symbol. The length of the whole arrow is under kLength.
const VYRAttrKey kArrowLength = "ArrowLength";
const VYRAttrKey kArrowAngle = "ArrowAngle";
const VYRAttrKey kArrowThickness = "ArrowThickness";

constexpr double kDefaultHeadLength = 3;
constexpr double kDefaultHeadAngle = 22.5;
constexpr int kThinnest = 1;
constexpr int kThickest = 8;

// Holds no data itself: its calls read and write the feature it extends. Head position, angle and
// length need a parameter that is already there, while the setters of head size and thickness add
// their attribute before they write it.
class VYRDrwMarkupArrow final : public VYRIDrwMarkupArrow {
 public:
  // The arguments are also the fallback: a coordinate without a parameter comes back as the caller
  // passed it, so both must be initialised before the call.
  void GetHead(double& x, double& y) override {
    x = ReadParameter(kXHead, x);
    y = ReadParameter(kYHead, y);
  }
  void SetHead(double x, double y) override {
    Valuate(kXHead, x);
    Valuate(kYHead, y);
  }
  // In degrees, in the direction from the tail to the head, as the build and the display take it.
  double GetAngle() override { return ReadParameter(kAngle, 0); }
  void SetAngle(double angle) override { Valuate(kAngle, angle); }
  double GetLength() override { return ReadParameter(kLength, 0); }
  void SetLength(double length) override { Valuate(kLength, length); }

  int GetArrowStyle() override { return Attributes()->GetInteger(kArrowStyle); }
  // Unlike the setters below, it adds no attribute.
  void SetArrowStyle(int style) override { Attributes()->SetInteger(kArrowStyle, style); }
  double GetArrowLength() override { return ReadReal(kArrowLength, kDefaultHeadLength); }
  // The head is drawn from both, so a value that is not finite is not taken, as a thickness out of range is not.
  void SetArrowLength(double length) override {
    if (std::isfinite(length)) Attributes()->SetDouble(Add(kArrowLength, TCKind::kReal), length);
  }
  double GetArrowAngle() override { return ReadReal(kArrowAngle, kDefaultHeadAngle); }
  void SetArrowAngle(double angle) override {
    if (std::isfinite(angle)) Attributes()->SetDouble(Add(kArrowAngle, TCKind::kReal), angle);
  }

  int GetArrowThickness() override {
    return Attributes()->IsValuated(kArrowThickness) ? Attributes()->GetInteger(kArrowThickness) : kThinnest;
  }
  void SetArrowThickness(int thickness) override {
    // Both limits are accepted, so 1 and 8 are stored, while 0 and 9 leave the old thickness in
    // place.
    if (thickness < kThinnest || thickness > kThickest) return;
    Attributes()->SetInteger(Add(kArrowThickness, TCKind::kInteger), thickness);
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
  // Answers a key, so the call can stand as the argument of a setter: the attribute is then added
  // before the value is written.
  VYRAttrKey Add(VYRAttrKey name, TCKind kind) const { return VYRISpecObject_var(this)->AddAttribute(name, kind); }

  double ReadReal(VYRAttrKey key, double fallback) const {
    return Attributes()->IsValuated(key) ? Attributes()->GetDouble(key) : fallback;
  }
  double ReadParameter(VYRAttrKey key, double fallback) const {
    const VYRICkeParm_var parameter = Attributes()->GetSpecObject(key);
    return parameter ? parameter->AsReal() : fallback;
  }
  // Creates no parameter: where the key leads to none, the value is dropped without notice and the
  // getters go on answering their fallback.
  void Valuate(VYRAttrKey key, double value) const {
    if (const VYRICkeParm_var parameter = Attributes()->GetSpecObject(key)) parameter->Valuate(value);
  }
};

const VYRRegistration<VYRDrwMarkupArrow, VYRIDrwMarkupArrow> registration{VYRClassKind::kCodeExtension, DfMarkupArrow};

}  // namespace
