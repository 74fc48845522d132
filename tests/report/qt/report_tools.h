#pragma once
// Reading the report's files with tools no one here wrote: poppler's pdftotext, pdffonts,
// pdfimages and pdftoppm, LibreOffice headless, and Debian's python3 with xlrd. Each tool
// runs without a shell, with a time limit.

#include <QDir>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "report/qt/report_painter.h"
#include "ui/chart_model.h"

namespace wattora::testing {

struct ToolRun {
  bool finished = false;  // started and ended within the time limit
  int exitCode = -1;
  std::string output;     // standard output
  std::string errors;     // standard error
};

ToolRun RunTool(const QString& program, const QStringList& arguments, int timeoutSeconds = 60);

// pdftotext -layout of the whole file.
std::string PdfText(const QString& pdf);

// LibreOffice converts the inputs into `format` ("pdf", "csv") in `folder`, with a profile of
// its own below the folder and a time limit; CSV cells are written as they are shown.
// Returns the converted files that exist, in the order of the inputs: LibreOffice's exit
// status is 0 even when a conversion fails.
QStringList LibreOfficeConvert(const QStringList& inputs, const QString& format, const QString& folder);

// The positions in `text` of each figure, searched one after the other: every figure must be
// found after the one before it. Returns the figures not found in that order.
std::vector<std::string> MissingInOrder(const std::string& text, const std::vector<std::string>& figures);

// Draws each chart as a frame with its name and title, so that a test finds it on the page.
ChartPainter LabelledFramePainter(const ChartSet& charts);

}  // namespace wattora::testing
