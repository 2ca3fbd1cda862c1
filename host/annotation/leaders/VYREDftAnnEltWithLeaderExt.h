/*
 * Declares an adapter without data: each method reaches the element anew through Element(), so
 * there is no copy to keep in step. Indexes count from 1, and a bad one gives E_INVALIDARG.
 */
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"

// Shows the leaders of an element that answers VYRIDrwEltWithLeader through the public interface.
class VYREDftAnnEltWithLeaderExt : public VYRIDftElementWithLeader {
 public:
  HRESULT GetNbLeader(int& count) override;
  HRESULT GetLeader(int index, VYRIDrwLeader_var& leader) override;
  HRESULT AddLeader(const VYRIDrwLeader_var& leader) override;
  HRESULT RemoveLeader(int index) override;
  HRESULT GetNbAnchorPoints(int& count) override;
  HRESULT GetAnchorPoints(std::vector<VYRMathPoint2D>& points) override;
  HRESULT GetAnchorPoint(int index, VYRMathPoint2D& point) override;

 private:
  VYRIDrwEltWithLeader_var Element() const { return this; }
};
