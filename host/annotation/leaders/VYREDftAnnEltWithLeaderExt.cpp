/*
 * Passes each public call to the element's own VYRIDrwEltWithLeader and turns null results and
 * silent refusals into an HRESULT. Anchor points are gathered anew for each question, then counted
 * or picked by an index from 1.
 */
#include "host/annotation/leaders/VYREDftAnnEltWithLeaderExt.h"

HRESULT VYREDftAnnEltWithLeaderExt::GetNbLeader(int& count) {
  count = Element()->GetLeaderCount();
  return S_OK;
}

HRESULT VYREDftAnnEltWithLeaderExt::GetLeader(int index, VYRIDrwLeader_var& leader) {
  leader = Element()->GetLeader(index);
  return leader ? S_OK : E_INVALIDARG;
}

HRESULT VYREDftAnnEltWithLeaderExt::AddLeader(const VYRIDrwLeader_var& leader) {
  if (!leader) return E_INVALIDARG;
  Element()->AddLeader(leader);
  // The element does not say whether it took the leader, so its owner is compared. A leader that
  // belongs to another element gives E_FAIL; one that is already here gives S_OK.
  return IsEqual(leader->GetOwner().GetImpl()) ? S_OK : E_FAIL;
}

// By leader, since a ditto cannot remove by index.
HRESULT VYREDftAnnEltWithLeaderExt::RemoveLeader(int index) {
  VYRIDrwLeader_var leader;
  VYR_RETURN_IF_FAILED(GetLeader(index, leader));
  Element()->RemoveLeader(leader);
  return S_OK;
}

HRESULT VYREDftAnnEltWithLeaderExt::GetNbAnchorPoints(int& count) {
  std::vector<VYRMathPoint2D> points;
  const HRESULT status = GetAnchorPoints(points);
  count = static_cast<int>(points.size());
  return status;
}

HRESULT VYREDftAnnEltWithLeaderExt::GetAnchorPoints(std::vector<VYRMathPoint2D>& points) {
  VYRRawCollint flags;
  Element()->GetAnchorPoints(points, flags);
  return S_OK;
}

HRESULT VYREDftAnnEltWithLeaderExt::GetAnchorPoint(int index, VYRMathPoint2D& point) {
  std::vector<VYRMathPoint2D> points;
  VYR_RETURN_IF_FAILED(GetAnchorPoints(points));
  // A bad index leaves the output point as it was.
  if (index < 1 || index > static_cast<int>(points.size())) return E_INVALIDARG;
  point = points[index - 1];
  return S_OK;
}
