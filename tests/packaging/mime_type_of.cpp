// Prints, one line per file, the MIME type that the shared-MIME-info database on
// XDG_DATA_DIRS gives it: by its name only, or with --content by its content only.
//   wattora_mime_type_of [--content] FILE...
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList files = QCoreApplication::arguments().mid(1);
  QMimeDatabase::MatchMode mode = QMimeDatabase::MatchExtension;
  if (!files.isEmpty() && files.front() == QLatin1String("--content")) {
    mode = QMimeDatabase::MatchContent;
    files.removeFirst();
  }
  if (files.isEmpty()) {
    QTextStream(stderr) << "usage: wattora_mime_type_of [--content] FILE...\n";
    return 2;
  }
  QTextStream out(stdout);
  const QMimeDatabase database;
  for (const QString& file : files) out << database.mimeTypeForFile(file, mode).name() << '\n';
  return 0;
}
