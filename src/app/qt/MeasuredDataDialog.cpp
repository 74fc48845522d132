/*
 * Lets the user pick a measured-data file, a column and whether the values are flows, showing a
 * preview for each choice. Every change goes into choices_ and then Refresh, which asks
 * request_.preview for a new preview and copies it into the combo, captions, figures and chart. OK
 * is enabled only while that preview is valid, and Run returns the choices only when the dialog
 * was accepted with a valid preview. Browsing and help go through the functions passed in.
 */
#include "app/qt/MeasuredDataDialog.h"

#include <QSignalBlocker>
#include <QStringList>
#include <utility>

#include "app/qt/help_shortcut.h"
#include "ui/qt/apply_language.h"
#include "ui/qt/spoken_names.h"
#include "charts/qt/chart_view.h"
#include "ui_MeasuredDataDialog.h"

namespace wattora {
namespace {

// Converts a UTF-8 view with its explicit length, so the text need not end in a null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

MeasuredDataDialog::MeasuredDataDialog(MeasuredDataDialogRequest request,
                                       std::function<std::optional<std::string>(const FileDialogRequest&)> browse,
                                       std::function<void(std::string_view)> help, QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::MeasuredDataDialog>()),
      request_(std::move(request)),
      browse_(std::move(browse)),
      help_(std::move(help)) {
  form_->setupUi(this);
  // The view is created as a child of the chart frame and placed in the frame's layout.
  chart_ = new ChartView(form_->DutyPreviewChart);
  // The frame carries the chart's name; the view inside it is named after it.
  chart_->setObjectName(QStringLiteral("DutyPreviewChartView"));
  chart_->setAccessibleDescription(chart_->objectName());
  form_->DutyPreviewChart->layout()->addWidget(chart_);
  ApplyLanguage(this, TextTable::MeasuredData);
  // editingFinished fires on Return or on leaving the field; ChooseFile ignores an unchanged path.
  connect(form_->FileField, &QLineEdit::editingFinished, this, [this] { ChooseFile(form_->FileField->text()); });
  connect(form_->BrowseButton, &QPushButton::clicked, this, &MeasuredDataDialog::Browse);
  connect(form_->ColumnCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1, as when the combo is emptied, is taken as column 0.
    choices_.column = index < 0 ? 0 : index;
    Refresh();
  });
  connect(form_->FlowChoice, &QRadioButton::toggled, this, [this](bool flows) {
    choices_.valuesAreFlows = flows;
    Refresh();
  });
  // The operating-time choice is only stored; it does not change the preview.
  connect(form_->OperatingTimeCheck, &QCheckBox::toggled, this,
          [this](bool checked) { choices_.setOperatingTime = checked; });
  connect(form_->OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(form_->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto showHelp = [this] {
    if (help_) help_(request_.helpTopic);
  };
  ConnectHelp(*this, *form_->HelpButton, showHelp);
  // A first refresh with empty choices, so the widgets show core's preview before any file is
  // chosen.
  Refresh();
}

MeasuredDataDialog::~MeasuredDataDialog() = default;

std::optional<MeasuredDataChoices> MeasuredDataDialog::Run() {
  // Even when the dialog is accepted, an invalid preview gives no choices.
  if (exec() != QDialog::Accepted || !preview_->valid) return std::nullopt;
  return choices_;
}

void MeasuredDataDialog::ChooseFile(const QString& path) {
  // An unchanged path does nothing, so a repeated editingFinished keeps the chosen column.
  if (path.toStdString() == choices_.path) return;
  {
    // The field's signals are blocked while code sets its text.
    const QSignalBlocker blocker(form_->FileField);
    if (form_->FileField->text() != path) form_->FileField->setText(path);
  }
  choices_.path = path.toStdString();
  choices_.column = 0;
  Refresh();
}

void MeasuredDataDialog::Browse() {
  if (!browse_) return;
  // A cancelled browse returns nothing and leaves the choices as they are.
  if (const std::optional<std::string> chosen = browse_(request_.browse)) ChooseFile(Q(*chosen));
}

void MeasuredDataDialog::Refresh() {
  // The new preview is built and given to the chart while the old one still lives, so the two have
  // different addresses.
  auto next = std::make_unique<MeasuredDataPreview>();
  if (request_.preview) *next = request_.preview(choices_);
  chart_->Sync(next->chart);
  preview_ = std::move(next);
  const MeasuredDataPreview& preview = *preview_;
  {
    const QSignalBlocker blocker(form_->ColumnCombo);
    QStringList entries;
    for (const std::string& entry : preview.columns) entries << Q(entry);
    QStringList shown;
    for (int i = 0; i < form_->ColumnCombo->count(); ++i) shown << form_->ColumnCombo->itemText(i);
    // The combo is refilled only when the column list changed, so refreshes for the same file keep
    // it intact.
    if (shown != entries) {
      form_->ColumnCombo->clear();
      form_->ColumnCombo->addItems(entries);
    }
    // A column number beyond the list shows the first entry; signals are blocked, so
    // choices_.column is not changed here.
    form_->ColumnCombo->setCurrentIndex(choices_.column < form_->ColumnCombo->count() ? choices_.column : 0);
  }
  form_->FlowChoice->setText(Q(preview.flowCaption));
  QStringList figures;
  for (const std::string& line : preview.figures) figures << Q(line);
  form_->FiguresText->setText(figures.join(QLatin1Char('\n')));
  // The operating-time controls are enabled only for a timed file; the check's state is kept
  // either way.
  form_->OperatingTimeCheck->setEnabled(preview.timed);
  form_->OperatingTimeText->setText(Q(preview.operatingTime));
  form_->OperatingTimeText->setEnabled(preview.timed);
  form_->OkButton->setEnabled(preview.valid);
  // The spoken names are refreshed after the captions change.
  SpokenNames::Of(*this, TextTable::MeasuredData).Refresh();
}

}  // namespace wattora
