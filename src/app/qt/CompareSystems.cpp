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

#include "ui/qt/apply_language.h"
#include "ui/translation_table.h"
#include "ui_CompareSystems.h"

namespace wattora {
namespace {

constexpr std::string_view kHelpTopic = "Compare_Systems";
// The column captions of the table, in the order of the row cells.
constexpr std::string_view kColumnKeys[kComparisonColumns] = {
    "CompareCol0", "CompareCol1", "CompareCol2", "CompareCol3", "CompareCol4",
    "CompareCol5", "CompareCol6", "CompareCol7", "CompareCol8", "CompareCol9"};
constexpr QColor kDriveBar{0, 128, 0};
constexpr QColor kSelectedBar{192, 0, 0};
constexpr QColor kOtherBar{0, 64, 160};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString CaptionOf(std::string_view key) {
  return Q(Translate(TextTable::MainWindow, TextSection::Captions, key).value_or(key));
}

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
  for (std::string_view key : kColumnKeys) headers << CaptionOf(key);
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

// One bar per row, the drive first; the comparison system of step 3 in red.
void CompareSystems::PaintChart(QPainter& painter, const QRect& area) const {
  painter.fillRect(area, Qt::white);
  painter.setPen(Qt::black);
  const QFontMetrics metrics = painter.fontMetrics();
  if (rows_.empty()) return;
  double most = 0;
  for (const ComparisonRow& row : rows_) most = std::max(most, row.AnnualEnergyCost);
  const int captionWidth = area.width() / 3;
  const int top = area.top() + 4;
  const int slot = std::max(1, (area.bottom() - top - 4) / static_cast<int>(rows_.size()));
  const int barSpace = area.width() - captionWidth - 12 - metrics.horizontalAdvance(QStringLiteral("$ 000,000,000"));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const ComparisonRow& row = rows_[i];
    const int y = top + static_cast<int>(i) * slot;
    const QRect caption(area.left() + 4, y, captionWidth - 8, slot);
    painter.setPen(Qt::black);
    painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, Q(row.Cells[0]));
    const double share = most > 0 && row.AnnualEnergyCost > 0 ? row.AnnualEnergyCost / most : 0;
    const int width = static_cast<int>(share * std::max(0, barSpace));
    const QRect bar(area.left() + captionWidth, y + slot / 5, width, slot * 3 / 5);
    painter.fillRect(bar, row.Drive ? kDriveBar : row.Selected ? kSelectedBar : kOtherBar);
    painter.drawText(QRect(bar.right() + 6, y, area.right() - bar.right() - 6, slot),
                     Qt::AlignLeft | Qt::AlignVCenter, Q(row.Cells[2]));
  }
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
