/*
 * Tests the command that resets the curve fields to the default fan curve, and the tracking that
 * asks for those defaults again when head or power changes. ApplyCurveDefaults rewrites the
 * advanced field texts and flags, and BuildCurveModel then fits the cubic through the new points.
 * TrackHeadAndPower compares the head and power with the values it last saw and raises
 * CurveDefaultsPending on any change. StoreHeadAndPower records the values without raising the
 * flag, so an analysis read from a file keeps its own curve.
 */
#include <gtest/gtest.h>

#include "app/curve_commands.h"
#include "curve_test_window.h"

namespace wattora {
namespace {

using testing::CurveWindow;

// Default curve: with 50 HP at 4 in. wg the design flow is 67596.25 cfm, the curve
// runs from (0, 1.2 x 4) through the design point to (2 x 67596.25, 0).
TEST(ApplyCurveDefaults, ResetsTheAdvancedFieldsAndFitsTheDefaultCurve) {
  CurveWindow w;
  // A144, A155 and A158 start away from their defaults, and the flow lock is selected, so each
  // reset below shows as a changed text or lock.
  w.Set({{"A122", "50"}, {"A144", "70"}, {"A155", "9.00"}, {"A158", "500.00"}});
  w.SelectLock("LOCKA149");
  // The note and the remembered peak texts are set so the test can see that the defaults clear
  // them.
  ShowCheckNote(w.state.form, "old");
  w.state.curve.LastPeakEffText = "85.0";
  w.state.curve.LastPeakFlowText = "1";

  EXPECT_TRUE(ApplyCurveDefaults(w.state));

  EXPECT_FALSE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastPeakEffText, "");
  EXPECT_EQ(w.state.curve.LastPeakFlowText, "");
  EXPECT_TRUE(w.state.form.Checked("LOCKA144"));
  EXPECT_TRUE(w.state.form.Checked("HORIZ"));
  EXPECT_FALSE(w.NoteShown());
  EXPECT_EQ(w.Text("A144"), "85.0");
  EXPECT_EQ(w.Text("A158"), "0.00");
  // 6362 x 0.85 x 50 / 4 = 67596.25 cfm, shown with thousands separators and two decimals.
  EXPECT_EQ(w.Text("A149"), "67,596.25");
  EXPECT_EQ(w.Text("A153"), "67,596.25");
  EXPECT_EQ(w.Text("A154"), "135,192.50");
  EXPECT_EQ(w.Text("A159"), "135,192.50");
  EXPECT_EQ(w.Text("A150"), "67,596.25");
  // 0.5 x 67596.25 = 33798.125 exactly; the text rounding breaks the tie to even.
  EXPECT_EQ(w.Text("A151"), "33,798.12");
  EXPECT_EQ(w.Text("A155"), "4.80");
  EXPECT_TRUE(w.ui.Messages().empty());

  // The pipeline's own construction then fits h(q) = 1.2 - 0.1 q^2 - 0.1 q^3.
  BuildCurveModel(w.state);
  // The fit succeeds because h(0) = 1.2, h(1) = 1.2 - 0.1 - 0.1 = 1 and h(2) = 1.2 - 0.4 - 0.8 = 0
  // all match the new points.
  EXPECT_FALSE(w.state.CalcError);
  EXPECT_NEAR(w.Model().A_Horiz, -0.1, 1e-12);
  EXPECT_NEAR(w.Model().B_Horiz, -0.1, 1e-12);
  EXPECT_NEAR(w.Model().C_Horiz, 0.0, 1e-12);
  EXPECT_NEAR(w.Model().D_Horiz, 1.2, 1e-12);
  EXPECT_EQ(w.Model().CurveStartFlow, 0);
  // The end flow is 2 x 67596.25 = 135192.5 cfm, the flow of point 2.
  EXPECT_EQ(w.Model().CurveEndFlow, 135192.5);
}

TEST(ApplyCurveDefaults, ScalesWithTheDesignHead) {
  CurveWindow w;
  w.Set({{"A122", "50"}, {"A120", "5.00"}});
  EXPECT_TRUE(ApplyCurveDefaults(w.state));
  EXPECT_EQ(w.Text("A149"), "54,077.00");  // 6362 x 0.85 x 50 / 5
  EXPECT_EQ(w.Text("A154"), "108,154.00");
  EXPECT_EQ(w.Text("A151"), "27,038.50");
  EXPECT_EQ(w.Text("A155"), "6.00");  // 1.2 x 5
}

TEST(ApplyCurveDefaults, LeavesHorizAsItIs) {
  CurveWindow w;
  w.Set({{"A122", "50"}});
  // HORIZ is unchecked first, so a reset that forced it on would show here.
  w.SetHorizontal(false);
  EXPECT_TRUE(ApplyCurveDefaults(w.state));
  EXPECT_FALSE(w.state.form.Checked("HORIZ"));
}

TEST(TrackHeadAndPower, AChangeOfHeadOrPowerAsksForTheDefaultCurve) {
  CurveWindow w;
  w.Set({{"A122", "50"}});
  ASSERT_TRUE(ApplyCurveDefaults(w.state));
  TrackHeadAndPower(w.state);  // from -1: both differ
  EXPECT_TRUE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastDesignHead, 4.0);
  EXPECT_EQ(w.state.curve.LastShaftPower, 50.0);

  // The flag is cleared by hand, so the next call shows whether it raises the flag again.
  w.state.curve.CurveDefaultsPending = false;
  w.state.curve.LastPeakEffText = "85.0";
  TrackHeadAndPower(w.state);  // nothing changed
  EXPECT_FALSE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastPeakEffText, "85.0");

  // Only the power changes (50 to 60), and that alone is enough to raise the flag and clear the
  // remembered peak efficiency text.
  w.Set({{"A122", "60"}});
  TrackHeadAndPower(w.state);
  EXPECT_TRUE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastShaftPower, 60.0);
  EXPECT_EQ(w.state.curve.LastPeakEffText, "");

  w.state.curve.CurveDefaultsPending = false;
  // Only the head changes, from 4.00 to 4.50.
  w.Set({{"A120", "4.50"}});
  TrackHeadAndPower(w.state);
  EXPECT_TRUE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastDesignHead, 4.5);
}

TEST(StoreHeadAndPower, RemembersWithoutAskingForTheDefaultCurve) {
  CurveWindow w;
  w.Set({{"A122", "50"}});
  ASSERT_TRUE(ApplyCurveDefaults(w.state));
  // Recording the values first leaves nothing for the next TrackHeadAndPower call to see as
  // changed.
  StoreHeadAndPower(w.state);
  EXPECT_FALSE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastDesignHead, 4.0);
  EXPECT_EQ(w.state.curve.LastShaftPower, 50.0);
  TrackHeadAndPower(w.state);  // an analysis read from a file keeps its curve
  EXPECT_FALSE(w.state.curve.CurveDefaultsPending);
}

}  // namespace
}  // namespace wattora
