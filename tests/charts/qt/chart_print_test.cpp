// Printing a chart end to end: the program's print path, through a CUPS daemon of the test's
// own with a cups-pdf queue, into a PDF whose text is read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <memory>

#include "app/qt/qt_user_interface.h"
#include "charts/qt/chart_printer.h"
#include "private_cups.h"
#include "qt/qt_test_app.h"
#include "walked_analysis.h"

namespace wattora {
namespace {

using testing::PrivateCups;

// The desktop port with its own printer check and print dialog, whose message boxes are
// recorded instead of shown.
class RecordingQtPort : public QtUserInterface {
 public:
  Button ShowMessage(const MessageRequest& request) override {
    messages.push_back(request);
    return Button::OK;
  }
  std::vector<MessageRequest> messages;
};

// A desktop window's state on a default fan analysis, talking through the desktop port.
struct DesktopAnalysis {
  DesktopAnalysis() {
    port.SetCharts(&state.charts, &state.units);
    CreateMainWindow(state);
    testing::StartFilledAnalysis(state, ApplicationKind::Fan);
    testing::WalkToEnergySavings(state);
    port.messages.clear();
  }
  RecordingQtPort port;
  MainWindow state{port};
};

// Answers the next print dialog: accepts or rejects it as soon as it shows.
class PrintDialogAnswer : public QObject {
 public:
  explicit PrintDialogAnswer(bool accept) {
    QObject::connect(&timer_, &QTimer::timeout, this, [this, accept] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer_.stop();
      answered = true;
      if (accept) dialog->accept();
      else dialog->reject();
    });
    timer_.start(50);
  }
  bool answered = false;

 private:
  QTimer timer_;
};

QString PdfText(const QString& path, const QString& tool = "pdftotext") {
  QProcess process;
  process.start(tool, tool == "pdftotext" ? QStringList{path, "-"} : QStringList{path});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PrintedFiles(const PrivateCups& cups) {
  return QDir(cups.OutputFolder()).entryList({"*.pdf"}, QDir::Files);
}

class ChartPrinting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cups_ = std::make_unique<PrivateCups>();  // before anything in this process asks CUPS
    TestApplication();
  }
  static void TearDownTestSuite() { cups_.reset(); }
  void SetUp() override {
    if (!cups_->Started()) GTEST_SKIP() << "no private CUPS daemon: " << cups_->Why().toStdString();
  }
  static inline std::unique_ptr<PrivateCups> cups_;
};

TEST_F(ChartPrinting, WithoutAPrinterTheButtonsSaySoAndPrintNothing) {
  cups_->RemovePdfQueue();
  EXPECT_FALSE(HasUsableDefaultPrinter());
  DesktopAnalysis window;
  ASSERT_EQ(Dispatch(window.state, ClickEvent("PRINTCURVECHART")), "");
  ASSERT_EQ(Dispatch(window.state, ClickEvent("PRINTGRAPH")), "");
  ASSERT_EQ(window.port.messages.size(), 2u);
  EXPECT_EQ(window.port.messages[0].key, "IDS_31");
  EXPECT_EQ(window.port.messages[1].key, "IDS_30");
  EXPECT_TRUE(cups_->Jobs().isEmpty());
}

TEST_F(ChartPrinting, PrintsTheChartOfTheGraphTabOnALetterPage) {
  ASSERT_EQ(cups_->AddPdfQueue(), "");
  ASSERT_TRUE(HasUsableDefaultPrinter());
  DesktopAnalysis window;
  window.state.form.Pages("GraphControl").SetActivePage(1);  // "Annual Energy Required"

  {
    PrintDialogAnswer cancel(false);
    ASSERT_EQ(Dispatch(window.state, ClickEvent("PRINTGRAPH")), "");
    EXPECT_TRUE(cancel.answered);
  }
  EXPECT_TRUE(window.port.messages.empty());
  EXPECT_TRUE(cups_->Jobs().isEmpty());

  {
    PrintDialogAnswer confirm(true);
    ASSERT_EQ(Dispatch(window.state, ClickEvent("PRINTGRAPH")), "");
    EXPECT_TRUE(confirm.answered);
  }
  EXPECT_TRUE(window.port.messages.empty());
  QElapsedTimer waited;
  waited.start();
  // The file appears as soon as cups-pdf starts writing it; the job ends when it is complete.
  while (cups_->CompletedJobs().isEmpty() && waited.elapsed() < 60000) QThread::msleep(200);
  const QStringList files = PrintedFiles(*cups_);
  ASSERT_EQ(files.size(), 1) << cups_->Jobs().join('\n').toStdString();
  EXPECT_EQ(cups_->Jobs().size(), 1);
  const QString pdf = cups_->OutputFolder() + "/" + files[0];
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains("Annual Energy Required")) << text.toStdString();
  EXPECT_TRUE(text.contains("Drive")) << text.toStdString();
  EXPECT_TRUE(PdfText(pdf, "pdfinfo").contains("612 x 792 pts (letter)"));
}

}  // namespace
}  // namespace wattora
