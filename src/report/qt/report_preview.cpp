/*
 * Builds the preview window on top of QPrintPreviewDialog and renders pages as small images. The
 * dialog repaints the report through PaintReportPages whenever the preview asks for it. It hides
 * the page-setup and orientation actions, sends the Print action to the supplied callback and fits
 * the page to the view. With thumbnails, it moves the preview widget into a row beside a list of
 * page images from RenderReportPage, and selecting an image shows that page. The dialog keeps a
 * reference to the report, so the report must outlive it.
 */
#include "report/qt/report_preview.h"

#include <QAction>
#include <cmath>
#include <QBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTabWidget>

#include "report/report_texts.h"

namespace wattora {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The toolbar's actions by their (untranslated) texts.
QAction* ActionNamed(QWidget& dialog, const QString& text) {
  // Returns the first child action whose text matches exactly, or nullptr. A toolbar with other
  // texts finds nothing, and the steps that need that action are skipped.
  for (QAction* action : dialog.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

QImage RenderReportPage(const ReportModel& report, int page, int width, const ChartPainter& charts) {
  // The resolution is the pixel width divided by the page width in inches. The height uses the
  // same resolution, so the image keeps the page's proportions.
  const double dotsPerInch = width / (kReportPageWidth / 96.0);
  QImage image(width, static_cast<int>(std::lround(kReportPageHeight / 96.0 * dotsPerInch)), QImage::Format_RGB32);
  // The image records its resolution in dots per meter (dpi / 0.0254): 96 dpi gives 3780.
  const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  // PaintReportPage draws from the top left of the printable area, while the image covers the
  // whole sheet, so the origin is moved in by the margin.
  painter.translate(kReportMargin / 96.0 * dotsPerInch, kReportMargin / 96.0 * dotsPerInch);
  PaintReportPage(report, page, painter, dotsPerInch, charts);
  painter.end();
  return image;
}

ReportPreviewDialog::ReportPreviewDialog(const ReportModel& report, ChartPainter charts, bool thumbnails,
                                         std::function<void()> print, QPrinter* printer, QWidget* parent)
    : QPrintPreviewDialog(printer, parent), report_(report), charts_(std::move(charts)) {
  setWindowTitle(FromUtf8(report.caption));
  preview_ = findChild<QPrintPreviewWidget*>();
  connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* device) {
    QPainter painter(device);
    PaintReportPages(report_, painter, *device, charts_);
  });
  // Hiding these actions keeps the user from changing the page setup or orientation that the
  // report is designed for.
  for (const QString& text : {QStringLiteral("Page setup"), QStringLiteral("Portrait"), QStringLiteral("Landscape")}) {
    if (QAction* action = ActionNamed(*this, text)) action->setVisible(false);
  }
  printAction_ = ActionNamed(*this, QStringLiteral("Print"));
  if (printAction_ != nullptr) {
    // Every existing handler of the action is removed so that only the callback runs; an empty
    // callback makes the button do nothing.
    disconnect(printAction_, &QAction::triggered, nullptr, nullptr);
    connect(printAction_, &QAction::triggered, this, [print = std::move(print)] {
      if (print) print();
    });
  }
  if (preview_ != nullptr) {
    preview_->fitInView();
    // The Fit page action is checked so that the toolbar shows the zoom mode that fitInView() set.
    if (QAction* fitPage = ActionNamed(*this, QStringLiteral("Fit page"))) fitPage->setChecked(true);
  }
  if (thumbnails) AddThumbnails();
  resize(900, 1000);
}

void ReportPreviewDialog::AddThumbnails() {
  auto* column = qobject_cast<QBoxLayout*>(layout());
  // Thumbnails need the dialog's layout to be a box layout and the preview widget to exist;
  // otherwise nothing changes and Thumbnails() stays nullptr.
  if (column == nullptr || preview_ == nullptr) return;
  // The preview's position is remembered so that the new row takes its place; -1 appends the row
  // at the end.
  const int at = column->indexOf(preview_);
  column->removeWidget(preview_);
  auto* tabs = new QTabWidget(this);
  thumbnails_ = new QListWidget(tabs);
  thumbnails_->setViewMode(QListView::IconMode);
  thumbnails_->setFlow(QListView::TopToBottom);
  thumbnails_->setWrapping(false);
  thumbnails_->setMovement(QListView::Static);
  thumbnails_->setIconSize(QSize(120, 156));
  thumbnails_->setSpacing(6);
  for (int page = 0; page < report_.PageCount(); ++page) {
    // The sheet's edge, so that a white page stands out from the white list.
    QImage sheet = RenderReportPage(report_, page, 120, charts_);
    QPainter edge(&sheet);
    edge.setPen(Qt::gray);
    edge.drawRect(sheet.rect().adjusted(0, 0, -1, -1));
    edge.end();
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(sheet)), QString::number(page + 1), thumbnails_);
    item->setTextAlignment(Qt::AlignHCenter);
  }
  tabs->addTab(thumbnails_, FromUtf8(ReportCaption("ThumbnailsTab")));
  tabs->setFixedWidth(170);
  connect(thumbnails_, &QListWidget::currentRowChanged, preview_, [this](int row) {
    // List rows count from 0 and preview pages from 1. Row -1, which means no selection, is
    // ignored.
    if (row >= 0) preview_->setCurrentPage(row + 1);
  });
  auto* row = new QHBoxLayout;
  row->addWidget(tabs);
  row->addWidget(preview_, 1);
  column->insertLayout(at < 0 ? column->count() : at, row, 1);
}

}  // namespace wattora
