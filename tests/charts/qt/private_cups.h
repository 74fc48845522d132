#pragma once
// A CUPS daemon of the test's own: its configuration, spool, logs and socket live in a fresh
// folder, it listens only on that folder's socket, and it is stopped and removed at the end.
// Its one queue prints through cups-pdf into the folder, so that a test can read what was
// printed. The system's own spooler is never used or touched.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace wattora::testing {

class PrivateCups {
 public:
  // Starts the daemon and points this process's CUPS clients (CUPS_SERVER) at it; the process
  // must not have talked to CUPS before. Check Started().
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Started() const { return started_; }
  // Why the daemon could not start.
  const QString& Why() const { return why_; }

  // Adds the cups-pdf queue (Letter pages, the pdftocairo renderer) as the default printer;
  // empty on success, otherwise what failed.
  QString AddPdfQueue();
  // Removes the queue again, if there is one.
  void RemovePdfQueue();
  const QString& QueueName() const { return queue_; }
  // Where the queue puts the PDF files it prints.
  QString OutputFolder() const { return folder_.path() + "/out"; }
  // Every job the daemon has seen, and those it has finished, one line each.
  QStringList Jobs() const;
  QStringList CompletedJobs() const;

 private:
  QString Run(const QString& program, const QStringList& arguments) const;
  QString CupsPdfConfig() const;
  bool WriteFile(const QString& path, const QString& text);

  QTemporaryDir folder_;
  QString socket_;
  QString queue_;
  QProcess daemon_;
  bool started_ = false;
  bool queueAdded_ = false;
  QString why_;
};

}  // namespace wattora::testing
