/*
 * Runs the program setup dialog over a SetupDialogContext: ShowChoices fills the widgets from
 * SetupChoicesToShow, ReadChoices gathers them back, and SaveAndExit stores them with
 * SaveSetupChoices. Radio buttons and economics fields are found by object name, so the form's
 * names must match ChoiceName and kEconomicsEditNames. While the dialog is open, enabling follows
 * the currency choice, the logo field drives a preview and report blocks are cut to length. The
 * event filter turns preview clicks into the logo dialog and drops keys that an economics field
 * refuses.
 */
#include "options/qt/MULT.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/qt/apply_language.h"
#include "options/qt/CLOGO.h"
#include "options/economics_entry.h"
#include "options/qt/logo_picture.h"
#include "options/settings_trouble.h"
#include "analysis/utf8.h"
#include "ui_MULT.h"

namespace wattora {
namespace {

// The economics fields of the last page, in the order of kEconomicsKeys.
constexpr const char* kEconomicsEditNames[] = {"SETECOYEARS", "SETECODISCOUNT", "SETECOESCALATION", "SETECOCO2"};
// Index i of the names pairs with kEconomicsKeys[i]; a key without a field stops the build.
static_assert(std::size(kEconomicsEditNames) == std::size(kEconomicsKeys));

}  // namespace

TMULTIP::TMULTIP(const SetupDialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context), form_(std::make_unique<Ui::TMULTIP>()) {
  form_->setupUi(this);
  ApplyLanguageWhenShown(this, TextTable::Setup);
  // The preview keeps its place while hidden, so that typing a path does not move the page.
  QSizePolicy previewPolicy = form_->LogoPreview->sizePolicy();
  previewPolicy.setRetainSizeWhenHidden(true);
  form_->LogoPreview->setSizePolicy(previewPolicy);
  // Clicks on the preview reach eventFilter, which opens the logo dialog.
  form_->LogoPreview->installEventFilter(this);
  form_->LogoPreview->setCursor(Qt::PointingHandCursor);

  // The widgets are filled before any signal is connected, so setting them runs no slot;
  // ApplyEnabling is called once by hand instead.
  ShowChoices(SetupChoicesToShow(context_.options, context_.units, context_.store));
  ApplyEnabling();
  form_->SetupPages->setCurrentIndex(static_cast<int>(context_.page));

  for (int index = 0; index < ChoiceCount(ChoiceGroup::Currency); ++index) {
    connect(ChoiceButton(ChoiceGroup::Currency, index), &QRadioButton::toggled, this, &TMULTIP::ApplyEnabling);
  }
  // textEdited fires only on typing, not on setText, so the places that set the field refresh its
  // tooltip and preview themselves.
  connect(form_->LOGOFILEN, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_->LOGOFILEN->setToolTip(text);
    ShowLogoPreview(text);
  });
  connect(form_->VIEWLOGO, &QPushButton::clicked, this, &TMULTIP::OpenLogoDialog);
  for (QPlainTextEdit* block : {form_->CompanyInfo, form_->PRBY}) {
    connect(block, &QPlainTextEdit::textChanged, this, [this, block] { LimitBlockLength(block); });
  }
  connect(form_->NextPageButton, &QPushButton::clicked, this, [this] {
    form_->SetupPages->setCurrentIndex(NextSetupPage(form_->SetupPages->currentIndex()));
  });
  connect(form_->PreviousPageButton, &QPushButton::clicked, this, [this] {
    form_->SetupPages->setCurrentIndex(PreviousSetupPage(form_->SetupPages->currentIndex()));
  });
  connect(form_->HelpButton, &QPushButton::clicked, this, [this] {
    if (context_.help) context_.help(kSetupHelpTopic);
  });
  for (std::size_t i = 0; i < std::size(kEconomicsKeys); ++i) {
    // The filter checks each typed key, and editingFinished rewrites the field's text as it will
    // be kept.
    EconomicsEdit(i)->installEventFilter(this);
    connect(EconomicsEdit(i), &QLineEdit::editingFinished, this, [this, i] { LeaveEconomicsField(i); });
  }
  connect(form_->SaveAndExitButton, &QPushButton::clicked, this, &TMULTIP::SaveAndExit);
  connect(form_->CancelButton, &QPushButton::clicked, this, &TMULTIP::reject);
}

TMULTIP::~TMULTIP() = default;

// The form must hold a radio button under each name that ChoiceName gives for indexes below
// ChoiceCount.
QRadioButton* TMULTIP::ChoiceButton(ChoiceGroup group, int index) const {
  return findChild<QRadioButton*>(QString::fromStdString(ChoiceName(group, index)));
}

// The index of the first checked button, or kNoChoice when none is checked.
int TMULTIP::SelectedChoice(ChoiceGroup group) const {
  for (int index = 0; index < ChoiceCount(group); ++index) {
    if (ChoiceButton(group, index)->isChecked()) return index;
  }
  return kNoChoice;
}

void TMULTIP::ShowChoices(const SetupChoices& choices) {
  form_->L8->setChecked(choices.ShowIntroduction);
  form_->L9->setChecked(choices.ShowSetupOverview);
  form_->RE1->setChecked(choices.ShowReportThumbnails);
  form_->LanguageCombo->setCurrentIndex(choices.LanguageIndex);
  for (ChoiceGroup group : kChoiceGroups) {
    const int selected = choices.Choice(group);
    // A group with kNoChoice keeps what the form has checked.
    if (selected != kNoChoice) ChoiceButton(group, selected)->setChecked(true);
  }
  form_->CURRCUSTOM->setText(QString::fromStdString(choices.CustomCurrency));
  const QString logo = QString::fromStdString(choices.LogoFileName);
  form_->LOGOFILEN->setText(logo);
  form_->LOGOFILEN->setToolTip(logo);
  ShowLogoPreview(logo);
  form_->CompanyInfo->setPlainText(QString::fromStdString(choices.CompanyInfo));
  form_->PRBY->setPlainText(QString::fromStdString(choices.PreparedBy));
  for (std::size_t i = 0; i < choices.EconomicsTexts.size(); ++i) {
    EconomicsEdit(i)->setText(QString::fromStdString(choices.EconomicsTexts[i]));
  }
}

SetupChoices TMULTIP::ReadChoices() const {
  SetupChoices choices;
  choices.ShowIntroduction = form_->L8->isChecked();
  choices.ShowSetupOverview = form_->L9->isChecked();
  choices.ShowReportThumbnails = form_->RE1->isChecked();
  choices.LanguageIndex = form_->LanguageCombo->currentIndex();
  for (ChoiceGroup group : kChoiceGroups) choices.Choice(group) = SelectedChoice(group);
  choices.CustomCurrency = form_->CURRCUSTOM->text().toStdString();
  choices.LogoFileName = form_->LOGOFILEN->text().toStdString();
  choices.CompanyInfo = form_->CompanyInfo->toPlainText().toStdString();
  choices.PreparedBy = form_->PRBY->toPlainText().toStdString();
  for (std::size_t i = 0; i < choices.EconomicsTexts.size(); ++i) {
    // Taken as the fields show them; LeaveEconomicsField rewrites a field's text each time it is
    // left.
    choices.EconomicsTexts[i] = EconomicsEdit(i)->text().toStdString();
  }
  return choices;
}

void TMULTIP::ApplyEnabling() {
  // The language and every unit choice share one flag; the custom currency field has its own,
  // which depends on the currency selected.
  const SetupEnabling enabling =
      SetupEnablingFor(context_.analysisActive, SelectedChoice(ChoiceGroup::Currency));
  form_->LanguageCombo->setEnabled(enabling.UnitChoices);
  for (ChoiceGroup group : kChoiceGroups) {
    for (int index = 0; index < ChoiceCount(group); ++index) {
      ChoiceButton(group, index)->setEnabled(enabling.UnitChoices);
    }
  }
  form_->CURRCUSTOM->setEnabled(enabling.CustomCurrency);
}

void TMULTIP::ShowLogoPreview(const QString& path) {
  QPixmap picture;
  const bool loaded = LoadPicture(path, picture) == PictureStatus::Loaded;
  // An empty picture is set when loading fails, so an older logo never lingers behind a hidden
  // preview.
  form_->LogoPreview->setPixmap(picture);
  form_->LogoPreview->setVisible(loaded);
}

void TMULTIP::OpenLogoDialog() {
  // The dialog starts from the field's text, not from the saved option; the field changes only
  // when the dialog is accepted.
  TCLG dialog(context_.ui, form_->LOGOFILEN->text(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString path = dialog.Path();
  form_->LOGOFILEN->setText(path);
  form_->LOGOFILEN->setToolTip(path);
  ShowLogoPreview(path);
}

void TMULTIP::SaveAndExit() {
  SaveSetupChoices(context_.store, ReadChoices(), context_.options, context_.units);
  // The choices are in effect either way; a store that could not keep them is named.
  TellFailedSettingsWrite(context_.ui, context_.store);
  accept();
}

void TMULTIP::LimitBlockLength(QPlainTextEdit* block) {
  const std::string text = block->toPlainText().toStdString();
  if (Utf8Length(text) <= kReportBlockMaxLength) return;
  // setPlainText would emit textChanged and re-enter this method; the blocker stops that.
  const QSignalBlocker blocker(block);
  block->setPlainText(QString::fromStdString(std::string(CutReportBlock(text))));
  // Puts the cursor at the end, so typing goes on after the cut text.
  block->moveCursor(QTextCursor::End);
}

QLineEdit* TMULTIP::EconomicsEdit(std::size_t index) const {
  return findChild<QLineEdit*>(QString::fromLatin1(kEconomicsEditNames[index]));
}

// The field shows its value as it will be kept: clamped to the limits with a beep.
void TMULTIP::LeaveEconomicsField(std::size_t index) {
  QLineEdit* edit = EconomicsEdit(index);
  // A copy of the defaults: leaving a field only rewrites its text and changes no option.
  EconomicsSettings settings = context_.options.EconomicsDefaults;
  const EconomicsEntry entry = EnterEconomicsText(context_.units, kEconomicsKeys[index], edit->text().toStdString(), settings);
  if (entry.Outside) context_.ui.Beep();
  edit->setText(QString::fromStdString(entry.Text));
}

bool TMULTIP::eventFilter(QObject* watched, QEvent* event) {
  // Consumed, so the label does nothing else with the release.
  if (watched == form_->LogoPreview && event->type() == QEvent::MouseButtonRelease) {
    OpenLogoDialog();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    for (std::size_t i = 0; i < std::size(kEconomicsKeys); ++i) {
      // Only single printable characters are checked; editing keys such as Backspace and the
      // arrows pass untouched.
      if (watched != EconomicsEdit(i) || typed.size() != 1 || !typed[0].isPrint()) continue;
      // Returning true swallows a key the field refuses.
      if (!FilterEconomicsKey(context_.units, kEconomicsKeys[i], typed.toStdString())) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// True only when Save and Exit accepted the dialog; Cancel or closing the window gives false.
bool RunProgramSetup(const SetupDialogContext& context, QWidget* parent) {
  TMULTIP dialog(context, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace wattora
