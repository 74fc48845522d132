#include "app/curve_components.h"

#include <string_view>

namespace wattora {

void AddCurveComponents(Form& form) {
  // The normalized curve points of the last construction, in % (never visible).
  for (std::string_view name : kNormalizedPointLabels)
    form.AddLabel(std::string(name)).SetVisible(false);
}

}  // namespace wattora
