// The interfaces of the features that store a pattern in a drawing. Units and colours are those of VYRPatternVisu.
#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"

class VYRGraphicMaterial;
class VYRVectorImage;

// Answered by the pattern features of every kind, and by a style for the pattern that it names.
struct VYRIDrwPattern : virtual VYRBaseUnknown {
  // The comment is the name of the value.
  virtual void SetComment(const VYRUnicodeString& comment) = 0;
  // Null, or a value of another kind than the feature, changes nothing.
  virtual void SetPatternDefinition(const VYRPatternVisu* value) = 0;
  virtual VYRUnicodeString GetComment() const = 0;
  // Null when there is no pattern to describe.
  virtual std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const = 0;
};
using VYRIDrwPattern_var = VYRHandle<VYRIDrwPattern>;

// The feature holds the first hatch and owns a hatching feature for each further one. The getters read the first.
// Setting a definition keeps the further hatches that are there, so it is meant for a new feature.
struct VYRIDrwHatchingPattern : VYRIDrwPattern {
  // The first hatch only.
  virtual void SetOffset(double offset) = 0;
  virtual void SetPitch(double pitch) = 0;
  // Turns all hatches together, until the first has this angle.
  virtual void SetAngle(double angle) = 0;
  // All hatches.
  virtual void SetLineType(int lineType) = 0;
  virtual void SetThickness(int thickness) = 0;
  virtual void SetColor(std::uint32_t color) = 0;
  // E_FAIL, with nothing added, when this feature is the hatch or lies among the hatch's own hatches.
  virtual HRESULT AddHatching(const VYRISpecObject_var& hatch) = 0;

  virtual double GetOffset() const = 0;
  virtual double GetAngle() const = 0;
  virtual double GetPitch() const = 0;
  virtual int GetLineType() const = 0;
  virtual int GetThickness() const = 0;
  virtual std::uint32_t GetColor() const = 0;

  // As SetPatternDefinition, with the further hatches created in the given container.
  virtual void SetPatternDefinitionInContainer(const VYRPatternVisu* value, const VYRBaseUnknown_var& container) = 0;
};
using VYRIDrwHatchingPattern_var = VYRHandle<VYRIDrwHatchingPattern>;

struct VYRIDrwDottingPattern : VYRIDrwPattern {
  virtual void SetPitch(double pitch) = 0;
  virtual void SetBrightness(int brightness) = 0;
  virtual void SetColor(std::uint32_t color) = 0;
  virtual void SetZigZag(bool zigZag) = 0;
  virtual double GetPitch() const = 0;
  virtual int GetBrightness() const = 0;
  virtual std::uint32_t GetColor() const = 0;
  virtual bool GetZigZag() const = 0;
};
using VYRIDrwDottingPattern_var = VYRHandle<VYRIDrwDottingPattern>;

struct VYRIDrwColoringPattern : VYRIDrwPattern {
  virtual void SetColor(std::uint32_t color) = 0;
  virtual std::uint32_t GetColor() const = 0;
};
using VYRIDrwColoringPattern_var = VYRHandle<VYRIDrwColoringPattern>;

// An image that is embedded in the drawing, with the way in which it is laid over an area.
struct VYRIDrwMotifPattern : VYRIDrwPattern {
  // Stores the name, and embeds the file's image unless the feature has an image already.
  virtual void SetMotif(const VYRUnicodeString& fileName) = 0;
  virtual VYRUnicodeString GetMotif() const = 0;
  virtual void SetAngle(double angle) = 0;
  virtual double GetAngle() const = 0;
  virtual void SetScale(double scale) = 0;
  virtual double GetScale() const = 0;
  // The horizontal and the vertical offset.
  virtual void Setdh(double offset) = 0;
  virtual double Getdh() const = 0;
  virtual void Setdv(double offset) = 0;
  virtual double Getdv() const = 0;

  // A new image; null when none of that kind is embedded, or when it is damaged.
  virtual VYRPixelImage_var GetPixelImage() const = 0;
  virtual VYRHandle<VYRVectorImage> GetVectorImage() const = 0;
  // After null, the next SetMotif embeds its file.
  virtual void SetPixelImage(const VYRPixelImage_var& image) = 0;
  // Does nothing: a vector image comes only from a file.
  virtual void SetVectorImage(const VYRHandle<VYRVectorImage>& image) = 0;
  // The texture with which an area is filled; null without a pixel image.
  virtual std::shared_ptr<VYRGraphicMaterial> GetMaterialFromImage() const = 0;
};
using VYRIDrwMotifPattern_var = VYRHandle<VYRIDrwMotifPattern>;
