/*
 * Forwards the dimension and text calls of a view to the dress-up that GetDressUp returns, which
 * the derived class supplies. The dress-up is asked for at each call, so replacing it takes effect
 * at once. Without one, additions and removals do nothing and report nothing.
 */
#pragma once

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"

// What views and 2D components have in common: the shortcuts to their dress-up.
class VYRViewAdapter : public VYRIView {
 public:
  using Features = VYRListValVYRISpecObject_var;

  void AddDimension(const VYRISpecObject_var& dimension) override {
    if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->AddDimension(dimension);
  }

  void RemoveDimension(const VYRISpecObject_var& dimension) override {
    if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->RemoveDimension(dimension);
  }

  void GetDimensions(Features& dimensions) override {
    // Without a dress-up the caller's list is left as it was, so pass an empty one to tell that
    // nothing was found.
    if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->GetDimensions(dimensions);
  }

  void SortDimensionsByType(Features& first, Features& second, Features& third, Features& fourth) override {
    if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->SortDimensionsByType(first, second, third, fourth);
  }

  void AddText(const VYRISpecObject_var& text) override {
    if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->AddText(text);
  }

  void RemoveText(const VYRISpecObject_var& text) override {
    if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->RemoveText(text);
  }

  Features GetTexts() override {
    const VYRIDrwDressUp_var dressUp = GetDressUp();
    // Unlike the dimension queries, this returns a fresh list, which is empty without a dress-up.
    return dressUp ? dressUp->GetTexts() : Features();
  }
};
