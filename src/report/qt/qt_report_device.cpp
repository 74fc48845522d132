/*
 * Puts a ReportModel onto Qt devices: the chosen printer, a print preview, an in-memory PDF, and
 * PNG pictures of logos and charts for the RTF export. The dialogs it needs sit behind replaceable
 * function members. Their defaults, set in the constructor, open modal dialogs on the parent
 * window. ChoosePrinter makes the printer object and keeps it, so Print works only after that
 * call; the preview and PDF paths use their own devices.
 */
#include "report/qt/qt_report_device.h"

#include <QBuffer>
#include <cmath>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/Rep2.h"
#include "report/qt/product_logo.h"
#include "report/qt/report_preview.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// PDF pages are laid out at 1200 dots per inch.
constexpr int kPdfResolution = 1200;
// Pictures for the RTF file: twice the design size, sharp on paper and small in the file.
constexpr double kPictureScale = 2;
constexpr int kLargestLogoSide = 1000;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ExportCaption(std::string_view name) {
  // A caption with no translation shows its key instead.
  return FromUtf8(Translate(TextTable::Export, TextSection::Captions, name).value_or(name));
}

void SetReportLayout(QPrinter& printer) {
  // A fresh printer says A4 where the locale does: the report is designed on Letter.
  printer.setPageLayout(ReportPageLayout());
  printer.setFullPage(false);
}

bool ExecPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// PDF offers the document title; every other kind offers the pictures box. The options change only
// when the dialog is accepted, and the widgets belong to the dialog, so they go with it.
bool ExecOptionsDialog(int kind, ExportOptions& options, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ExportCaption("ExportOptionsDialog"));
  auto* form = new QFormLayout(&dialog);
  QLineEdit* title = nullptr;
  QCheckBox* pictures = nullptr;
  if (kind == static_cast<int>(ReportKind::Pdf)) {
    title = new QLineEdit(FromUtf8(options.documentTitle), &dialog);
    form->addRow(ExportCaption("DocumentTitleCaption"), title);
  } else {
    pictures = new QCheckBox(ExportCaption("IncludePictures"), &dialog);
    pictures->setChecked(options.includePictures);
    form->addRow(pictures);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (title != nullptr) options.documentTitle = title->text().toStdString();
  if (pictures != nullptr) options.includePictures = pictures->isChecked();
  return true;
}

// Printing can only reach a printer the system knows, or a file the dialog named.
bool CanPrintTo(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  return !printer.printerName().isEmpty() && printer.isValid();
}

std::optional<PictureData> PngOf(const QImage& image) {
  if (image.isNull()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return PictureData{std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), image.width(),
                     image.height()};
}

}  // namespace

QtReportDevice::QtReportDevice(QWidget* parent, ChartPainter charts) : parent_(parent), charts_(std::move(charts)) {
  printDialog = [this](QPrinter& printer) { return ExecPrintDialog(printer, parent_); };
  showPreview = [](QPrintPreviewDialog& dialog) { dialog.exec(); };
  optionsDialog = [this](int kind, ExportOptions& options) { return ExecOptionsDialog(kind, options, parent_); };
  printFailed = [this](const QString& text) { QMessageBox::warning(parent_, QString(), text); };
}

QtReportDevice::~QtReportDevice() = default;

bool QtReportDevice::ChoosePrinter() {
  // The printer is made once and kept, so the choices made in the dialog carry over to the next
  // print.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  SetReportLayout(*printer_);
  return printDialog(*printer_);
}

bool QtReportDevice::Print(const ReportModel& report) {
  if (!printer_ || !CanPrintTo(*printer_)) return false;
  // The layout is set again, since the print dialog may have changed it.
  SetReportLayout(*printer_);
  if (!PaintReport(report, *printer_, charts_)) return false;
  // Painting alone is not enough: a printer left in an error or aborted state counts as a failure.
  return printer_->printerState() != QPrinter::Error && printer_->printerState() != QPrinter::Aborted;
}

void QtReportDevice::PrintFromPreview(const ReportModel& report) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
    // Cancelling the printer choice ends silently. Only having no printers at all, or a failed
    // print, leads to the three-line message below.
    if (!ChoosePrinter() || Print(report)) return;
  }
  QString text;
  for (std::string_view key : {"IDS_126", "IDS_127", "IDS_128"}) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += FromUtf8(Message(TextTable::MessageHolder, key));
  }
  printFailed(text);
}

bool QtReportDevice::Preview(const ReportModel& report, bool thumbnails) {
  // The preview lays its pages out without asking the system for a printer.
  QPrinter layout(QPrinter::HighResolution);
  layout.setOutputFormat(QPrinter::PdfFormat);
  SetReportLayout(layout);
  // The preview's print button calls PrintFromPreview with this report, so the report must stay
  // alive while the dialog runs.
  ReportPreviewDialog dialog(report, charts_, thumbnails, [this, &report] { PrintFromPreview(report); }, &layout,
                             parent_);
  showPreview(dialog);
  // Returns true whatever the user does in the preview.
  return true;
}

bool QtReportDevice::EditExportOptions(int kind, ExportOptions& options) { return optionsDialog(kind, options); }

std::optional<std::string> QtReportDevice::MakePdf(const ReportModel& report, const ExportOptions& options) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  bool painted = false;
  {
    // The writer lives in its own scope so that its destruction finishes the PDF into the buffer
    // before the bytes are read.
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setTitle(FromUtf8(options.documentTitle));
    writer.setCreator(FromUtf8(report.caption));
    painted = PaintReport(report, writer, charts_);
  }
  if (!painted) return std::nullopt;
  return bytes.toStdString();
}

std::optional<std::string> QtReportDevice::MakeXlsx(const CellSheet& sheet, std::string& problem) {
  return XlsxWorkbookBytes(sheet, problem, xlsxLibrary.c_str());
}

std::optional<PictureData> QtReportDevice::RenderPicture(const ReportPicture& picture) {
  // The image is twice the place's design size: a 300 by 200 place gives a 600 by 400 image.
  const QSize size(static_cast<int>(picture.box.width * kPictureScale), static_cast<int>(picture.box.height * kPictureScale));
  if (picture.kind == PictureKind::CompanyLogo) {
    QImageReader reader(FromUtf8(picture.source));
    QImage image = reader.read();
    // A logo larger than 1000 pixels on a side is shrunk keeping its shape, for example 3000 by
    // 1500 to 1000 by 500. An unreadable file gives a null image and therefore no picture.
    if (image.width() > kLargestLogoSide || image.height() > kLargestLogoSide) {
      image = image.scaled(kLargestLogoSide, kLargestLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return PngOf(image);
  }
  if (size.isEmpty()) return std::nullopt;
  QImage image(size, QImage::Format_RGB32);
  // The picture's resolution makes its physical size the place's design size, so that a
  // chart is laid out as on the page.
  const int dotsPerMeter = static_cast<int>(std::lround(96 * kPictureScale / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(QPointF(0, 0), QSizeF(size));
  if (picture.kind == PictureKind::ProductLogo) {
    DrawProductLogo(painter, area);
  } else if (charts_) {
    charts_(picture.source, painter, area);
  }
  // Painting must end before the image is encoded.
  painter.end();
  return PngOf(image);
}

}  // namespace wattora
