/*
 * Gathers the input analyses and the summary file for a portfolio summary. inputs_ holds the input
 * paths, and the input list shows them row for row; adding rebuilds the list from inputs_, and
 * removing erases the same rows from both. Choices combines inputs_ with the output field's text,
 * passed through request_.outputPath when one is given. Refresh enables OK when
 * PortfolioChoicesComplete accepts the choices, and Run checks them again after the dialog closes.
 */
#include "app/qt/PortfolioDialog.h"

#include <algorithm>
#include <utility>

#include "app/portfolio_summary.h"
#include "ui/qt/apply_language.h"
#include "app/qt/help_shortcut.h"
#include "ui_PortfolioDialog.h"

namespace wattora {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PortfolioDialog::PortfolioDialog(PortfolioDialogRequest request, Services services, QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::PortfolioDialog>()),
      request_(std::move(request)),
      services_(std::move(services)) {
  form_->setupUi(this);
  ApplyLanguage(this, TextTable::Portfolio);
  connect(form_->AddFilesButton, &QPushButton::clicked, this, [this] {
    // The chosen files are added together; a cancelled dialog's empty list adds nothing.
    if (services_.chooseFiles) AddInputs(services_.chooseFiles(request_.files));
  });
  connect(form_->AddFolderButton, &QPushButton::clicked, this, [this] {
    if (!services_.chooseFolder) return;
    // A chosen folder is added as one input.
    if (const std::optional<std::string> folder = services_.chooseFolder(request_.folder)) AddInputs({*folder});
  });
  connect(form_->RemoveButton, &QPushButton::clicked, this, &PortfolioDialog::RemoveSelected);
  // A change in the selection or in the output text updates the buttons.
  connect(form_->InputList, &QListWidget::itemSelectionChanged, this, &PortfolioDialog::Refresh);
  connect(form_->OutputBrowseButton, &QPushButton::clicked, this, &PortfolioDialog::BrowseOutput);
  connect(form_->OutputField, &QLineEdit::textChanged, this, &PortfolioDialog::Refresh);
  connect(form_->OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(form_->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto showHelp = [this] {
    if (services_.help) services_.help(request_.helpTopic);
  };
  ConnectHelp(*this, *form_->HelpButton, showHelp);
  Refresh();
}

PortfolioDialog::~PortfolioDialog() = default;

std::optional<PortfolioChoices> PortfolioDialog::Run() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  PortfolioChoices choices = Choices();
  // Checked again, since closing with OK does not by itself prove the choices complete.
  if (!PortfolioChoicesComplete(choices)) return std::nullopt;
  return choices;
}

PortfolioChoices PortfolioDialog::Choices() const {
  PortfolioChoices choices;
  choices.inputs = inputs_;
  const std::string typed = form_->OutputField->text().toStdString();
  // The typed name goes through request_.outputPath when set, so the path used is that function's
  // result.
  choices.output = request_.outputPath ? request_.outputPath(typed) : typed;
  return choices;
}

void PortfolioDialog::AddInputs(const std::vector<std::string>& paths) {
  // AddPortfolioInputs decides what inputs_ holds, so the list is rebuilt from it to keep rows and
  // entries in step.
  AddPortfolioInputs(inputs_, paths);
  form_->InputList->clear();
  for (const std::string& path : inputs_) form_->InputList->addItem(Q(path));
  Refresh();
}

void PortfolioDialog::RemoveSelected() {
  std::vector<int> rows;
  for (const QListWidgetItem* item : form_->InputList->selectedItems()) rows.push_back(form_->InputList->row(item));
  // Rows are erased from the highest down, so each erase leaves the rows still to be erased in
  // place: rows 1 and 3 are erased as 3, then 1.
  std::sort(rows.rbegin(), rows.rend());
  for (const int row : rows) {
    inputs_.erase(inputs_.begin() + row);
    // takeItem only detaches the item, so it is deleted here.
    delete form_->InputList->takeItem(row);
  }
  Refresh();
}

void PortfolioDialog::BrowseOutput() {
  if (!services_.chooseOutput) return;
  FileDialogRequest request = request_.output;
  // The field's current text, when there is one, becomes the dialog's initial name.
  if (!form_->OutputField->text().isEmpty()) request.initialName = form_->OutputField->text().toStdString();
  if (const std::optional<std::string> chosen = services_.chooseOutput(request)) {
    // setText emits textChanged, which calls Refresh.
    form_->OutputField->setText(Q(request_.outputPath ? request_.outputPath(*chosen) : *chosen));
  }
}

void PortfolioDialog::Refresh() {
  form_->RemoveButton->setEnabled(!form_->InputList->selectedItems().isEmpty());
  form_->OkButton->setEnabled(PortfolioChoicesComplete(Choices()));
  // OK is the default button only while enabled, so Return does nothing while the choices are
  // incomplete.
  form_->OkButton->setDefault(form_->OkButton->isEnabled());
}

}  // namespace wattora
