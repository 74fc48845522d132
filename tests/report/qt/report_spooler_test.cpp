// Printing end to end through a real spooler: print_through_cups.sh starts a private CUPS
// scheduler with one queue that keeps each job as a file, and names both here.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include "app/events.h"
#include "qt/qt_test_app.h"
#include "report/qt/qt_report_device.h"
#include "report/report_fixture.h"
#include "report_tools.h"

namespace wattora {
namespace {

TEST(ReportSpooler, ThePrintedJobHoldsTheReportOnLetterPages) {
  const QString queue = qEnvironmentVariable("WATTORA_TEST_PRINTER");
  const QString printed = qEnvironmentVariable("WATTORA_TEST_PRINTED");
  ASSERT_FALSE(queue.isEmpty()) << "runs under print_through_cups.sh, which starts the scheduler";

  TestApplication();
  testing::ReportWindow w;
  QtReportDevice device(nullptr, testing::LabelledFramePainter(w.state.form.Charts()));
  w.state.report.device = &device;
  w.ToReportStep();
  w.ui.Clear();
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(queue));
  // The user picks the queue in the print dialog.
  device.printDialog = [&](QPrinter& printer) {
    printer.setPrinterName(queue);
    return true;
  };
  EXPECT_EQ(Dispatch(w.state, ClickEvent("REPORTPRINT")), "");
  EXPECT_TRUE(w.ui.Messages().empty());
  EXPECT_FALSE(w.state.ReportBusy);

  QElapsedTimer waited;
  waited.start();
  while (!QFileInfo::exists(printed) && waited.elapsed() < 30000) QThread::msleep(100);
  ASSERT_TRUE(QFileInfo::exists(printed)) << "the job did not come out of the queue";
  const testing::ToolRun info = testing::RunTool(QStringLiteral("pdfinfo"), {printed});
  EXPECT_NE(info.output.find("612 x 792 pts (letter)"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("Pages:           3"), std::string::npos) << info.output;
  const std::string text = testing::PdfText(printed);
  EXPECT_EQ(testing::MissingInOrder(text, {"KRA Wattora Report", "Office Tower AHU-3", w.Label("COMPARETOTALKWHR"),
                                           w.Label("DRIVETOTALKWHR"), w.Label("PAYBACKLABEL"), "Chart DutyChart3"}),
            std::vector<std::string>{})
      << text;
}

}  // namespace
}  // namespace wattora
