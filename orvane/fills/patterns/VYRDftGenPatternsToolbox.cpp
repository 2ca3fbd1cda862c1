#include "orvane/fills/patterns/VYRDftGenPatternsToolbox.h"

#include <cmath>

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/features/VYRISpecObject.h"
#include "host/system/session/VYRSessionReset.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"

namespace {

constexpr double kUnreadableAngle = 45;

// The next combination. Both positions count from 1, and may lie beyond lists that have shrunk since.
struct Rotation {
  VYRUnicodeString viewName;
  int pattern = 1;
  int angle = 1;
};

Rotation& CurrentRotation() {
  static Rotation rotation;
  return rotation;
}

const VYRSessionReset reset{[] { CurrentRotation() = {}; }};

VYRRawColldouble BuiltInAngles() {
  return {45,    -45, 30,  -30, 60,  -60, 15,  -15, 75,  -75, 22.5, -22.5, 67.5,
          -67.5, 10,  -10, 20,  -20, 40,  -40, 50,  -50, 70,  -70,  80,    -80};
}

VYRRawColldouble ListAngles(const VYRIDftElementWithStandard_var& view) {
  const VYRIDftStandard_var standard = view ? view->GetStandard() : nullptr;
  int count = 0;
  if (!standard || FAILED(standard->GetGroupSize("Patterns.AngleList", count)) || count < 1) return BuiltInAngles();

  VYRRawColldouble angles(std::vector<double>(static_cast<std::size_t>(count), kUnreadableAngle));
  for (int entry = 1; entry <= count; ++entry) standard->GetDouble("Patterns.AngleList.Angle", entry, angles[entry]);
  return angles;
}

Rotation& RotationOf(const VYRISpecObject_var& view) {
  const VYRUnicodeString name = view ? view->GetName() : VYRUnicodeString();
  Rotation& rotation = CurrentRotation();
  if (name != rotation.viewName) rotation = {.viewName = name};
  return rotation;
}

}  // namespace

HRESULT VYRDftGenPatternsToolbox::GetNextPatternToUse(const VYRIView_var& view, VYRUnicodeString& patternName,
                                                      double& angle) {
  VYRListValVYRUnicodeString patterns;
  VYRDftPatternToolBox::GetStdPatternList(patterns, PatternListType::kHatching, nullptr);
  const VYRRawColldouble angles = ListAngles(view);

  Rotation& next = RotationOf(view);
  if (next.angle > angles.Size()) next.angle = 1;
  const double period = patterns.IsEmpty() ? 360 : 180;
  angle = std::fmod(angles[next.angle++] + period, period);
  patternName = {};
  if (patterns.IsEmpty()) return S_OK;

  if (next.pattern > patterns.Size()) next.pattern = 1;
  patternName = patterns[next.pattern];
  if (next.angle > angles.Size()) {
    ++next.pattern;
    next.angle = 1;
  }
  return S_OK;
}
