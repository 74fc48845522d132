// The e-mail hand-over to a fake xdg-email first on the PATH, and the export and e-mail
// dialogs driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/events.h"
#include "qt/qt_test_app.h"
#include "report/qt/ExportIt.h"
#include "report/qt/mailit.h"
#include "report/qt/qt_report_device.h"
#include "report/qt/xdg_email_client.h"
#include "report/report_fixture.h"
#include "report_tools.h"

namespace wattora {
namespace {

using testing::LabelledFramePainter;

// Finds a descendant widget by its object name and records a test failure when there is none.
template <typename Widget>
Widget* Child(QWidget& dialog, const char* name) {
  Widget* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}
using testing::ReportWindow;

// A fake xdg-email that writes its arguments one a line and keeps a copy of the attachment,
// takes the seconds the test asks for, then exits with the status the test asks for.
constexpr char kFakeXdgEmail[] =
    "#!/bin/sh\n"
    "record=\"$(dirname \"$0\")/record\"\n"
    "mkdir -p \"$record\"\n"
    ": > \"$record/arguments\"\n"
    "previous=\n"
    "for argument in \"$@\"; do\n"
    "  printf '%s\\n' \"$argument\" >> \"$record/arguments\"\n"
    "  if [ \"$previous\" = --attach ]; then cp \"$argument\" \"$record/attachment.pdf\"; fi\n"
    "  previous=\"$argument\"\n"
    "done\n"
    "sleep $(cat \"$(dirname \"$0\")/delay\" 2>/dev/null || echo 0)\n"
    "exit $(cat \"$(dirname \"$0\")/status\" 2>/dev/null || echo 0)\n";

// The fake comes first on the PATH for the test's lifetime.
struct MailWindow : ReportWindow {
  // Declared first, so the application exists before the members after it are built.
  QApplication& application = TestApplication();
  QtReportDevice device{nullptr, LabelledFramePainter(state.form.Charts())};
  QTemporaryDir bin;
  // Captured before the constructor body changes PATH, so the destructor can restore the caller's
  // value.
  const QByteArray path = qgetenv("PATH");
  XdgEmailClient mail;

  // The status is written to a file that the fake script reads for its exit code; the time limit
  // is handed to the mail client.
  explicit MailWindow(int status = 0, int timeLimitMs = XdgEmailClient::kDefaultTimeLimitMs)
      : mail(QStringLiteral("xdg-email"), timeLimitMs) {
    // Prepending the temporary folder makes the fake xdg-email the one found first.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    QFile script(bin.filePath(QStringLiteral("xdg-email")));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kFakeXdgEmail);
    script.close();
    // The owner's execute bit must be set, or the script cannot be run.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile statusFile(bin.filePath(QStringLiteral("status")));
    EXPECT_TRUE(statusFile.open(QIODevice::WriteOnly));
    statusFile.write(QByteArray::number(status));
    state.report.device = &device;
    state.report.mail = &mail;
    // Points the report's temporary files into the same scratch folder, which is removed with it.
    state.report.tempFolder.UseBase(bin.filePath(QStringLiteral("user")).toStdString());
    ToReportStep();
    // Clears what setup left, so each test sees only the messages from its own mail.
    ui.Clear();
  }
  ~MailWindow() { qputenv("PATH", path); }

  // Stores the sleep argument that the script reads; "1.5" depends on the system's sleep accepting
  // fractions.
  void Delay(const char* seconds) {
    QFile delay(bin.filePath(QStringLiteral("delay")));
    EXPECT_TRUE(delay.open(QIODevice::WriteOnly));
    delay.write(seconds);
  }

  // One entry per argument; the empty entry after the final newline is dropped, so an argument
  // that holds a newline spans several entries.
  std::vector<std::string> Arguments() const {
    QFile file(bin.filePath(QStringLiteral("record/arguments")));
    std::vector<std::string> lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : file.readAll().split('\n')) lines.push_back(line.toStdString());
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  // Queues the answer the mail dialog will give, then clicks the e-mail button; an empty optional
  // recipient keeps the draft's own.
  void Mail(std::optional<std::string> to, std::string message) {
    ui.QueueMailAnswer(ScriptedUserInterface::MailAnswer{std::move(to), {}, std::move(message)});
    EXPECT_EQ(Dispatch(state, ClickEvent("REPORTEMAIL")), "");
  }
};

TEST(ReportMail, XdgEmailGetsSubjectBodyRecipientAndTheReportAsAttachment) {
  MailWindow w;
  w.Mail({}, "Dear Dana,\nthe report is attached.");
  const std::vector<std::string> arguments = w.Arguments();
  // Ten entries: --utf8, --subject and its value, --body with the two lines of the message,
  // --attach and its path, --to and the recipient from the analysis.
  ASSERT_EQ(arguments.size(), 10u) << ::testing::PrintToString(arguments);
  EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.begin() + 3),
            (std::vector<std::string>{"--utf8", "--subject", "KRA\xC2\xAE Wattora Report"}));
  EXPECT_EQ(arguments[3], "--body");
  EXPECT_EQ(arguments[4], "Dear Dana,");
  EXPECT_EQ(arguments[5], "the report is attached.");
  EXPECT_EQ(arguments[6], "--attach");
  EXPECT_TRUE(QString::fromStdString(arguments[7]).endsWith(QStringLiteral("/Report.pdf")));
  EXPECT_EQ(std::vector<std::string>(arguments.begin() + 8, arguments.end()),
            (std::vector<std::string>{"--to", "d.whitfield@harborpoint.example"}));
  // The attachment is a readable PDF of the report.
  const std::string text = testing::PdfText(w.bin.filePath(QStringLiteral("record/attachment.pdf")));
  EXPECT_NE(text.find("KRA Wattora Report"), std::string::npos);
  EXPECT_NE(text.find(w.Label("DRIVETOTALKWHR")), std::string::npos);
  EXPECT_TRUE(w.ui.Messages().empty());
}

TEST(ReportMail, ARecipientBeginningWithADashStaysTheRecipientAndNoneMayBeGiven) {
  MailWindow w;
  // A recipient that looks like an option is still passed as the value after --to, and only the
  // real attachment follows --attach.
  w.Mail(std::string("--attach=/etc/passwd"), "");
  std::vector<std::string> arguments = w.Arguments();
  ASSERT_GE(arguments.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(arguments.end() - 2, arguments.end()),
            (std::vector<std::string>{"--to", "--attach=/etc/passwd"}));
  EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "--attach"), 1);

  // An empty recipient and an empty message leave out --to and --body altogether.
  w.Mail(std::string(), "");
  arguments = w.Arguments();
  EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "--to"), 0);
  EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "--body"), 0);
}

// Each exit code maps to a message key and text; a code not in the table, such as 77, gets the
// UNKNOWN text.
TEST(ReportMail, ExitStatusesOfXdgEmailBecomeTheMailResults) {
  struct Case {
    int status;
    const char* key;
    const char* text;
  } cases[] = {
      {3, "IDS_51", "E-Mail function [MAPI] is not available."},
      {4, "IDS_52", "Error detected while sending mail [EMAIL FAILURE]"},
      {2, "IDS_52", "Error detected while sending mail [ATTACHMENT NOT FOUND]"},
      {1, "IDS_52", "Error detected while sending mail [INVALID MESSAGE]"},
      {77, "IDS_52", "Error detected while sending mail [UNKNOWN]"},
  };
  for (const Case& c : cases) {
    // A new window per case, because the exit status is fixed when the fake is written.
    MailWindow w(c.status);
    w.Mail({}, "");
    ASSERT_EQ(w.ui.Messages().size(), 1u) << c.status;
    EXPECT_EQ(w.ui.Messages()[0].key, c.key);
    EXPECT_EQ(w.ui.Messages()[0].text, c.text);
    EXPECT_FALSE(w.state.ReportBusy);
  }
}

// Counts what it paints; a timer asks it to paint again and again.
class PaintCounter : public QWidget {
 public:
  // Every 20 ms the timer calls update, which schedules a paint; paints are only counted while the
  // event loop is running.
  PaintCounter() {
    resize(40, 40);
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    timer_.start(20);
  }
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }

 private:
  QTimer timer_;
};

TEST(ReportMail, TheWindowKeepsPaintingWhileXdgEmailTakesItsTime) {
  MailWindow w;
  w.Delay("1.5");
  PaintCounter window;
  window.show();
  // Lets the first paints happen before the baseline is taken.
  QTest::qWait(50);
  const int before = window.paints;
  w.Mail({}, "");
  // With a delay of 1.5 seconds and a repaint every 20 ms, more than five paints show that events
  // were processed during the hand-over.
  EXPECT_GT(window.paints, before + 5) << "the window was not painted while the mail was handed over";
  EXPECT_TRUE(w.ui.Messages().empty());
  EXPECT_EQ(w.Arguments().front(), "--utf8");  // the hand-over ran to its end
}

TEST(ReportMail, AnXdgEmailThatDoesNotAnswerInTimeIsLeftWithAMessage) {
  // A limit of 300 ms against a 20-second sleep forces the timeout path.
  MailWindow w(0, 300);
  w.Delay("20");
  w.Mail({}, "");
  ASSERT_EQ(w.ui.Messages().size(), 1u);
  EXPECT_EQ(w.ui.Messages()[0].key, "MAIL_TIMEOUT");
  EXPECT_EQ(w.ui.Messages()[0].type, MessageType::Warning);
  EXPECT_EQ(w.ui.Messages()[0].text,
            "The mail program did not answer in time. If it shows the message later, send it from there.");
  EXPECT_FALSE(w.state.ReportBusy);
}

TEST(ReportMail, WithoutXdgEmailTheMailFunctionIsNotAvailable) {
  MailWindow w;
  QTemporaryDir empty;
  // An empty folder as the whole PATH hides xdg-email; the window's destructor still restores the
  // saved PATH.
  qputenv("PATH", empty.path().toLocal8Bit());
  w.Mail({}, "");
  ASSERT_EQ(w.ui.Messages().size(), 1u);
  EXPECT_EQ(w.ui.Messages()[0].key, "IDS_51");
  EXPECT_EQ(w.ui.Messages()[0].type, MessageType::Information);
}

TEST(ReportDialogs, TheExportDialogProceedsWithTheChoiceAndStartsWithTheOptionsBoxCleared) {
  TestApplication();
  std::vector<std::pair<int, bool>> proceeded;
  bool helped = false;
  {
    ExportIt dialog([&](const ExportChoice& c) { proceeded.emplace_back(c.kind, c.exportOptions); },
                    [&] { helped = true; });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Report"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, "PdfChoice")->isChecked());
    EXPECT_EQ(Child<QLabel>(dialog, "ChartsNote")->text(), QStringLiteral("* Includes charts"));
    Child<QRadioButton>(dialog, "XlsChoice")->setChecked(true);
    Child<QCheckBox>(dialog, "OptionsBox")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(dialog, "HelpButton"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(dialog, "ProceedButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Child<QPushButton>(dialog, "ProceedButton")->isEnabled());
  }
  ExportIt again([&](const ExportChoice& c) { proceeded.emplace_back(c.kind, c.exportOptions); }, {});
  EXPECT_FALSE(Child<QCheckBox>(again, "OptionsBox")->isChecked());
  Child<QRadioButton>(again, "XlsxChoice")->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(again, "ProceedButton"), Qt::LeftButton);
  // Kinds 6 and 8 are the XLS and XLSX choices; the second dialog starts unchecked even though the
  // first left the box checked.
  EXPECT_EQ(proceeded, (std::vector<std::pair<int, bool>>{{6, true}, {8, false}}));
  EXPECT_TRUE(helped);
}

TEST(ReportDialogs, TheMailDialogCreatesTheMailWithTheFieldsAsLeftAndCloses) {
  TestApplication();
  // The draft starts with a status text, yet the dialog opens with an empty status label.
  MailDraft draft{"dana@example.com", "KRA\xC2\xAE Wattora Report", "", "old status"};
  MailDraft created;
  // The callback changes the draft's status, and the dialog then shows that status.
  MailIt dialog(draft, [&](MailDraft& d) {
    d.status = "...";
    created = d;
  });
  EXPECT_EQ(Child<QLineEdit>(dialog, "ToField")->text(), QStringLiteral("dana@example.com"));
  EXPECT_TRUE(Child<QLabel>(dialog, "StatusText")->text().isEmpty());
  Child<QLineEdit>(dialog, "ToField")->setText(QStringLiteral("sam@example.com"));
  Child<QPlainTextEdit>(dialog, "MessageField")->setPlainText(QStringLiteral("Hello"));
  QTest::mouseClick(Child<QPushButton>(dialog, "CreateButton"), Qt::LeftButton);
  EXPECT_EQ(created.to, "sam@example.com");
  EXPECT_EQ(created.subject, "KRA\xC2\xAE Wattora Report");
  EXPECT_EQ(created.message, "Hello");
  EXPECT_EQ(Child<QLabel>(dialog, "StatusText")->text(), QStringLiteral("..."));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace wattora
