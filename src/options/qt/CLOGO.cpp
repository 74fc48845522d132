/*
 * The Qt face of the logo dialog: it loads pictures into picture_ and hands each PictureStatus to
 * the LogoChoice functions. ShowChoice then mirrors the resulting choice in the picture and the Ok
 * button.
 */
#include "options/qt/CLOGO.h"

#include "ui/qt/apply_language.h"
#include "options/qt/logo_picture.h"
#include "ui/dialog_captions.h"
#include "ui_CLOGO.h"

namespace wattora {

TCLG::TCLG(UserInterface& ui, const QString& path, QWidget* parent)
    : QDialog(parent), ui_(ui), form_(std::make_unique<Ui::TCLG>()) {
  form_->setupUi(this);
  ApplyLanguageWhenShown(this, TextTable::Logo);
  const PictureStatus status = LoadPicture(path, picture_);
  choice_ = BeginLogoChoice(ui_, path.toStdString(), status);
  connect(form_->SelectFileButton, &QPushButton::clicked, this, &TCLG::SelectFile);
  // ShowChoice also disables Ok until a picture is chosen; this check keeps accept from running
  // otherwise.
  connect(form_->OkButton, &QPushButton::clicked, this, [this] {
    if (choice_.PictureChosen) accept();
  });
  connect(form_->CancelButton, &QPushButton::clicked, this, &TCLG::reject);
  ShowChoice();
}

TCLG::~TCLG() = default;

QString TCLG::Path() const { return QString::fromStdString(choice_.CurrentPath); }

// Overriding reject makes Escape and the window's close button restore the opening path, as Cancel
// does.
void TCLG::reject() {
  CancelLogoChoice(choice_);
  QDialog::reject();
}

void TCLG::SelectFile() {
  FileDialogRequest request;
  request.title = DialogCaption("Open");
  request.filter = LogoFileFilterForQt().toStdString();
  request.initialName = choice_.CurrentPath;
  const std::optional<std::string> chosen = ui_.ChooseFileToOpen(request);
  if (!chosen) return;
  QPixmap picture;
  const PictureStatus status = LoadPicture(QString::fromStdString(*chosen), picture);
  // picture_ changes only on Loaded, so a failed pick keeps the former picture shown.
  if (status == PictureStatus::Loaded) picture_ = picture;
  PickLogoFile(ui_, choice_, *chosen, status);
  ShowChoice();
}

void TCLG::ShowChoice() {
  form_->LogoImage->setPixmap(choice_.PictureShown ? picture_ : QPixmap());
  form_->LogoImage->setVisible(choice_.PictureShown);
  form_->OkButton->setEnabled(choice_.PictureChosen);
}

}  // namespace wattora
