#pragma once
// An icon that is made only when it is first drawn or measured. Widgets that hold an icon
// they rarely show (the menu bar's overflow button) then cost no image reading at start-up.

#include <QIcon>
#include <functional>

namespace wattora {

QIcon DeferredIcon(std::function<QIcon()> make);

}  // namespace wattora
