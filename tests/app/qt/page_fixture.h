#pragma once
// What the step page tests share: a QApplication for the suite, the core state of a main
// window with an example analysis opened, and a small copy of the form into a page's widgets
// (the real binder is the main window's).

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "options/memory_settings_store.h"
#include "ui/scripted_user_interface.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace wattora {

// The size of the steps screen's tab area that every page has to fit into.
inline constexpr int kPageWidth = 780;
inline constexpr int kPageHeight = 440;

class PagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 private:
  static std::unique_ptr<QApplication> app_;
};

template <typename Param>
class PagesTestWithParam : public PagesTest, public ::testing::WithParamInterface<Param> {};

struct CoreWindow {
  ScriptedUserInterface ui;
  MainWindow state{ui};
  MemorySettingsStore store;
};

// A main window's core state right after creation.
std::unique_ptr<CoreWindow> NewCoreWindow();
// The path of a file of examples/.
std::string ExampleFile(std::string_view fileName);
// The same with an example analysis of examples/ opened and its savings shown.
std::unique_ptr<CoreWindow> OpenExample(std::string_view fileName);

// Writes the texts, captions, check marks and visibility of the form into the widgets of the
// same names, and places R4 where the core wants it.
void CopyFormInto(const MainWindowState& state, QWidget* root);

// The parts of a page that are laid out on their own: the page itself, or for the system
// data page each of its four panels.
std::vector<QWidget*> LayoutUnits(QWidget* page);
// Shows `unit` at the page size, other units of the page hidden, with the parts that the core
// shows only at times (the curve check note, the graph page) shown.
void ShowForLayout(QWidget* page, QWidget* unit);

// The longest message the curve check note can show, in English or German.
QString LongestCheckNote();

}  // namespace wattora
