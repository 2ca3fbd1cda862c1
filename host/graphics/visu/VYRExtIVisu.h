#pragma once

#include <cstdint>

#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"

// The base of visualisation extensions. A derived class supplies BuildRep; this one caches the result and keeps it,
// and its place in the bags that show it, in step with the model.
class VYRExtIVisu : public VYRI2DGeoVisu {
 public:
  ~VYRExtIVisu() override;

  // Null for a deleted feature, and for one that would contain itself.
  std::shared_ptr<VYR2DRep> GetRep() override;
  std::shared_ptr<VYR2DRep> GiveRep() const override { return rep_; }
  void SetGraphicAttribut() override;
  // Adds the object to the path.
  HRESULT DecodeGraphic(const VYRPickPath& pick, VYRPathElement& path) override;

  // The object's deletion takes its representation out of every bag. A bag gains the child that was created and loses
  // the one that was deleted. Anything else rebuilds this one representation. False when there is none.
  bool ModifyRep(const VYRNotification& notification) override;
  // A child keeps its own representation up to date, so only one that announces itself is of interest.
  void OnChildEvent(const VYRNotification& notification) override;
  // The objects whose bags show this one drop theirs too; they gather their children again when next asked.
  void DropRep() override;

  HRESULT ChangeComponentState(int from, int to) override;

  // Drops every representation cached for an object of the document, and the bags above them, in the order of their
  // objects. It costs what is cached, not the size of the document.
  static void DropRepsOfDocument(const VYRBaseUnknown& document);

 protected:
  // Builds the current representation again, if there is one, and swaps it in its parents.
  void RebuildRep();

 private:
  friend class VYRDftVisuToolbox;

  void BuildAndCache();
  bool IsGone() const;
  // Enters the object in its document's index of cached representations, or takes it out, as rep_ now says.
  void Index();
  void Unindex();

  std::shared_ptr<VYR2DRep> rep_;
  bool building_ = false;
  // Whether the object is in the index, and under which serials of its document and of itself: the destructor reads
  // nothing of the object.
  bool indexed_ = false;
  std::uint64_t indexedIn_ = 0;
  std::uint64_t indexedAs_ = 0;
};

// Gives a representation the visual properties that are set on an object.
void ApplyStoredVisProperties(const VYRBaseUnknown_var& object, VYRRep& rep);
