/*
 * Shows the core's comparison of all systems and lets the economics inputs be edited in place. The
 * constructor binds each economics field whose line edit exists, filtering its keys and
 * recomputing when editing finishes. Refresh refills the fields and rows_, which the table, the
 * chart's paint handling and Print all draw from. Print lays the same content out again on a
 * printer page with its own measurements.
 */
#include "app/qt/CompareSystems.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidgetItem>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/qt/report_charts.h"
#include "ui/qt/apply_language.h"
#include "ui/translation_table.h"
#include "ui_CompareSystems.h"

namespace wattora {
namespace {

constexpr std::string_view kHelpTopic = "Compare_Systems";
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A column caption of more than one word on two lines, broken at the space nearest its middle,
// so that the columns are as wide as their figures rather than their captions.
QString TwoLineCaption(const QString& caption) {
  // On a tie the first space is kept, since only a strictly nearer one replaces it: "Annual Energy
  // Cost" (18 characters, middle 9) breaks at index 6, giving "Annual" over "Energy Cost".
  const qsizetype middle = caption.size() / 2;
  qsizetype best = -1;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
  }
  if (best < 0) return caption;
  QString broken = caption;
  broken[best] = QLatin1Char('\n');
  return broken;
}

}  // namespace

CompareSystems::CompareSystems(MainWindow& state, QWidget* parent)
    : QDialog(parent), state_(state), form_(std::make_unique<Ui::CompareSystems>()) {
  form_->setupUi(this);
  for (const EconomicsField& field : kEconomicsFields) {
    auto* edit = findChild<QLineEdit*>(Q(field.Name));
    // Fields with no line edit of that name are left out of fields_, so they are neither shown nor
    // printed.
    if (edit == nullptr) continue;
    fields_.emplace_back(field, edit);
    edit->installEventFilter(this);
    // Each finished edit goes through Leave, which rewrites the text and refreshes everything.
    connect(edit, &QLineEdit::editingFinished, this, [this, field, edit] { Leave(field, edit); });
  }
  // The chart widget is drawn by this dialog's event filter rather than by itself.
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
  // Each edit shows the analysis's text for its field, replacing whatever was typed.
  for (const auto& [field, edit] : fields_) edit->setText(Q(EconomicsFieldText(state_, field.Key)));
  rows_ = ComparisonRows(state_, CompareAllSystems(state_));
  QTableWidget& table = *form_->ComparisonTable;
  table.setColumnCount(static_cast<int>(kComparisonColumns));
  QStringList headers;
  for (const std::string& caption : ComparisonHeaders()) headers << TwoLineCaption(QString::fromStdString(caption));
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
  // update only schedules a repaint; the chart is drawn in eventFilter from the new rows_.
  form_->ComparisonChart->update();
}

bool CompareSystems::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_->ComparisonChart && event->type() == QEvent::Paint) {
    QPainter painter(form_->ComparisonChart);
    PaintChart(painter, form_->ComparisonChart->rect());
    // Returning true stops the chart widget from painting itself over what was drawn.
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    for (const auto& [field, edit] : fields_) {
      // Only a single printable character on a bound edit is checked, so keys such as Backspace
      // and the arrows pass.
      if (watched != edit || text.size() != 1 || !text[0].isPrint()) continue;
      // A character the unit rules refuse is swallowed by returning true; an accepted one falls
      // through to the normal handling.
      if (!FilterEconomicsKey(state_.units, field.Key, text.toStdString())) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CompareSystems::Leave(const EconomicsField& field, QLineEdit* edit) {
  // LeaveEconomicsField takes the typed text and gives the text the field shows; Refresh then
  // recomputes the table and chart with it.
  edit->setText(Q(LeaveEconomicsField(state_, field.Key, edit->text().toStdString())));
  Refresh();
}

void CompareSystems::PaintChart(QPainter& painter, const QRect& area) const {
  PaintSystemsComparisonChart(rows_, painter, area, false);
}

// The window's title, the economics, the table and the chart on one landscape page, drawn as
// text and shapes (a picture of the widgets would print no text).
void CompareSystems::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  QFont font(QStringLiteral("Liberation Sans"));
  // The font's pixel size is a 120th of the page width, at least 1, so the layout scales with
  // printer resolution; a 6000-pixel page gives 50-pixel text.
  font.setPixelSize(std::max(1, static_cast<int>(page.width() / 120)));
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double line = metrics.height() * 1.3;
  double y = page.top();

  QFont bold = font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.drawText(QPointF(page.left(), y + metrics.ascent()), windowTitle());
  y += 1.5 * line;
  painter.setFont(font);
  QString economics;
  for (const auto& [field, edit] : fields_) {
    const QString name = Q(field.Name);
    // Each field's caption and unit come from labels named after it with "Caption" and "Unit"
    // added; a missing caption falls back to the field's name, a missing unit to nothing.
    const auto* caption = findChild<QLabel*>(name + QStringLiteral("Caption"));
    const auto* unit = findChild<QLabel*>(name + QStringLiteral("Unit"));
    if (!economics.isEmpty()) economics += QStringLiteral("     ");
    economics += (caption ? caption->text() : name) + QLatin1Char(' ') + edit->text() + QLatin1Char(' ') +
                 (unit ? unit->text() : QString());
  }
  painter.drawText(QPointF(page.left(), y + metrics.ascent()), economics);
  y += 1.5 * line;

  // The columns as wide as their widest text, shrunk together when the page is narrower.
  const std::vector<std::string> headers = ComparisonHeaders();
  std::vector<QStringList> captions;
  std::vector<double> widths;
  for (std::size_t c = 0; c < headers.size(); ++c) {
    captions.push_back(TwoLineCaption(Q(headers[c])).split(QLatin1Char('\n')));
    double width = 0;
    for (const QString& text : captions.back()) width = std::max(width, QFontMetricsF(bold).horizontalAdvance(text));
    for (const ComparisonRow& row : rows_) {
      if (c < row.Cells.size()) width = std::max(width, QFontMetricsF(bold).horizontalAdvance(Q(row.Cells[c])));
    }
    // Two average characters are added as padding, and one of them is held back as the gap on each
    // cell's right.
    widths.push_back(width + metrics.averageCharWidth() * 2);
  }
  double total = 0;
  for (double width : widths) total += width;
  // Columns too wide in total are all scaled by the same factor: 1200 pixels on a 1000-pixel page
  // gives 0.833.
  const double shrink = total > page.width() ? page.width() / total : 1;
  painter.setFont(bold);
  double x = page.left();
  for (std::size_t c = 0; c < captions.size(); ++c) {
    const double width = widths[c] * shrink;
    const QRectF cell(x, y, width - metrics.averageCharWidth(), 2 * line);
    painter.drawText(cell, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom, captions[c].join(QLatin1Char('\n')));
    x += width;
  }
  y += 2 * line;
  painter.drawLine(QPointF(page.left(), y + line * 0.1), QPointF(x, y + line * 0.1));
  y += line * 0.2;
  for (const ComparisonRow& row : rows_) {
    painter.setFont(row.Drive || row.Selected ? bold : font);
    x = page.left();
    for (std::size_t c = 0; c < row.Cells.size() && c < widths.size(); ++c) {
      const double width = widths[c] * shrink;
      painter.drawText(QRectF(x, y, width - metrics.averageCharWidth(), line),
                       (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, Q(row.Cells[c]));
      x += width;
    }
    y += line;
  }
  y += line;
  painter.setFont(bold);
  painter.drawText(QPointF(page.left(), y + metrics.ascent()), form_->ComparisonChartCaption->text());
  y += 1.5 * line;
  painter.setFont(font);
  // The chart takes whatever height is left on the page below its caption.
  PaintSystemsComparisonChart(rows_, painter, QRectF(page.left(), y, page.width(), page.bottom() - y), false);
  painter.end();
}

}  // namespace wattora
