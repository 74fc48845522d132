// The "Compare All Systems" window in the desktop program: opened from the Energy Analysis
// menu, recomputed as an economics field is left, and printed through its print dialog into a
// PDF file that pdftotext reads back.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/qt/CompareSystems.h"
#include "app/events.h"
#include "app/qt/Fan.h"
#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

QString PdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Answers the print dialog that opens next: printing to a PDF file at `path`.
void PrintToFileWhenAsked(const QString& path, bool& answered) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, path, &answered] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    // The dialog's own choice of printer: its last entry prints to a file.
    if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
      printers->setCurrentIndex(printers->count() - 1);
    }
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(path);
    answered = true;
    dialog->accept();
  });
  timer->start(50);
}

class CompareSystemsWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(CompareSystemsWindow, OpensFromTheMenuRecomputesOnAnEditAndPrints) {
  StyledTestApplication();
  QtSettingsStore setup(kSetupSettingsKey);
  setup.Write("PROGRAM", "L8", "0");
  setup.Write("PROGRAM", "L9", "0");
  Fan window;
  window.show();
  window.Start({});
  window.OpenFromCommandLine(std::string(WATTORA_SOURCE_EXAMPLES) + "/" + GetParam());
  ASSERT_NE(window.State().record.Application, ApplicationKind::None);
  window.Dispatch(TabEvent("CalcPanel", 5));  // the report step: everything computed
  QTemporaryDir folder;
  const QString pdf = qEnvironmentVariableIsSet("WATTORA_KEEP_COMPARE_PDF")
                          ? qEnvironmentVariable("WATTORA_KEEP_COMPARE_PDF") + "/" + GetParam() + ".pdf"
                          : folder.filePath(QStringLiteral("compare.pdf"));

  bool opened = false, printed = false;
  QString npvBefore, npvAfter, irrAfter;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CompareSystems*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    opened = true;
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("ComparisonTable"));
    auto* discount = dialog->findChild<QLineEdit*>(QStringLiteral("ECODISCOUNT"));
    auto* years = dialog->findChild<QLineEdit*>(QStringLiteral("ECOYEARS"));
    // Every column fits the window: no scrolling sideways.
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    npvBefore = table->item(1, 6)->text();
    discount->setFocus();
    discount->selectAll();
    QTest::keyClicks(discount, "12");
    years->setFocus();  // leaving the field recomputes
    EXPECT_EQ(discount->text(), QStringLiteral("12.00"));
    table = dialog->findChild<QTableWidget*>(QStringLiteral("ComparisonTable"));
    npvAfter = table->item(1, 6)->text();
    irrAfter = table->item(1, 7)->text();
    EXPECT_EQ(window.State().economics->DiscountPercent, 12);

    PrintToFileWhenAsked(pdf, printed);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("PRINTCOMPARE")), Qt::LeftButton);
    dialog->accept();
  });
  window.findChild<QAction*>(QStringLiteral("CompareSystemsItem"))->trigger();

  ASSERT_TRUE(opened);
  EXPECT_NE(npvAfter, npvBefore);  // a higher discount rate: a lower net present value
  ASSERT_TRUE(printed);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const QString& expected : {QStringLiteral("Net Present"), QStringLiteral("Constant Volume"), npvAfter, irrAfter}) {
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  }
  EXPECT_FALSE(text.contains(npvBefore)) << npvBefore.toStdString();
  window.CloseWithoutQuestions();
}

INSTANTIATE_TEST_SUITE_P(FanAndPump, CompareSystemsWindow,
                         ::testing::Values("fan_office_tower.DMC", "pump_chilled_water_metric.DMC"));

}  // namespace
}  // namespace wattora
