/*
 * Sums each cost group's items and writes the sum through that group's member pointer, stopping at
 * the first non-finite total.
 */
#include <cmath>

#include "energy/costs.h"

namespace wattora {

int ComputeCostTotals(const CostInputs& inputs, CostValues& costs) {
  for (int g = 0; g < kCostGroups; ++g) {
    double total = 0;
    for (int item = 0; item < kCostItemsInGroup[g]; ++item) total += inputs.Items[g][item];
    if (!std::isfinite(total)) return g;
    costs.*kCostGroupTotals[g] = total;
  }
  return kCostGroups;
}

}  // namespace wattora
