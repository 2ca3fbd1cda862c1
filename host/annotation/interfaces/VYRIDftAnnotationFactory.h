#pragma once

#include "host/annotation/interfaces/VYRIAnnFactory.h"

// The annotation factory of the public interface, on a view or a 2D component. Each operation is that of
// VYRIAnnFactory.
struct VYRIDftAnnotationFactory : virtual VYRBaseUnknown {
  virtual HRESULT CreateRichText(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateRichTextWithLeader(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateThreadDimension(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateTable(VYRAnnArgument, VYRAnnArgument) = 0;

  // The third argument is not passed on.
  virtual HRESULT CreateRichBalloon(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateWeldingOnElement(VYRAnnArgument, int, int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                         VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateRoughnessOnElement(VYRAnnArgument, int, int, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateTableWithCells(VYRAnnArgument, int, int, double, double, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateHoleTable(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, VYRAnnArgument, int) = 0;
  virtual HRESULT CreatePointTable(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, VYRAnnArgument, int) = 0;
  virtual HRESULT CreateGDTOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateDatumTargetOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateDatumFeatureOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateFlagNote(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
};
using VYRIDftAnnotationFactory_var = VYRHandle<VYRIDftAnnotationFactory>;
