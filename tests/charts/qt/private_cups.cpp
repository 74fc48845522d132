/*
 * Runs a CUPS daemon of the test's own, rooted in a fresh temporary folder and reachable only
 * through that folder's socket. The constructor checks its preconditions, writes both
 * configuration files, exports CUPS_SERVER, starts cupsd in the foreground and polls until lpstat
 * reports the scheduler. Any failure leaves started_ false with the reason in why_. AddPdfQueue
 * then needs a started daemon; it writes cups-pdf's settings file for the queue and registers the
 * queue as the default printer through lpadmin. RemovePdfQueue and the destructor undo this, in
 * that order. Each client tool runs through Run, with CUPS_SERVER set to the private socket.
 */
#include "private_cups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <unistd.h>

namespace wattora::testing {
namespace {

constexpr char kCupsPdfPpd[] = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr char kCupsPdfBackend[] = "/usr/lib/cups/backend/cups-pdf";
// cups-pdf reads the settings of queue X from this folder, as cups-pdf-X.conf.
constexpr char kCupsPdfConfigFolder[] = "/etc/cups";
// Used twice: as a 15000 ms wait for the process to start, and as 150 polls of 100 ms for the
// scheduler to answer.
constexpr int kStartSeconds = 15;

QString CupsdConfig(const QString& socket) {
  // The daemon listens only on the given socket, with browsing and the web interface off, and
  // allows access to every location.
  return QStringLiteral(
             "LogLevel info\n"
             "Listen %1\n"
             "Browsing No\n"
             "DefaultAuthType None\n"
             "WebInterface No\n"
             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
      .arg(socket);
}

QString CupsFilesConfig(const QString& root) {
  // Every server, spool, cache, state and log path is placed under the temporary root.
  return QStringLiteral(
             "ServerRoot %1/etc\n"
             "RequestRoot %1/spool\n"
             "TempDir %1/spool/tmp\n"
             "CacheDir %1/cache\n"
             "StateDir %1/state\n"
             "AccessLog %1/log/access_log\n"
             "ErrorLog %1/log/error_log\n"
             "PageLog %1/log/page_log\n"
             "User lp\n"
             "Group lp\n"
             "SystemGroup root\n")
      .arg(root);
}

}  // namespace

// The trailing XXXXXX makes QTemporaryDir create a unique folder, and it removes that folder when
// the object is destroyed.
PrivateCups::PrivateCups() : folder_(QDir::tempPath() + "/wattora-cups-XXXXXX") {
  const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
  if (!QFileInfo(cupsd).isExecutable()) {
    why_ = "cupsd is not installed (scripts/install-deps.sh installs it)";
    return;
  }
  if (geteuid() != 0) {
    // cups-pdf takes its queue settings only from /etc/cups and its backend runs only as root.
    why_ = "a CUPS daemon with a cups-pdf queue needs root";
    return;
  }
  if (!folder_.isValid()) {
    why_ = "no temporary folder for the daemon";
    return;
  }
  const QString root = folder_.path();
  // The daemon's filters run as lp and must reach the spool below this folder.
  QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "cups-pdf-spool"}) {
    QDir(root).mkpath(sub);
  }
  socket_ = root + "/cups.sock";
  // Combining the process id with a random number below 1,000,000 keeps queue names apart across
  // runs, because the cups-pdf settings file is named after the queue in the shared /etc/cups
  // folder.
  queue_ = QStringLiteral("WattoraTest%1x%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->bounded(1000000));
  if (!WriteFile(root + "/etc/cupsd.conf", CupsdConfig(socket_)) ||
      !WriteFile(root + "/etc/cups-files.conf", CupsFilesConfig(root))) {
    why_ = "cannot write the daemon's configuration";
    return;
  }
  // Set before any CUPS client call of this process, so that its printing goes to the private
  // daemon.
  qputenv("CUPS_SERVER", socket_.toLocal8Bit());
  // A printer named in the environment would stand in for the default printer.
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  daemon_.setProcessChannelMode(QProcess::MergedChannels);
  daemon_.start(cupsd, {"-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"});
  if (!daemon_.waitForStarted(kStartSeconds * 1000)) {
    why_ = "cupsd does not start: " + daemon_.errorString();
    return;
  }
  // The daemon is up only when its socket exists and lpstat reports the scheduler as running. If
  // the process exits early, the loop stops at once.
  for (int tenth = 0; tenth < kStartSeconds * 10; ++tenth) {
    if (daemon_.state() != QProcess::Running) break;
    if (QFileInfo::exists(socket_) && Run("lpstat", {"-r"}).contains("scheduler is running")) {
      started_ = true;
      return;
    }
    QThread::msleep(100);
  }
  // After a failed start, the merged stdout and stderr of the daemon become part of why_.
  daemon_.waitForFinished(100);
  why_ = "cupsd did not come up: " + QString::fromLocal8Bit(daemon_.readAll()).trimmed();
  if (daemon_.state() == QProcess::Running) {
    daemon_.terminate();
    daemon_.waitForFinished(5000);
  }
}

PrivateCups::~PrivateCups() {
  // The queue is removed first, while the daemon can still run lpadmin. The daemon then gets 10 s
  // to exit before it is killed.
  RemovePdfQueue();
  if (daemon_.state() != QProcess::NotRunning) {
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) {
      daemon_.kill();
      daemon_.waitForFinished(5000);
    }
  }
}

bool PrivateCups::WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // write returns -1 on error. A short write still counts as success.
  return file.write(text.toUtf8()) >= 0;
}

QString PrivateCups::Run(const QString& program, const QStringList& arguments) const {
  QProcess process;
  // The child gets the system environment plus CUPS_SERVER, so a tool reaches the private daemon
  // whatever this process's environment holds.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CUPS_SERVER", socket_);
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // After 30 s the caller gets this marker text instead of the tool's output.
  if (!process.waitForFinished(30000)) return "did not finish: " + program;
  return QString::fromLocal8Bit(process.readAll());
}

QString PrivateCups::CupsPdfConfig() const { return QString(kCupsPdfConfigFolder) + "/cups-pdf-" + queue_ + ".conf"; }

QString PrivateCups::AddPdfQueue() {
  if (!started_) return "no daemon";
  // A second call does nothing and reports success.
  if (queueAdded_) return {};
  if (!QFileInfo::exists(kCupsPdfBackend) || !QFileInfo::exists(kCupsPdfPpd)) {
    return "printer-driver-cups-pdf is not installed (scripts/install-deps.sh installs it)";
  }
  const QString root = folder_.path();
  const QString settings = QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/cups-pdf-spool\n"
                                          "GSTmp %1/cups-pdf-spool\nLog %1/log\n")
                               .arg(root);
  if (!WriteFile(CupsPdfConfig(), settings)) return "cannot write " + CupsPdfConfig();
  // The flag is set before lpadmin runs, so RemovePdfQueue deletes the settings file even when
  // adding the queue fails.
  queueAdded_ = true;
  const QString added = Run("lpadmin", {"-p", queue_, "-E", "-v", "cups-pdf:/" + queue_, "-P", kCupsPdfPpd,
                                        "-o", "PageSize=Letter", "-o", "pdftops-renderer-default=pdftocairo"});
  const QString defaulted = Run("lpadmin", {"-d", queue_});
  const QString status = Run("lpstat", {"-d"});
  // Success is judged only by lpstat -d naming the queue as the default. On failure, the output of
  // all three commands is returned.
  if (!status.contains(queue_)) return "the queue was not added: " + added + defaulted + status;
  return {};
}

void PrivateCups::RemovePdfQueue() {
  if (!queueAdded_) return;
  // lpadmin -x is run only against a daemon that started. The settings file is removed in either
  // case.
  if (started_) Run("lpadmin", {"-x", queue_});
  QFile::remove(CupsPdfConfig());
  queueAdded_ = false;
}

QStringList PrivateCups::Jobs() const {
  // With -W all, lpstat lists finished jobs as well as pending ones. Empty lines are dropped, so
  // no jobs gives an empty list.
  return Run("lpstat", {"-W", "all", "-o"}).split('\n', Qt::SkipEmptyParts);
}

QStringList PrivateCups::CompletedJobs() const {
  return Run("lpstat", {"-W", "completed", "-o"}).split('\n', Qt::SkipEmptyParts);
}

}  // namespace wattora::testing
