/*
 * Tests how chart views are attached to their frames, built lazily on first show or when their
 * scene is asked for, and kept in step with the chart models. Most tests build a Screen: a fan or
 * pump analysis walked to the energy savings step, with one view per chart frame. The test edits
 * the analysis state, calls a Draw function or dispatches a form event, and then calls SyncAll. It
 * then compares the Qt Charts objects of each scene with the model through
 * ExpectSeriesAsInTheForm, or counts the point signals the line series emit.
 */
#include "charts/qt/chart_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChartView>
#include <QLineEdit>
#include <QFrame>
#include <QLegendMarker>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "chart_frames.h"
#include "charts/result_charts.h"
#include "qt/qt_test_app.h"
#include "walked_analysis.h"

namespace wattora {
namespace {

using testing::WalkedAnalysis;

// One on-screen analysis. The members are built in declaration order: the walked analysis first,
// then the frame tree, then the attached views. They are destroyed in reverse order, so the views
// go before the root widget they are attached to.
struct Screen {
  explicit Screen(ApplicationKind kind = ApplicationKind::Fan) : analysis(kind) {
    // The member initializer has already built the analysis, so the test application is made only
    // after the analysis exists and before any widget.
    TestApplication();
    root = testing::ChartFrames(analysis.state.charts);
    views = AttachChartViews(root.get(), analysis.state.charts);
    // Views under a hidden parent build nothing, so showing the root is what gives every visible
    // view its canvas.
    root->show();  // hidden views wait for their first show
  }
  const ChartScene& Scene(std::string_view chart) const { return views.View(chart)->Scene(); }
  const Chart& Model(std::string_view chart) const { return analysis.state.charts.Named(chart); }

  WalkedAnalysis analysis;
  std::unique_ptr<QWidget> root;
  ChartViews views;
};

// The Qt Charts view inside a chart's view; nullptr until the view has been shown.
QChartView* Canvas(const Screen& screen, std::string_view chart) {
  // findChild searches the whole subtree and returns the first QChartView it meets. A view that
  // was never shown has none, so the result is nullptr.
  return screen.views.View(chart)->findChild<QChartView*>();
}

// QColor's QRgb constructor ignores the alpha byte, so 0xFF0000 compares equal to an opaque
// Qt::red.
QColor Rgb(std::uint32_t rgb) { return QColor(QRgb(rgb)); }

// Every series of the chart as the form holds it: title, active state, colour, width and points
// (bars as an outline whose tops stand at the values).
void ExpectSeriesAsInTheForm(const ChartScene& scene, const Chart& model) {
  // Walks the model's Order list, so a series missing from the scene fails the ASSERT on its own
  // name instead of being skipped.
  for (const std::string& name : model.Order) {
    SCOPED_TRACE(name);
    const ChartSeries& series = model.SeriesNamed(name);
    const QAbstractSeries* shown = scene.SeriesOf(name);
    // Each series is reached through LineOf, which is a QLineSeries even for bars. For bars it is
    // the outline that the area series fills.
    const QLineSeries* line = scene.LineOf(name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name().toStdString(), series.Title());
    EXPECT_EQ(shown->isVisible(), series.Active());
    if (series.Kind() == SeriesKind::Line) {
      EXPECT_EQ(line->pen().color(), Rgb(series.Color()));
      EXPECT_EQ(line->pen().widthF(), series.Width());
      // Line series must carry exactly the model's points, one for one and in the same order.
      ASSERT_EQ(line->count(), static_cast<qsizetype>(series.Points().size()));
      for (std::size_t i = 0; i < series.Points().size(); ++i) {
        EXPECT_EQ(line->at(static_cast<qsizetype>(i)), QPointF(series.Points()[i].x, series.Points()[i].y));
      }
    } else {
      const auto* bars = static_cast<const QAreaSeries*>(shown);
      EXPECT_EQ(bars->brush().color(), Rgb(series.Color()));
      // A bar is drawn as four outline points, so a model series of 11 bars gives an outline of 44
      // points.
      ASSERT_EQ(line->count(), static_cast<qsizetype>(4 * series.Points().size()));
      for (std::size_t i = 0; i < series.Points().size(); ++i) {
        const ChartPoint& value = series.Points()[i];
        // Within bar i, points 4i+1 and 4i+2 are its two top corners. Points 4i and 4i+3 are the
        // feet on the baseline, which this check does not look at.
        const QPointF left = line->at(static_cast<qsizetype>(4 * i + 1));
        const QPointF right = line->at(static_cast<qsizetype>(4 * i + 2));
        EXPECT_EQ(left.y(), value.y);
        EXPECT_EQ(right.y(), value.y);
        EXPECT_LT(left.x(), right.x());
        // The left top corner may sit up to 10 units from the bar's flow value. For a bar at x =
        // 30, the left top must lie within 20 to 40.
        EXPECT_LE(std::abs(left.x() - value.x), 10);  // next to its flow, within one spacing
      }
    }
  }
}

// The third argument makes ChartFrames leave out the Chart2 frame. AttachChartViews must then skip
// that chart and still attach nine views.
TEST(ChartViews, AttachAViewToEveryFrameAndSkipChartsWithout) {
  WalkedAnalysis analysis;
  TestApplication();
  const auto root = testing::ChartFrames(analysis.state.charts, "Chart2");
  const ChartViews views = AttachChartViews(root.get(), analysis.state.charts);
  EXPECT_EQ(views.Count(), 9u);
  EXPECT_EQ(views.View("Chart2"), nullptr);
  const auto* frame = root->findChild<QFrame*>("DutyChart");
  ASSERT_NE(views.View("DutyChart"), nullptr);
  EXPECT_EQ(views.View("DutyChart")->parentWidget(), frame);
  // The view is inserted at index 0 of the frame's layout, ahead of anything else the frame holds.
  EXPECT_EQ(frame->layout()->indexOf(views.View("DutyChart")), 0);
}

TEST(ChartViews, BuildTheirChartsWhenFirstShownOrAskedForAndKeepThem) {
  WalkedAnalysis analysis;
  TestApplication();
  const ChartSet& charts = analysis.state.charts;
  const auto root = testing::ChartFrames(charts);
  auto* powerFrame = root->findChild<QFrame*>("PowerChart1");
  // Hiding this frame before the views attach keeps PowerChart1 unshown when the root is shown
  // later.
  powerFrame->hide();
  ChartViews views = AttachChartViews(root.get(), charts);
  // The separators are set while no canvas exists yet. The checks at 122 and 143 show that they
  // still reach each canvas when it is created.
  views.SetNumberSeparators({",", "."});
  const auto canvas = [&](std::string_view chart) { return views.View(chart)->findChild<QChartView*>(); };
  // Attaching alone builds no canvas for any chart.
  charts.ForEach([&](const std::string& name, const Chart&) { EXPECT_EQ(canvas(name), nullptr) << name; });

  root->show();
  charts.ForEach([&](const std::string& name, const Chart& model) {
    SCOPED_TRACE(name);
    ChartView* view = views.View(name);
    if (name == "PowerChart1") {
      EXPECT_EQ(canvas(name), nullptr);
      return;
    }
    QChartView* shown = canvas(name);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->geometry(), view->rect());
    EXPECT_EQ(view->accessibleName().toStdString(), model.Title);
    // The accessible name is set on the view, not on the canvas inside it, so screen readers hear
    // the title once.
    EXPECT_TRUE(shown->accessibleName().isEmpty());
    EXPECT_EQ(shown->chart()->locale().decimalPoint(), ",");  // told before the canvas existed
    // Scene returns a reference to the same object on every call; asking again does not rebuild
    // it.
    EXPECT_EQ(&view->Scene(), &view->Scene());
    // Exactly one canvas per view, so showing a view again does not add a second one.
    EXPECT_EQ(view->findChildren<QChartView*>().size(), 1);
  });

  // The canvas follows its view's size, and the automatic axis steps follow the canvas.
  ChartView* curve = views.View("CurveChart");
  QChartView* curveCanvas = canvas("CurveChart");
  // At 130 pixels high the automatic left axis gets a larger step than at 900. The taller canvas
  // fits more ticks, so its step must shrink.
  curve->resize(400, 130);
  EXPECT_EQ(curveCanvas->geometry(), curve->rect());
  const double shortStep = curve->Scene().LeftScale().step;
  curve->resize(400, 900);
  EXPECT_EQ(curveCanvas->geometry(), curve->rect());
  EXPECT_LT(curve->Scene().LeftScale().step, shortStep);
  // Resizing keeps the same canvas object.
  EXPECT_EQ(canvas("CurveChart"), curveCanvas);

  // Asked for its scene while hidden, a view builds an empty one; the chart waiting for it is
  // drawn when it is shown.
  ChartView* power = views.View("PowerChart1");
  // Asking a hidden view for its scene creates the canvas and an empty scene, so the drive series
  // is not there yet.
  EXPECT_EQ(power->Scene().LineOf("PowerRequired_Drive"), nullptr);
  ASSERT_NE(canvas("PowerChart1"), nullptr);
  EXPECT_EQ(canvas("PowerChart1")->chart()->locale().decimalPoint(), ",");
  powerFrame->show();
  // Showing the frame draws the pending chart into the scene that was created earlier.
  ExpectSeriesAsInTheForm(power->Scene(), charts.Named("PowerChart1"));
  EXPECT_EQ(canvas("PowerChart1")->geometry(), power->rect());
  EXPECT_EQ(power->accessibleName().toStdString(), charts.Named("PowerChart1").Title);
}

// Every chart of a fan analysis must show the model's titles, legend visibility and series. The
// literal strings below pin the fan wording of some of them.
TEST(ChartViews, ShowEverySeriesTitleAndAxisOfAFanAnalysis) {
  Screen screen;
  screen.analysis.state.charts.ForEach([&](const std::string& name, const Chart& model) {
    SCOPED_TRACE(name);
    const ChartScene& scene = screen.Scene(name);
    EXPECT_EQ(scene.Target()->title().toStdString(), model.Title);
    EXPECT_EQ(scene.BottomAxis()->titleText().toStdString(), model.Bottom.Title);
    EXPECT_EQ(scene.LeftAxis()->titleText().toStdString(), model.Left.Title);
    EXPECT_EQ(scene.Target()->legend()->isVisible(), model.Legend);
    ExpectSeriesAsInTheForm(scene, model);
  });
  const ChartScene& curve = screen.Scene("CurveChart");
  EXPECT_EQ(curve.Target()->title(), "Fan and Control Curve Data");
  EXPECT_EQ(curve.BottomAxis()->titleText(), "Flow (%)");
  EXPECT_EQ(curve.LineOf("PointSeries1")->pen().color(), QColor(Qt::red));
  EXPECT_EQ(curve.LineOf("PointSeries2")->pen().color(), QColor(Qt::blue));
  EXPECT_EQ(curve.SeriesOf("PointSeries2")->name(), "Fan");
  // The comparison series title is the system caption followed by a trailing space.
  EXPECT_EQ(screen.Scene("PowerChart1").SeriesOf("PowerRequired_Compare")->name(), "Outlet Damper System ");
  EXPECT_EQ(screen.Scene("PowerChart2").SeriesOf("PowerRequired_Anu_Drive")->name(), "Drive");
  EXPECT_EQ(screen.Scene("PayBackChart1").LeftAxis()->titleText(), "Savings ($)");
  EXPECT_FALSE(screen.Scene("DutyChart3").Target()->legend()->isVisible());
}

TEST(ChartViews, ShowThePumpTitlesOfAPumpAnalysis) {
  Screen screen(ApplicationKind::Pump);
  // All four curve charts of a pump analysis use the pump title.
  for (const char* chart : {"CurveChart", "ControlChart2", "Chart1", "Chart2"}) {
    SCOPED_TRACE(chart);
    EXPECT_EQ(screen.Scene(chart).Target()->title(), "Pump and Control Curve Data");
    ExpectSeriesAsInTheForm(screen.Scene(chart), screen.Model(chart));
  }
  EXPECT_EQ(screen.Scene("Chart2").SeriesOf("PointSeries5A")->name(), "Pump");
}

// One axis expectation. A NaN limit or a zero increment means the axis is automatic, and the loop
// then checks only that all data lies within it.
struct AxisCase {
  const char* chart;
  bool bottom;
  double minimum;    // NAN: follows the data
  double maximum;    // NAN: follows the data
  double increment;  // 0: chosen for the size
  const char* labelFormat;
};

TEST(ChartViews, AxesKeepTheirFixedLimitsIncrementsAndFormats) {
  Screen screen;
  // Chart1's fixed maximum is the curve end flow, converted from calculation units into the
  // analysis's fan flow unit.
  const double curveEnd = FromCalculation(screen.analysis.state.units, UnitKind::FanFlow,
                                          screen.analysis.state.curve.Model.CurveEndFlow);
  const AxisCase cases[] = {
      {"DutyChart3", true, 0, 105, 0, nullptr},
      {"DutyCycleChart", true, 0, 105, 0, nullptr},
      {"PowerChart1", true, 10, NAN, 0, nullptr},
      {"PowerChart1", false, NAN, NAN, 0, "%.2f"},
      {"PowerChart2", true, 10, 105, 10, nullptr},
      {"PowerChart2", false, NAN, NAN, 0, "%.0f"},
      {"PayBackChart1", true, 0, 5, 1, nullptr},
      {"PayBackChart1", false, NAN, NAN, 0, "%.0f"},
      {"Chart1", true, 0, curveEnd, 0, nullptr},
      {"CurveChart", false, 0, NAN, 0, nullptr},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(std::string(c.chart) + (c.bottom ? " bottom" : " left"));
    const ChartScene& scene = screen.Scene(c.chart);
    const QValueAxis* axis = c.bottom ? scene.BottomAxis() : scene.LeftAxis();
    // Only fixed limits, increments and formats are compared exactly. The automatic ones are
    // checked against the data below.
    if (!std::isnan(c.minimum)) { EXPECT_DOUBLE_EQ(axis->min(), c.minimum); }
    if (!std::isnan(c.maximum)) { EXPECT_DOUBLE_EQ(axis->max(), c.maximum); }
    if (c.increment > 0) { EXPECT_DOUBLE_EQ(axis->tickInterval(), c.increment); }
    if (c.labelFormat != nullptr) { EXPECT_EQ(axis->labelFormat(), c.labelFormat); }
    // Whatever follows the data shows all of it.
    for (const std::string& name : screen.Model(c.chart).Order) {
      for (const ChartPoint& p : screen.Model(c.chart).SeriesNamed(name).Points()) {
        const double value = c.bottom ? p.x : p.y;
        if (std::isnan(c.minimum)) { EXPECT_LE(axis->min(), value); }
        if (std::isnan(c.maximum)) { EXPECT_GE(axis->max(), value); }
      }
    }
  }
}

TEST(ChartViews, PaybackAxisFollowsTheOutlayAndTheYearsChoice) {
  Screen screen;
  MainWindowState& state = screen.analysis.state;
  // The first year's savings are an outlay of -15000, so the savings axis starts 10 percent lower:
  // -15000 × 1.1 = -16500.
  state.energy.Costs.CumulativeSavings = {-15000, -5000, 5000, 15000, 25000, 35000};
  DrawPaybackChart(state);
  // Entry index 1 is "2 Years", which fixes the bottom axis maximum at 2.
  YearsComboChange(state, 1);  // "2 Years"
  screen.views.SyncAll(state.charts);
  const ChartScene& payback = screen.Scene("PayBackChart1");
  EXPECT_DOUBLE_EQ(payback.LeftAxis()->min(), -16500);
  EXPECT_DOUBLE_EQ(payback.BottomAxis()->max(), 2);

  state.energy.Costs.CumulativeSavings = {2000, 12000, 22000, 32000, 42000, 52000};
  DrawPaybackChart(state);
  screen.views.SyncAll(state.charts);
  // With a positive first year the left minimum is automatic again, and for these savings it lands
  // at 0.
  EXPECT_DOUBLE_EQ(payback.LeftAxis()->min(), 0);  // automatic again
  EXPECT_GE(payback.LeftAxis()->max(), 52000);
}

TEST(ChartViews, DutyPanelBarsTurnRedAndHatchedWithoutRedrawingTheirPoints) {
  Screen screen;
  MainWindowState& state = screen.analysis.state;
  QLineSeries* outline = screen.views.View("DutyCycleChart")->Scene().LineOf("DutySeries2");
  // The outline and the area series are taken before the redraws, so the spy and the checks hold
  // the objects that sync must update in place.
  const auto* bars = static_cast<const QAreaSeries*>(screen.Scene("DutyCycleChart").SeriesOf("DutySeries2"));
  QSignalSpy replaced(outline, &QXYSeries::pointsReplaced);
  // A duty total of 95, short of 100, makes the panel bars red and cross-hatched. A total of 100
  // turns them back to solid blue.
  state.energy.Duty.DutyTotal = 95;
  DrawDutyCharts(state);
  screen.views.SyncAll(state.charts);
  EXPECT_EQ(bars->brush().color(), QColor(Qt::red));
  EXPECT_EQ(bars->brush().style(), Qt::DiagCrossPattern);
  state.energy.Duty.DutyTotal = 100;
  DrawDutyCharts(state);
  screen.views.SyncAll(state.charts);
  EXPECT_EQ(bars->brush().color(), QColor(Qt::blue));
  EXPECT_EQ(bars->brush().style(), Qt::SolidPattern);
  // Only the brush changes; the outline points are never replaced.
  EXPECT_EQ(replaced.count(), 0);
}

TEST(ChartViews, SyncReplacesEachChangedSeriesOnceAndLeavesTheOthers) {
  Screen screen;
  MainWindow& state = screen.analysis.state;
  struct Watched {
    std::vector<ChartPoint> before;
    std::unique_ptr<QSignalSpy> replaced;
    std::unique_ptr<QSignalSpy> added;
  };
  // Each series is keyed as "chart/series" and watched from before any change: its model points at
  // that moment, plus spies on replacement and on single-point additions.
  std::map<std::string, Watched> watched;
  state.charts.ForEach([&](const std::string& chart, const Chart& model) {
    for (const std::string& name : model.Order) {
      QLineSeries* line = screen.views.View(chart)->Scene().LineOf(name);
      watched[chart + "/" + name] = {model.SeriesNamed(name).Points(),
                                     std::make_unique<QSignalSpy>(line, &QXYSeries::pointsReplaced),
                                     std::make_unique<QSignalSpy>(line, &QXYSeries::pointAdded)};
    }
  });
  // Syncing an unchanged model emits no replacement on any series.
  screen.views.SyncAll(state.charts);  // nothing changed: nothing is touched
  for (const auto& [name, w] : watched) EXPECT_EQ(w.replaced->count(), 0) << name;

  // A new design head on step 2 redraws the curves and the results.
  screen.analysis.Click("GOBACK");
  screen.analysis.Click("GOBACK");
  screen.analysis.Click("GOBACK");
  ASSERT_EQ(Dispatch(state, EditEvent("A120", "5")), "");
  // The edit takes effect when the field is left, and Dispatch returns an empty string when
  // nothing was refused.
  ASSERT_EQ(Dispatch(state, LeaveEvent("A120")), "");
  screen.views.SyncAll(state.charts);
  int changed = 0;
  state.charts.ForEach([&](const std::string& chart, const Chart& model) {
    for (const std::string& name : model.Order) {
      const Watched& w = watched[chart + "/" + name];
      const bool pointsChanged = model.SeriesNamed(name).Points() != w.before;
      changed += pointsChanged;
      // A series whose model points changed is replaced exactly once. Any other series is not
      // replaced at all. Whole-series replacement means pointAdded never fires.
      EXPECT_EQ(w.replaced->count(), pointsChanged ? 1 : 0) << chart << "/" << name;
      EXPECT_EQ(w.added->count(), 0) << chart << "/" << name;
    }
    ExpectSeriesAsInTheForm(screen.Scene(chart), model);
  });
  // At least eight series must have changed, so the test cannot pass with nothing redrawn.
  EXPECT_GE(changed, 8);  // the four charts' control and fan curves at least
}

TEST(ChartViews, HiddenViewsCatchUpWhenShown) {
  Screen screen;
  MainWindow& state = screen.analysis.state;
  QWidget* frame = screen.root->findChild<QFrame*>("PowerChart1");
  frame->hide();
  QLineSeries* drive = screen.views.View("PowerChart1")->Scene().LineOf("PowerRequired_Drive");
  QSignalSpy replaced(drive, &QXYSeries::pointsReplaced);
  for (double& power : state.energy.Results.DriveResult.InputPower) power *= 2;
  DrawDriveCharts(state);
  // Two syncs while the frame is hidden replace nothing in the hidden view.
  screen.views.SyncAll(state.charts);
  screen.views.SyncAll(state.charts);
  EXPECT_EQ(replaced.count(), 0);
  frame->show();
  // Showing the frame catches up with a single replacement, not one per missed sync.
  EXPECT_EQ(replaced.count(), 1);
  ExpectSeriesAsInTheForm(screen.Scene("PowerChart1"), screen.Model("PowerChart1"));
}

TEST(ChartViews, ClicksOpenThePagesOfTheirCharts) {
  Screen screen;
  MainWindow& state = screen.analysis.state;
  screen.analysis.Click("GOBACK");
  screen.analysis.Click("GOBACK");
  screen.analysis.Click("GOBACK");
  // A field being edited loses the focus to the chart clicked, so that its edit ends first.
  auto* field = new QLineEdit(screen.root.get());
  field->show();
  screen.root->activateWindow();
  // Focus can only be given inside the active window, so the test waits until the root window is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.root.get()));
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  std::vector<std::string> clicked;
  screen.views.OnClick([&](const std::string& chart) {
    clicked.push_back(chart);
    Dispatch(state, ClickEvent(chart));
  });
  // The click goes to the canvas's viewport, which is the widget that receives the mouse events.
  const auto click = [&](const char* chart) { QTest::mouseClick(Canvas(screen, chart)->viewport(), Qt::LeftButton); };
  click("DutyChart");
  EXPECT_EQ(QApplication::focusWidget(), screen.views.View("DutyChart"));
  EXPECT_TRUE(state.form.Visible("DutyCyclePanel"));
  // Going back to step 2 is needed before the curve charts' clicks open their pages.
  screen.analysis.Click("GOBACKSTEP2");
  click("CurveChart");
  EXPECT_TRUE(state.form.Visible("FanAdvanced"));
  click("Chart1");
  EXPECT_TRUE(state.form.Visible("ADVANCEDGRAPH"));
  // A right click is not reported, so the recorded list holds only the three left clicks.
  QTest::mouseClick(Canvas(screen, "PowerChart1")->viewport(), Qt::RightButton);
  EXPECT_EQ(clicked, (std::vector<std::string>{"DutyChart", "CurveChart", "Chart1"}));
}

}  // namespace
}  // namespace wattora
