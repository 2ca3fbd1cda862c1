#include "host/annotation/VYRDftAnnotationToolBox.h"

#include "host/annotation/core/ViewContext.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/features/early/VYRIEarlySpec.h"

void VYRDftAnnotationToolBox::GetViewScaleForAnnotVisu(const VYRBaseUnknown_var& annotation, double& scale,
                                                       double& angle) {
  scale = 1;
  angle = 0;
  if (const VYRIDftViewMakeUp_var makeUp = FindMakeUpOf(annotation)) {
    makeUp->GetScale(scale);
    makeUp->GetAngle(angle);
  }
}

HRESULT VYRDrwAnnComponentServices::SetCurrentVersionNumber(const VYRBaseUnknown_var& earlyData) {
  const VYRIEarlySpec_var data(earlyData);
  if (!data) return E_INVALIDARG;
  data->SelectBlock(DimensionInstanceBlock::kName);
  return data->SetInteger(DimensionInstanceBlock::kVersion, kCurrentVersion);
}
