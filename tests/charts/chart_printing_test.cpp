/*
 * Checks the print commands: each prints the chart picked by the command and, for PRINTGRAPH, by
 * the active tab of the graph page. When there is no default printer, a plain message keyed per
 * command is shown instead and no print request is made. A print dialog that is cancelled adds
 * only a request and no message. Coming back from the dialog also resets the payback range combo.
 */
#include "charts/chart_printing.h"

#include <gtest/gtest.h>

#include "app/events.h"
#include "test_support.h"

namespace wattora {
namespace {

using testing::TestWindow;

struct PrintCase {
  const char* command;
  // Only PRINTGRAPH reads the tab; the other cases leave it at 0.
  int graphTab;  // the active tab of the graph page
  const char* chart;
  // IDS_31 is used only by the curve chart; every other command uses IDS_30.
  const char* missingPrinterKey;
};

class PrintButtons : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintButtons, PrintTheirChartOrSayThatThereIsNoPrinter) {
  const PrintCase& c = GetParam();
  // Each printer state gets a fresh window, so messages and requests never carry over.
  for (bool printer : {true, false}) {
    TestWindow w;
    w.state.form.Pages("GraphControl").SetActivePage(c.graphTab);
    w.ui.SetDefaultPrinter(printer);
    ASSERT_EQ(Dispatch(w.state, ClickEvent(c.command)), "");
    if (printer) {
      EXPECT_EQ(w.ui.Requests(), std::vector<std::string>{std::string("print ") + c.chart});
      EXPECT_TRUE(w.ui.Messages().empty());
    } else {
      EXPECT_TRUE(w.ui.Requests().empty());
      ASSERT_EQ(w.ui.Messages().size(), 1u);
      EXPECT_EQ(w.ui.Messages()[0].key, c.missingPrinterKey);
      EXPECT_EQ(w.ui.Messages()[0].type, MessageType::Plain);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, PrintButtons,
    ::testing::Values(PrintCase{"PRINTGRAPH", 0, "PowerChart1", "IDS_30"},
                      PrintCase{"PRINTGRAPH", 1, "PowerChart2", "IDS_30"},
                      PrintCase{"PRINTGRAPH", 2, "PayBackChart1", "IDS_30"},
                      PrintCase{"PRINTGRAPH", 3, "DutyChart3", "IDS_30"},
                      PrintCase{"PRINTGRAPH", 4, "ControlChart2", "IDS_30"},
                      PrintCase{"PRINTCURVECHART", 0, "CurveChart", "IDS_31"},
                      PrintCase{"PRINTDUTYCHART", 0, "DutyCycleChart", "IDS_30"},
                      PrintCase{"PRINTADVANCEDCHART", 0, "Chart1", "IDS_30"},
                      PrintCase{"PRINTZOOMEDCHART", 0, "Chart2", "IDS_30"}));

// Curve chart first, then graph, so the two texts are checked in that order.
TEST(PrintButtons, MessagesHaveTheirTexts) {
  TestWindow w;  // no printer
  Dispatch(w.state, ClickEvent("PRINTCURVECHART"));
  Dispatch(w.state, ClickEvent("PRINTGRAPH"));
  ASSERT_EQ(w.ui.Messages().size(), 2u);
  EXPECT_EQ(w.ui.Messages()[0].text,
            "Your default printer is currently unavailable. Please install or select another "
            "printer inside the Windows control panel.");
  EXPECT_EQ(w.ui.Messages()[1].text,
            "The printer you are trying to use is currently not available. Use \"Printer Setup\" "
            "to select a different printer.");
}

TEST(PrintButtons, ACancelledDialogSaysNothing) {
  TestWindow w;
  w.ui.SetDefaultPrinter(true);
  // False makes the scripted print dialog report that it was cancelled.
  w.ui.QueuePrintDialogResult(false);
  Dispatch(w.state, ClickEvent("PRINTGRAPH"));
  EXPECT_EQ(w.ui.Requests(), std::vector<std::string>{"print dialog cancelled"});
  EXPECT_TRUE(w.ui.Messages().empty());
}

TEST(PrintButtons, ThePrintDialogDeactivatesAndActivatesTheMainWindow) {
  TestWindow w;
  w.ui.SetDefaultPrinter(true);
  Dispatch(w.state, ComboEvent("YearsCombo", 1));
  ASSERT_EQ(w.state.form.Combo("YearsCombo").Index(), 1);
  // Index 4 is the "5 Years" entry; it replaces index 1, which was chosen just before.
  Dispatch(w.state, ClickEvent("PRINTGRAPH"));
  // Coming back from a dialog sets the payback range to "5 Years".
  EXPECT_EQ(w.state.form.Combo("YearsCombo").Index(), 4);
}

}  // namespace
}  // namespace wattora
