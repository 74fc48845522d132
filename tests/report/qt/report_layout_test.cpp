// The report's page layout as it is painted: every text measured with the font it is drawn
// in, so that no text runs into another or across a frame's line, in either language.
#include <gtest/gtest.h>

#include <QRectF>
#include <string>
#include <vector>

#include "qt/qt_test_app.h"
#include "report/qt/report_painter.h"
#include "report/report_fixture.h"
#include "ui/form_language.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

using testing::ReportWindow;

// Texts and lines closer than this (in design units) do not count as meeting.
constexpr double kTouch = 0.25;

struct DrawnText {
  const ReportText* text;
  QRectF area;
};

std::string Describe(const DrawnText& drawn) {
  const QRectF& a = drawn.area;
  return drawn.text->name + " (" + std::to_string(a.left()) + ", " + std::to_string(a.top()) + ", " +
         std::to_string(a.right()) + ", " + std::to_string(a.bottom()) + ")";
}

bool Overlap(double a0, double a1, double b0, double b1) { return a0 < b1 - kTouch && b0 < a1 - kTouch; }

// Each text that meets another text, and each text that a visible frame's line runs through.
std::vector<std::string> CollisionsOf(const ReportModel& report) {
  std::vector<std::string> found;
  for (const PlacedSection& placed : report.Layout()) {
    const ReportSection& section = *placed.section;
    std::vector<DrawnText> drawn;
    for (const ReportText& text : section.texts) {
      if (text.box.top >= section.printedHeight) continue;
      for (const QRectF& area : ReportTextAreas(text, placed.top)) drawn.push_back({&text, area});
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        if (drawn[i].text == drawn[j].text) continue;
        const QRectF& a = drawn[i].area;
        const QRectF& b = drawn[j].area;
        if (Overlap(a.left(), a.right(), b.left(), b.right()) && Overlap(a.top(), a.bottom(), b.top(), b.bottom())) {
          found.push_back(Describe(drawn[i]) + " meets " + Describe(drawn[j]));
        }
      }
    }
    for (const ReportFrame& frame : section.frames) {
      if (!frame.present || frame.color == kReportWhite || frame.box.top >= section.printedHeight) continue;
      const double left = frame.box.left, right = frame.box.Right();
      const double top = placed.top + frame.box.top, bottom = placed.top + frame.box.Bottom();
      for (const DrawnText& text : drawn) {
        const QRectF& a = text.area;
        const auto across = [&](double at, double from, double to) { return at > from + kTouch && at < to - kTouch; };
        const bool horizontal = Overlap(a.left(), a.right(), left, right) &&
                                (across(top, a.top(), a.bottom()) || across(bottom, a.top(), a.bottom()));
        const bool vertical = Overlap(a.top(), a.bottom(), top, bottom) &&
                              (across(left, a.left(), a.right()) || across(right, a.left(), a.right()));
        if (horizontal || vertical) found.push_back(frame.name + " runs through " + Describe(text));
      }
    }
  }
  return found;
}

// The examples with every block of the report in use: customer, prepared by, costs of each
// list with their own names, the incentive.
TEST(ReportLayout, NoTextMeetsAnotherTextOrAFrameInEitherLanguage) {
  TestApplication();
  for (int language : {0, 1}) {
    for (const char* example : {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC"}) {
      SCOPED_TRACE(std::string(example) + (language == 1 ? " German" : " English"));
      SetActiveLanguage(language);
      ReportWindow w(example);
      TranslateFormCaptions(w.state.form, TextTable::MainWindow);
      w.Set("PREPFOR", "Dana Whitfield");
      w.Set("Titlefor", "Facilities Manager");
      w.Set("Companyfor", "Harbour View Properties");
      w.Set("EmailFor", "dana.whitfield@example.com");
      w.Set("A108", "50");
      for (const char* cost : {"A126", "A127", "A131", "A133", "A136", "A140", "A141"}) w.Set(cost, "1250");
      w.Set("OTHER1_ANU_C", "Belt replacement");
      w.ToReportStep();
      const ReportModel report = w.Filled();
      SetActiveLanguage(0);
      ASSERT_TRUE(report.costDetails.Printed());
      EXPECT_EQ(CollisionsOf(report), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace wattora
