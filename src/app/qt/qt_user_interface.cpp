/*
 * Implements the program's user-interface port with Qt: message boxes, file and folder dialogs,
 * the program's own dialogs, a threaded progress dialog, help, printing and the desktop's
 * services. Each modal entry point first takes a DialogScope from BeforeDialog, which runs the
 * before-dialog hook on entry and hands the main window its activation back on exit. The file
 * dialogs share startFolder_: SetProgramFolder seeds it, StartPath joins it with a request's
 * initial name, and Chosen or FolderDialog move it to where the user last chose. The help window
 * is kept in help_ across calls and reparented to whichever window is in front.
 */
#include "app/qt/qt_user_interface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QProcess>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>

#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/MeasuredDataDialog.h"
#include "app/qt/PortfolioDialog.h"
#include "ui/help_file.h"
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "report/qt/ExportIt.h"
#include "report/qt/mailit.h"
#include "charts/qt/chart_printer.h"

namespace wattora {
namespace {

// Maps the core's message type to a QMessageBox icon, a confirmation taking the question mark; the
// return after the switch covers values outside the enum.
QMessageBox::Icon IconFor(MessageType type) {
  switch (type) {
    case MessageType::Information: return QMessageBox::Information;
    case MessageType::Confirmation: return QMessageBox::Question;
    case MessageType::Warning: return QMessageBox::Warning;
    case MessageType::Error: return QMessageBox::Critical;
    case MessageType::Plain: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// The role decides where Qt places a button in the box's button row: Cancel and Abort reject, No
// and NoToAll take the no role, Yes and YesToAll the yes role, and any other button accepts.
QMessageBox::ButtonRole RoleOf(Button button) {
  switch (button) {
    case Button::Cancel:
    case Button::Abort: return QMessageBox::RejectRole;
    case Button::No:
    case Button::NoToAll: return QMessageBox::NoRole;
    case Button::Yes:
    case Button::YesToAll: return QMessageBox::YesRole;
    default: return QMessageBox::AcceptRole;
  }
}

// Escape and the title bar's close button answer with the cancelling choice: Cancel, else No,
// else the only button there is.
QAbstractButton* EscapeButton(const std::map<QAbstractButton*, Button>& buttons) {
  // All buttons are searched for Cancel before any for No, so Yes, No, Cancel escapes with Cancel
  // whatever the order; a lone Yes escapes with Yes, while Yes and Retry get no escape button.
  for (const Button cancelling : {Button::Cancel, Button::No}) {
    for (const auto& [widget, button] : buttons) {
      if (button == cancelling) return widget;
    }
  }
  return buttons.size() == 1 ? buttons.begin()->first : nullptr;
}

}  // namespace

// window_ is the top-level window of the parent, or null without one, and is taken before the hook
// runs.
QtUserInterface::DialogScope::DialogScope(const QtUserInterface& ui)
    : window_(ui.parent_ ? ui.parent_->window() : nullptr) {
  if (ui.beforeDialog_) ui.beforeDialog_();
}

QtUserInterface::DialogScope::~DialogScope() {
  // Only a window that is still shown and lost its activation is reactivated; a hidden window is
  // left alone.
  if (window_ && window_->isVisible() && !window_->isActiveWindow()) window_->activateWindow();
}

// Each requested button gets the caption at its index, or its own name once the captions run
// short, while its object name is always that name, so it can be found whatever the caption says.
Button QtUserInterface::ShowMessage(const MessageRequest& request) {
  const DialogScope scope = BeforeDialog();
  // Core joins the parts of a message with CR, which a Qt label does not break at.
  QString text = QString::fromStdString(request.text);
  // CRLF pairs are replaced before lone CRs; the other order would turn each CRLF into two line
  // breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(IconFor(request.type), QString::fromStdString(request.title), text,
                  QMessageBox::NoButton, parent_);
  std::map<QAbstractButton*, Button> buttons;
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    const Button b = request.buttons[i];
    const std::string caption =
        i < request.buttonCaptions.size() ? request.buttonCaptions[i] : std::string(ButtonName(b));
    QPushButton* pushButton = box.addButton(QString::fromStdString(caption), RoleOf(b));
    pushButton->setObjectName(QString::fromStdString(std::string(ButtonName(b))));
    // The first requested button is the default one, which Enter presses.
    if (buttons.empty()) box.setDefaultButton(pushButton);
    buttons[pushButton] = b;
  }
  // The escape button is chosen before the fallback OK is added, so a request without buttons sets
  // none here.
  if (QAbstractButton* escape = EscapeButton(buttons)) box.setEscapeButton(escape);
  // A request with no buttons still gets an OK, which answers Button::OK.
  if (buttons.empty()) buttons[box.addButton(QMessageBox::Ok)] = Button::OK;
  box.setObjectName(QStringLiteral("MessageBox"));
  // The request's key travels as the accessible description, naming which message the box shows.
  box.setAccessibleDescription(QString::fromStdString(request.key));
  box.exec();
  // A box closed without a button click has no mapped clicked button, so the search falls through.
  auto it = buttons.find(box.clickedButton());
  if (it != buttons.end()) return it->second;
  // Closed with the window button: the cancelling choice where there is one.
  for (Button b : request.buttons) {
    if (b == Button::Cancel) return b;
  }
  // Without Cancel the last requested button answers: Yes, No gives No; no buttons at all gives
  // OK.
  return request.buttons.empty() ? Button::OK : request.buttons.back();
}

void QtUserInterface::Beep() { QApplication::beep(); }

// The folder is taken only when it is non-empty, an existing directory and writable, stored as an
// absolute path; otherwise the documents folder when it exists, else the home folder.
void QtUserInterface::SetProgramFolder(const QString& folder) {
  const QFileInfo program(folder);
  if (!folder.isEmpty() && program.isDir() && program.isWritable()) {
    startFolder_ = program.absoluteFilePath();
    return;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  startFolder_ = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// An empty path means the dialog was cancelled, and the start folder stays as it was; otherwise it
// moves to the file's folder, so choosing /data/a.wpt makes the next dialog start in /data.
std::optional<std::string> QtUserInterface::Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  startFolder_ = QFileInfo(path).absolutePath();
  return path.toStdString();
}

// An empty name starts in the start folder, an absolute name or a missing start folder uses the
// name as given, and otherwise the name is joined to the start folder: plant.xml in
// /home/u/Documents gives /home/u/Documents/plant.xml.
QString QtUserInterface::StartPath(const std::string& initialName) const {
  const QString name = QString::fromStdString(initialName);
  if (name.isEmpty() || QFileInfo(name).isAbsolute() || startFolder_.isEmpty()) return name.isEmpty() ? startFolder_ : name;
  return QDir(startFolder_).filePath(name);
}

// Takes no DialogScope of its own; the public entry points and the owning dialogs' callbacks
// decide the parent and the scope.
std::optional<std::string> QtUserInterface::OpenFileDialog(QWidget* parent, const FileDialogRequest& request) {
  const QString path = QFileDialog::getOpenFileName(parent, QString::fromStdString(request.title),
                                                    StartPath(request.initialName),
                                                    QString::fromStdString(request.filter));
  return Chosen(path);
}

std::vector<std::string> QtUserInterface::OpenFilesDialog(QWidget* parent, const FileDialogRequest& request) {
  const QStringList paths = QFileDialog::getOpenFileNames(parent, QString::fromStdString(request.title),
                                                          StartPath(request.initialName),
                                                          QString::fromStdString(request.filter));
  std::vector<std::string> chosen;
  for (const QString& path : paths) chosen.push_back(path.toStdString());
  // With several files chosen, the start folder follows the last of them.
  if (!paths.isEmpty()) Chosen(paths.back());
  return chosen;
}

std::optional<std::string> QtUserInterface::FolderDialog(QWidget* parent, const FileDialogRequest& request) {
  const QString folder = QFileDialog::getExistingDirectory(parent, QString::fromStdString(request.title),
                                                           StartPath(request.initialName));
  if (folder.isEmpty()) return std::nullopt;
  // The next dialogs start in the folder chosen, not in the one above it.
  startFolder_ = QFileInfo(folder).absoluteFilePath();
  return folder.toStdString();
}

std::optional<std::string> QtUserInterface::SaveFileDialog(QWidget* parent, const FileDialogRequest& request) {
  const QString path = QFileDialog::getSaveFileName(parent, QString::fromStdString(request.title),
                                                    StartPath(request.initialName),
                                                    QString::fromStdString(request.filter));
  return Chosen(path);
}

// The scope's hook runs before the dialog opens and its destructor reactivates the window after
// the dialog closes.
std::optional<std::string> QtUserInterface::ChooseFileToOpen(const FileDialogRequest& request) {
  const DialogScope scope = BeforeDialog();
  return OpenFileDialog(parent_, request);
}

std::optional<std::string> QtUserInterface::ChooseFileToSave(const FileDialogRequest& request) {
  const DialogScope scope = BeforeDialog();
  return SaveFileDialog(parent_, request);
}

void QtUserInterface::ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) {
  const DialogScope scope = BeforeDialog();
  // The export dialog's help request opens the report step's help topic.
  ExportIt dialog(proceed, [this] { ShowHelpTopic(kReportStepHelpTopic); }, parent_);
  dialog.exec();
}

void QtUserInterface::ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) {
  const DialogScope scope = BeforeDialog();
  MailIt dialog(draft, createMail, parent_);
  dialog.exec();
}

std::optional<MeasuredDataChoices> QtUserInterface::ShowMeasuredDataDialog(const MeasuredDataDialogRequest& request) {
  const DialogScope scope = BeforeDialog();
  // The browse callback reads shown when it is called; shown is set right after construction, so a
  // file dialog opened while the import dialog runs is parented to it.
  MeasuredDataDialog* shown = nullptr;
  // The file dialog belongs to the import dialog and starts where the program's others do.
  MeasuredDataDialog dialog(
      request, [this, &shown](const FileDialogRequest& browse) { return OpenFileDialog(shown, browse); },
      [this](std::string_view topic) { ShowHelpTopic(topic); }, parent_);
  shown = &dialog;
  return dialog.Run();
}

std::optional<PortfolioChoices> QtUserInterface::ShowPortfolioDialog(const PortfolioDialogRequest& request) {
  const DialogScope scope = BeforeDialog();
  // Every file callback reads shown when it is called, so the file dialogs opened from the running
  // portfolio dialog are parented to it.
  PortfolioDialog* shown = nullptr;
  // The file dialogs belong to the portfolio dialog and start where the program's others do.
  PortfolioDialog::Services services;
  services.chooseFiles = [this, &shown](const FileDialogRequest& files) { return OpenFilesDialog(shown, files); };
  services.chooseFolder = [this, &shown](const FileDialogRequest& folder) { return FolderDialog(shown, folder); };
  services.chooseOutput = [this, &shown](const FileDialogRequest& output) { return SaveFileDialog(shown, output); };
  services.help = [this](std::string_view topic) { ShowHelpTopic(topic); };
  PortfolioDialog dialog(request, std::move(services), parent_);
  shown = &dialog;
  return dialog.Run();
}

// The task's work runs on a worker thread while a local event loop keeps the dialog painted and
// answering; the function returns only after the worker has ended.
bool QtUserInterface::RunWithProgress(const ProgressTask& task) {
  const DialogScope scope = BeforeDialog();
  QProgressDialog progress(parent_);
  progress.setObjectName(QStringLiteral("PortfolioProgress"));
  progress.setAccessibleDescription(progress.objectName());
  progress.setWindowTitle(QString::fromStdString(task.title));
  progress.setWindowModality(Qt::WindowModal);
  // Reaching the maximum neither hides nor resets the dialog, so it stays until the work itself
  // ends, and a minimum duration of zero shows it at once.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  progress.setMinimumWidth(320);
  // The button, label and bar are children of the dialog and go with it; their object names and
  // accessible descriptions let them be found by name.
  auto* cancelButton = new QPushButton(QString::fromStdString(task.cancelCaption), &progress);
  cancelButton->setObjectName(QStringLiteral("CancelButton"));
  cancelButton->setAccessibleDescription(cancelButton->objectName());
  cancelButton->setAccessibleName(QString::fromStdString(task.cancelCaption));
  progress.setCancelButton(cancelButton);
  auto* label = new QLabel(&progress);
  label->setObjectName(QStringLiteral("ProgressText"));
  label->setAccessibleDescription(label->objectName());
  progress.setLabel(label);
  auto* bar = new QProgressBar(&progress);
  bar->setObjectName(QStringLiteral("ProgressBar"));
  bar->setAccessibleDescription(bar->objectName());
  progress.setBar(bar);
  // The range is at least 0 to 1, so a task with zero or negative steps still gets a bar.
  progress.setRange(0, std::max(task.steps, 1));
  const auto showDone = [&](int done) {
    // A task that reports more steps than it announced stays at the maximum. The label text comes
    // from the task's text function, and is empty without one.
    progress.setValue(std::min(done, progress.maximum()));
    const QString text = task.text ? QString::fromStdString(task.text(done)) : QString();
    progress.setLabelText(text);
    label->setAccessibleName(text);
    bar->setAccessibleName(text);
    progress.setAccessibleName(progress.windowTitle());
  };
  showDone(0);

  // Shared with the worker thread: cancel is read by the work, done is counted up by it, and
  // finished is set when it returns.
  std::atomic<bool> cancel{false};
  std::atomic<int> done{0};
  std::atomic<bool> finished{false};
  QEventLoop loop;
  // Cancel, the window's close button and Escape all stop the run; the files being computed
  // are finished, no further one is started.
  const auto stop = [&] {
    cancel = true;
    cancelButton->setEnabled(false);
  };
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, stop);
  QObject::connect(&progress, &QDialog::rejected, &loop, stop);
  QTimer poll;
  // Every 40 ms the display follows the count unless a stop was asked for, and the loop ends once
  // the worker has finished.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!cancel && progress.value() != done.load()) showDone(done.load());
    if (finished) loop.quit();
  });
  // The worker refers to this function's locals, so the join must stay before the function
  // returns.
  std::thread worker([&] {
    // The work gets the cancel flag to check and a callback that counts one step; without work the
    // thread finishes at once.
    if (task.work) task.work(cancel, [&done] { ++done; });
    finished = true;
  });
  poll.start(40);
  progress.show();
  loop.exec();
  poll.stop();
  worker.join();
  progress.hide();
  // False whenever a stop was asked for, even when the work had already done every step.
  return !cancel;
}

// The path is read as UTF-8; a set opener takes over, otherwise the desktop opens the file's
// absolute path by its kind, and the result tells whether that worked.
bool QtUserInterface::OpenDocument(std::string_view path) {
  const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  if (documentOpener_) return documentOpener_(file);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

ApplicationChoice QtUserInterface::ChooseApplication() {
  const DialogScope scope = BeforeDialog();
  AppSelect dialog(parent_);
  switch (dialog.Run()) {
    case ApplicationKind::Fan: return ApplicationChoice::Fan;
    case ApplicationKind::Pump: return ApplicationChoice::Pump;
    // The dialog closed without a choice answers Closed.
    case ApplicationKind::None: break;
  }
  return ApplicationChoice::Closed;
}

SetupOverviewResult QtUserInterface::ShowSetupOverview(SetupOverviewContent& content) {
  const DialogScope scope = BeforeDialog();
  EngUnits dialog(parent_);
  return dialog.Run(content);
}

bool QtUserInterface::ShowProgramSetup(int page) {
  const DialogScope scope = BeforeDialog();
  // Without a program-setup hook nothing can be saved, so the answer is false.
  return programSetup_ ? programSetup_(page) : false;
}

void QtUserInterface::ShowSystemsComparison(const std::function<void()>& show) {
  const DialogScope scope = BeforeDialog();
  // The comparison window is shown by the caller's callback, inside the scope.
  if (show) show();
}

void QtUserInterface::ShowAbout() {
  const DialogScope scope = BeforeDialog();
  About dialog(parent_);
  dialog.exec();
}

void QtUserInterface::ShowHelpTopic(std::string_view topic) {
  // The help window belongs to the window in front, so that a modal dialog that asked for help
  // does not block it.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr && parent_ != nullptr) owner = parent_->window();
  if (help_ == nullptr) {
    help_ = new HelpWindow(owner);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  } else if (help_->parentWidget() != owner) {
    // Changing the parent hides the window, so its geometry is taken first and put back
    // afterwards.
    const QRect placed = help_->geometry();
    help_->setParent(owner, Qt::Window);
    help_->setGeometry(placed);
  }
  // The help file is looked up in the executable's folder.
  const QString folder = QCoreApplication::applicationDirPath();
  const std::string_view file = HelpFileName();
  help_->OpenTopic(QDir(folder).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))),
                   QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size())));
  // Showing, raising and activating also brings an already open help window to the front.
  help_->show();
  help_->raise();
  help_->activateWindow();
}

bool QtUserInterface::StartCalculator() {
  // The desktop's calculator: the first of the common ones that is installed.
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (!path.isEmpty() && QProcess::startDetached(path, {})) return true;
  }
  return false;
}

void QtUserInterface::OpenWebAddress(std::string_view address) {
  // The address is read as UTF-8; whether the desktop opened it is not reported.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(address.data(), int(address.size()))));
}

bool QtUserInterface::HasDefaultPrinter() { return HasUsableDefaultPrinter(); }

bool QtUserInterface::PrintChart(std::string_view chartName) {
  // An unset chart set or an unknown name fails before any hook runs or dialog opens.
  if (charts_ == nullptr || !charts_->Has(chartName)) return false;
  // Without unit settings the axes use a point for decimals and a comma for thousands.
  NumberSeparators separators{".", ","};
  if (units_ != nullptr) separators = {units_->DecimalSeparator, units_->ThousandsSeparator};
  const DialogScope scope = BeforeDialog();
  return PrintChartWithDialog(charts_->Named(chartName), parent_, separators);
}

}  // namespace wattora
