#pragma once
// Puts a window's texts into the active language: every widget and action with an
// objectName takes its caption and its hint from the window's translation table (rows the
// table lacks keep their text). Captions are label and button texts, group box titles,
// action texts, menu titles, tab texts ("<tab widget>.<index>"), the prompts of text fields
// ("<field>.placeholder") and the window title (under the window's class name); hints are tool
// tips. Then every widget of the window takes the name a screen reader reads in that language
// (spoken_names.h).

#include <QWidget>

#include "ui/translation_table.h"

namespace wattora {

void ApplyLanguage(QWidget* window, TextTable table);

// Qt's own texts (key names in menus, the standard print and preview dialogs) in the language of
// the index (0 English, 1 German), from Qt's translations when they are installed.
void ApplyToolkitLanguage(int languageIndex);

// Runs ApplyLanguage each time the window is shown.
void ApplyLanguageWhenShown(QWidget* window, TextTable table);

}  // namespace wattora
