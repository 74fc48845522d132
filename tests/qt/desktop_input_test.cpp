// What a person types into the main window and where the typing goes: a field's maximum
// length limits the typing, never the values the program writes; the focus lands on the first
// field of a page that a command shows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <ostream>

#include "qt/desktop_session.h"

namespace wattora {
namespace {

struct Notation {
  const char* name;
  SessionOptions options;
  const char* thousand;  // 1000 with one decimal, as the program writes it
  const char* tenth;     // 0.1 as a person types it
  const char* pointOne;  // the default curve's pressure at point 1 in Pa, with two decimals
};

void PrintTo(const Notation& notation, std::ostream* out) { *out << notation.name; }

class FieldTexts : public DesktopSession, public ::testing::WithParamInterface<Notation> {
 protected:
  FieldTexts() { Open(GetParam().options); }

  // Every field on view shows the whole text the program holds; returns how many of them
  // are longer than a person may type.
  int ExpectWholeTexts() {
    int longer = 0;
    const Form& form = Window().State().form;
    for (QLineEdit* edit : Window().findChildren<QLineEdit*>()) {
      const std::string name = edit->objectName().toStdString();
      if (!edit->isVisible() || !form.HasField(name)) continue;
      const TextField& field = form.Field(name);
      EXPECT_EQ(edit->text(), Q(field.Text())) << name;
      if (field.MaxLength() > 0 && edit->text().size() > field.MaxLength()) ++longer;
    }
    return longer;
  }
};

TEST_P(FieldTexts, MaximumLengthLimitsTypingNotTheFormattedValues) {
  const Notation& notation = GetParam();
  Click(QStringLiteral("NEWFAN"));
  Click(QStringLiteral("CONTINUE"));
  for (const auto& [field, text] : {std::pair{"A104", notation.tenth}, {"A105", "1000"}, {"A122", "50"},
                                    {"A125", "1000"}, {"A109", "15000"}}) {
    Type(QLatin1String(field), QLatin1String(text));
  }
  // Motor and drive power take six characters; the program writes seven.
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A105"))->text(), QLatin1String(notation.thousand));
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A125"))->text(), QLatin1String(notation.thousand));
  EXPECT_GE(ExpectWholeTexts(), 2);

  // A person cannot make the long text longer, may shorten it, and types at most six.
  QLineEdit* motor = Visible<QLineEdit>(QStringLiteral("A105"));
  QTest::mouseClick(motor, Qt::LeftButton);
  QTest::keyClick(motor, Qt::Key_End);
  QTest::keyClick(motor, Qt::Key_5);
  EXPECT_EQ(motor->text(), QLatin1String(notation.thousand));
  QTest::keyClick(motor, Qt::Key_Backspace);
  EXPECT_EQ(motor->text().size(), 6);
  QTest::keyClick(motor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(motor, QStringLiteral("12345678"));
  EXPECT_EQ(motor->text(), QStringLiteral("123456"));
  EXPECT_EQ(Window().State().form.Text("A105"), "123456");
  Type(QStringLiteral("A105"), QStringLiteral("1000"));
  EXPECT_EQ(motor->text(), QLatin1String(notation.thousand));

  // The curve pressures in Pa take seven characters and have two decimals.
  Click(QStringLiteral("ADVANCED"));
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A155"))->text(), QLatin1String(notation.pointOne));
  EXPECT_GE(ExpectWholeTexts(), 1);
  Picture(QStringLiteral("fields_%1_advanced").arg(QLatin1String(notation.name)));
  Click(QStringLiteral("GOBACKSTEP2"));
  Picture(QStringLiteral("fields_%1_system_data").arg(QLatin1String(notation.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Notations, FieldTexts,
    ::testing::Values(Notation{"English", {.notation = 1, .fanPressureUnit = 2}, "1,000.0", "0.1", "1,195.60"},
                      Notation{"German", {.language = 1, .notation = 2, .fanPressureUnit = 2}, "1.000,0", "0,1", "1.195,60"}),
    [](const auto& info) { return std::string(info.param.name); });

class FocusAfterCommands : public DesktopSession {
 protected:
  FocusAfterCommands() { Open({.introduction = true}); }
};

TEST_F(FocusAfterCommands, ContinueToStepOneLandsInItsFirstField) {
  Click(QStringLiteral("NEWFAN"));
  ASSERT_NE(Visible<QWidget>(QStringLiteral("GuideScreen")), nullptr);
  Click(QStringLiteral("CONTINUESTEP1"));
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName(), QStringLiteral("PREPFOR"));
  QTest::keyClicks(focus, QStringLiteral("Ann Lee"));
  EXPECT_EQ(Window().State().form.Text("PREPFOR"), "Ann Lee");
  Picture(QStringLiteral("focus_step1"));

  // Continue hides its page, and with it the button that had the focus.
  Click(QStringLiteral("CONTINUE"));
  focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->isVisible());
  EXPECT_EQ(focus->objectName(), QStringLiteral("A101"));
  Picture(QStringLiteral("focus_step2"));
}

}  // namespace
}  // namespace wattora
