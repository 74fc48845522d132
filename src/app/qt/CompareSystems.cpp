#include "app/qt/CompareSystems.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidgetItem>
#include <algorithm>
#include <string>

#include "app/qt/apply_language.h"
#include "app/qt/report_charts.h"
#include "ui/translation_table.h"
#include "ui_CompareSystems.h"

namespace wattora {
namespace {

constexpr std::string_view kHelpTopic = "Compare_Systems";
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CompareSystems::CompareSystems(MainWindow& state, QWidget* parent)
    : QDialog(parent), state_(state), form_(std::make_unique<Ui::CompareSystems>()) {
  form_->setupUi(this);
  for (const EconomicsField& field : kEconomicsFields) {
    auto* edit = findChild<QLineEdit*>(Q(field.Name));
    if (edit == nullptr) continue;
    fields_.emplace_back(field, edit);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, [this, field, edit] { Leave(field, edit); });
  }
  form_->ComparisonChart->installEventFilter(this);
  form_->ComparisonTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  form_->ComparisonTable->verticalHeader()->hide();
  connect(form_->CLOSECOMPARE, &QPushButton::clicked, this, &QDialog::accept);
  connect(form_->HELPCOMPARE, &QPushButton::clicked, this, [this] { state_.ui.ShowHelpTopic(kHelpTopic); });
  connect(form_->PRINTCOMPARE, &QPushButton::clicked, this, [this] { Print(); });
  ApplyLanguageWhenShown(this, TextTable::MainWindow);
  Refresh();
}

CompareSystems::~CompareSystems() {
  // A field that loses the focus while the window goes away must not refresh what is already
  // gone.
  for (const auto& entry : fields_) entry.second->disconnect(this);
}

void CompareSystems::Refresh() {
  for (const auto& [field, edit] : fields_) edit->setText(Q(EconomicsFieldText(state_, field.Key)));
  rows_ = ComparisonRows(state_, CompareAllSystems(state_));
  QTableWidget& table = *form_->ComparisonTable;
  table.setColumnCount(static_cast<int>(kComparisonColumns));
  QStringList headers;
  for (const std::string& caption : ComparisonHeaders()) headers << QString::fromStdString(caption);
  table.setHorizontalHeaderLabels(headers);
  table.setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    for (std::size_t c = 0; c < rows_[r].Cells.size(); ++c) {
      auto* item = new QTableWidgetItem(Q(rows_[r].Cells[c]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (rows_[r].Selected || rows_[r].Drive) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      table.setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  form_->ComparisonChart->update();
}

bool CompareSystems::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_->ComparisonChart && event->type() == QEvent::Paint) {
    QPainter painter(form_->ComparisonChart);
    PaintChart(painter, form_->ComparisonChart->rect());
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    for (const auto& [field, edit] : fields_) {
      if (watched != edit || text.size() != 1 || !text[0].isPrint()) continue;
      if (!FilterEconomicsKey(state_.units, field.Key, text.toStdString())) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CompareSystems::Leave(const EconomicsField& field, QLineEdit* edit) {
  edit->setText(Q(LeaveEconomicsField(state_, field.Key, edit->text().toStdString())));
  Refresh();
}

void CompareSystems::PaintChart(QPainter& painter, const QRect& area) const {
  PaintSystemsComparisonChart(rows_, painter, area, false);
}

// The table and the chart as the window shows them, on one page.
void CompareSystems::Print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  QWidget& content = *form_->ComparisonContent;
  const double scale = std::min(page.width() / double(content.width()), page.height() / double(content.height()));
  painter.scale(scale, scale);
  content.render(&painter);
}

}  // namespace wattora
