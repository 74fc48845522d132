/*
 * Runs outside programs as child processes with time limits and builds the tests' helpers on them.
 * PdfText and LibreOfficeConvert both go through RunTool; PdfText turns any run that failed or did
 * not finish into an empty string. MissingInOrder searches text for figures in sequence, and
 * LabelledFramePainter draws each chart as a named frame for pdftotext to find.
 */
#include "report_tools.h"

#include <QFileInfo>
#include <QProcess>

namespace wattora::testing {

// A start that takes over 10 seconds, or a run past the time limit, leaves finished false and
// exitCode at -1, with errors saying which happened. A process past its time limit is killed and
// given 5 seconds to end.
ToolRun RunTool(const QString& program, const QStringList& arguments, int timeoutSeconds) {
  ToolRun run;
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) {
    run.errors = program.toStdString() + " did not start";
    return run;
  }
  if (!process.waitForFinished(timeoutSeconds * 1000)) {
    process.kill();
    process.waitForFinished(5000);
    run.errors = program.toStdString() + " did not end within its time limit";
    return run;
  }
  // A crash leaves finished false, but the exit code and both outputs are still read.
  run.finished = process.exitStatus() == QProcess::NormalExit;
  run.exitCode = process.exitCode();
  run.output = process.readAllStandardOutput().toStdString();
  run.errors = process.readAllStandardError().toStdString();
  return run;
}

std::string PdfText(const QString& pdf) {
  const ToolRun run = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  return run.finished && run.exitCode == 0 ? run.output : std::string();
}

QStringList LibreOfficeConvert(const QStringList& inputs, const QString& format, const QString& folder) {
  const QString profile = QDir(folder).filePath(QStringLiteral("lo-profile"));
  // Comma, double quote, UTF-8, from line 1, cells as shown.
  const QString filter = format == QLatin1String("csv")
                             ? QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true")
                             : format;
  QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                        QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                        QStringLiteral("--outdir"), folder};
  arguments << inputs;
  RunTool(QStringLiteral("soffice"), arguments, 120);
  QStringList converted;
  for (const QString& input : inputs) {
    // The expected output keeps the input's complete base name, so "a.b.xlsx" converted to csv is
    // looked for as "a.b.csv".
    const QString output = QDir(folder).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.') + format);
    if (QFileInfo::exists(output)) converted << output;
  }
  return converted;
}

// A figure that is not found leaves the search position where it was. For example, text "a b a"
// with figures {"b","a","c"} finds b at 2 and a at 4, and returns {"c"}.
std::vector<std::string> MissingInOrder(const std::string& text, const std::vector<std::string>& figures) {
  std::vector<std::string> missing;
  std::size_t from = 0;
  for (const std::string& figure : figures) {
    const std::size_t at = text.find(figure, from);
    if (at == std::string::npos) {
      missing.push_back(figure);
    } else {
      from = at + figure.size();
    }
  }
  return missing;
}

ChartPainter LabelledFramePainter(const ChartSet& charts) {
  // The charts are captured by reference, so the ChartSet must outlive the painter.
  return [&charts](std::string_view name, QPainter& painter, const QRectF& area) {
    painter.save();
    // Pen width and inset scale with the area: for a 300-pixel-wide area the pen is 1 pixel wide
    // and the frame sits 6 pixels inside.
    painter.setPen(QPen(Qt::darkGreen, area.width() / 300));
    painter.drawRect(area.adjusted(area.width() / 50, area.width() / 50, -area.width() / 50, -area.width() / 50));
    QFont font(QStringLiteral("Liberation Sans"));
    // The font is at least 1 pixel, even for tiny areas.
    font.setPixelSize(std::max(1, static_cast<int>(area.height() / 16)));
    painter.setFont(font);
    const QString title = QString::fromStdString(charts.Named(name).Title);
    painter.drawText(area, Qt::AlignCenter,
                     QStringLiteral("Chart %1\n%2").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), title));
    painter.restore();
  };
}

}  // namespace wattora::testing
