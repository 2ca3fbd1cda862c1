#pragma once

#include "orvane/fills/patterns/StoredPattern.h"

// The extension of a "MotifPattern" feature. All its state lies in the feature's attributes.
class VYR_EXPORT VYRDrwMotifPattern : public StoredPattern<VYRIDrwMotifPattern> {
 public:
  // Looks for an image file as it is named, in the folder "materials" of the start-up path, and in the graphic path;
  // failing that, for the warning image. The status is E_FAIL even then: callers test the path for emptiness.
  static HRESULT SearchFullPath(const VYRUnicodeString& name, VYRUnicodeString& fullPath);

  VYRDrwMotifPattern() : StoredPattern(Keys::GetKeyMotifPatternComment()) {}

  void SetPatternDefinition(const VYRPatternVisu* value) override;
  std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const override;

  void SetMotif(const VYRUnicodeString& fileName) override;
  VYRUnicodeString GetMotif() const override;
  void SetAngle(double angle) override;
  double GetAngle() const override;
  void SetScale(double scale) override;
  double GetScale() const override;
  void Setdh(double offset) override;
  double Getdh() const override;
  void Setdv(double offset) override;
  double Getdv() const override;

  VYRPixelImage_var GetPixelImage() const override;
  VYRHandle<VYRVectorImage> GetVectorImage() const override;
  void SetPixelImage(const VYRPixelImage_var& image) override;
  void SetVectorImage(const VYRHandle<VYRVectorImage>&) override {}
  std::shared_ptr<VYRGraphicMaterial> GetMaterialFromImage() const override;
};

// The image in the file that SearchFullPath finds: a pixel image, a vector image, or null.
VYRHandle<VYRImage> ReadMotifFile(const VYRUnicodeString& name);
