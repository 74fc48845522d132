#pragma once
// Puts the fixed captions and hints of a form into the active language. The form is built before
// the options are read, so its labels, choices, buttons and menu items start with the English
// texts of the window's table; a caption or hint that still shows its own row's text (English or
// German) takes the text of the active language, and so do the entries of a combo box (rows
// "<combo>.<index>").
// Captions set from other data (units, figures, other rows' words) stay.

#include "ui/form.h"
#include "ui/translation_table.h"

namespace wattora {

void TranslateFormCaptions(Form& form, TextTable table);

}  // namespace wattora
