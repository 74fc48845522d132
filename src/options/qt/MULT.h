#pragma once
// The program setup dialog ("Properties"): preferences, report layout, engineering units,
// currency and number notation. It edits the options in memory and, on "&Save and Exit",
// the setup key of the settings store.

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string_view>

#include "analysis/unit_settings.h"
#include "options/program_options.h"
#include "options/settings_store.h"
#include "options/setup_choices.h"
#include "ui/user_interface.h"

class QRadioButton;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class TMULTIP;
}

namespace wattora {

// Opens a help topic ("Program_Setup") in the help file of the current language.
using HelpPort = std::function<void(std::string_view topic)>;

// Everything the dialog edits or talks through; the main window owns all of it.
struct SetupDialogContext {
  ProgramOptions& options;
  UnitSettings& units;
  SettingsStore& store;  // the setup key
  UserInterface& ui;     // messages and the picture file dialog
  HelpPort help;
  bool analysisActive = false;  // units, currency, notation and language stay as they are
  SetupPage page = SetupPage::Preferences;
};

class TMULTIP : public QDialog {
  Q_OBJECT

 public:
  explicit TMULTIP(const SetupDialogContext& context, QWidget* parent = nullptr);
  ~TMULTIP() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRadioButton* ChoiceButton(ChoiceGroup group, int index) const;
  int SelectedChoice(ChoiceGroup group) const;
  void ShowChoices(const SetupChoices& choices);
  SetupChoices ReadChoices() const;
  void ApplyEnabling();
  void ShowLogoPreview(const QString& path);
  void OpenLogoDialog();
  void SaveAndExit();
  void LimitBlockLength(QPlainTextEdit* block);
  QLineEdit* EconomicsEdit(std::size_t index) const;
  void LeaveEconomicsField(std::size_t index);

  SetupDialogContext context_;
  std::unique_ptr<Ui::TMULTIP> form_;
};

// Shows the setup dialog modally: true when the user saved, false when cancelled.
bool RunProgramSetup(const SetupDialogContext& context, QWidget* parent);

}  // namespace wattora
