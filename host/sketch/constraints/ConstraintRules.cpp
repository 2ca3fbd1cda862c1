/*
 * Holds the demands of each constraint type in one table, from which lookups by host type,
 * standard type or user type all draw. Checking an element first reduces its geometry to a
 * SolverShape and then tests that shape's bit in the rule. The conversions to standard types and
 * start-ups read the same rows, so a new type needs an entry here before anything accepts it.
 */
#include "host/sketch/constraints/ConstraintRules.h"

#include "host/features/VYRCatalog.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"

namespace {

constexpr unsigned Bit(SolverShape shape) { return 1U << static_cast<unsigned>(shape); }

constexpr unsigned kPoints = Bit(SolverShape::kPoint);
constexpr unsigned kLines = Bit(SolverShape::kLine);
constexpr unsigned kRounds = Bit(SolverShape::kRound);
constexpr unsigned kCurves = kLines | kRounds | Bit(SolverShape::kFreeForm);
constexpr unsigned kAny = kPoints | kCurves;

constexpr std::string_view kUserCatalog = "UserConstraints.feat";
constexpr const char* kSymmetryType = "SymmetryConstraintType";
constexpr const char* kMidpointType = "MidpointConstraintType";
const VYRTypeDeclaration kUserTypes[] = {{kUserCatalog, kSymmetryType}, {kUserCatalog, kMidpointType}};

// After the three types come the fewest and most elements, the accepted shapes and whether there
// is a value. A row has a user type exactly where its standard type is kUser.
constexpr ConstraintRule kRules[] = {
    {ConstraintType::kDistance, CstType::kDistance, nullptr, 1, 2, kAny, true},
    {ConstraintType::kAngle, CstType::kAngle, nullptr, 2, 2, kLines, true},
    {ConstraintType::kRadius, CstType::kRadius, nullptr, 1, 1, kRounds, true},
    {ConstraintType::kTangent, CstType::kTangent, nullptr, 2, 2, kCurves, false},
    {ConstraintType::kParallel, CstType::kParallel, nullptr, 2, 2, kLines, false},
    {ConstraintType::kPerpendicular, CstType::kPerpendicular, nullptr, 2, 2, kLines, false},
    {ConstraintType::kPointOnCurve, CstType::kCoincident, nullptr, 2, 2, kAny, false},
    {ConstraintType::kConcentric, CstType::kConcentric, nullptr, 2, 2, kPoints | kRounds, false},
    {ConstraintType::kSymmetric, CstType::kUser, kSymmetryType, 3, 3, kAny, false},
    {ConstraintType::kMidpoint, CstType::kUser, kMidpointType, 2, 2, kAny, false},
    {ConstraintType::kFixed, CstType::kFixed, nullptr, 1, 1, kAny, false},
};

template <class Predicate>
const ConstraintRule* FindRule(Predicate matches) {
  const ConstraintRule* const found = std::find_if(std::begin(kRules), std::end(kRules), matches);
  return found == std::end(kRules) ? nullptr : found;
}

std::optional<SolverShape> ShapeOf(const VYRBaseUnknown_var& geometry) {
  // Geometry that can name its own solver shape is asked first; the point and curve tests serve
  // ordinary 2D elements.
  if (const VYRHandle<VYRISolverGeometry> solver(geometry); solver) return solver->GetSolverShape();
  if (geometry->Answers<IDMPoint2D>()) return SolverShape::kPoint;
  if (const std::optional<VYRCurve2D> curve = VYRGetCurve2D(geometry)) return VYRGetSolverShape(*curve);
  return std::nullopt;
}

}  // namespace

bool ConstraintRule::Accepts(const VYRBaseUnknown_var& geometry) const {
  if (!geometry || geometry->IsNull()) return false;
  const std::optional<SolverShape> shape = ShapeOf(geometry);
  // The radius rule has the mask 4: a circle gives 4 & 4 and passes, a line gives 2 & 4, which is
  // 0, and is refused.
  return !shape || (shapes & Bit(*shape)) != 0;
}

bool ConstraintRule::Accepts(const VYRCstElements& elements) const {
  const auto isGiven = [](const VYRBaseUnknown_var& element) { return static_cast<bool>(element); };
  const auto count = std::count_if(elements.begin(), elements.end(), isGiven);
  // Testing just the first count entries is what finds a gap. For {A, null, B} the count is 2, the
  // range covers A and null, and the null is refused.
  return count >= fewestElements && count <= mostElements &&
         std::all_of(elements.begin(), elements.begin() + count, [this](const auto& one) { return Accepts(one); });
}

const ConstraintRule* VYRFindConstraintRule(ConstraintType type) {
  return FindRule([type](const ConstraintRule& rule) { return rule.type == type; });
}

const ConstraintRule* VYRFindConstraintRule(CstType type) {
  // Several rows share kUser, so that type cannot single one out and the search answers null for
  // it.
  return FindRule([type](const ConstraintRule& rule) { return rule.standardType == type && rule.userType == nullptr; });
}

const ConstraintRule* VYRFindConstraintRule(const VYRISpecObject_var& userType) {
  return FindRule([&userType](const ConstraintRule& rule) {
    // Types derived from the declared one match as well.
    return userType && rule.userType != nullptr && userType->IsAKindOf(rule.userType);
  });
}

SolverShape VYRGetSolverShape(const VYRCurve2D& curve) {
  if (curve.Kind() == VYRCurveKind2D::kLine) return SolverShape::kLine;
  // Lines are already dealt with; each conic counts as round, not only the circle.
  return curve.IsConic() ? SolverShape::kRound : SolverShape::kFreeForm;
}

CstType VYRF2DCstTypeToCstType(ConstraintType type) {
  const ConstraintRule* const rule = VYRFindConstraintRule(type);
  // An unknown type gives kUser too, so this answer alone does not show that a user type exists.
  return rule != nullptr ? rule->standardType : CstType::kUser;
}

VYRISpecObject_var VYRF2DCstTypeToCstUserTypeSU(const VYRIContainer_var& container, ConstraintType type) {
  const ConstraintRule* const rule = VYRFindConstraintRule(type);
  if (rule == nullptr || rule->userType == nullptr) return nullptr;
  VYRISpecObject_var startUp;
  VYROsmSUHandler(rule->userType, kUserCatalog).RetrieveSU(container, startUp);
  return startUp;
}
