#pragma once
// The main-window components of the energy subsystem.

#include <span>

#include "ui/form.h"
#include "ui/messages.h"

namespace wattora {

void AddEnergyComponents(Form& form);

}  // namespace wattora
