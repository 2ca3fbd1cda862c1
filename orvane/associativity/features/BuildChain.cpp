#include "orvane/associativity/features/BuildChain.h"

#include <unordered_set>

#include "host/system/VYRScope.h"

namespace {

constexpr int kDeepestNesting = 200;

struct Chain {
  int depth = 0;
  VYRListValVYRISpecObject_var postponed;
  // A feature waits only once, so that a long ring ends.
  std::unordered_set<VYRISpecObject_var> everPostponed;
};

Chain* running = nullptr;

void BuildOrPostpone(Chain& chain, const VYRISpecObject_var& feature) {
  if (chain.depth < kDeepestNesting) {
    const VYRScopedValue nested(chain.depth, chain.depth + 1);
    feature->Build();
  } else if (chain.everPostponed.insert(feature).second) {
    chain.postponed.Append(feature);
  }
}

}  // namespace

void BuildChainLink(const VYRISpecObject_var& feature) {
  if (running != nullptr) return BuildOrPostpone(*running, feature);

  Chain chain;
  const VYRScopedValue outermost(running, &chain);
  BuildOrPostpone(chain, feature);
  for (int position = 1; position <= chain.postponed.Size(); ++position) {
    const VYRISpecObject_var next = chain.postponed[position];
    if (!next->IsNull()) BuildOrPostpone(chain, next);
  }
}
