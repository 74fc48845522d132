#pragma once
// The portfolio summary as CSV, JSON or an XLSX workbook, and its atomic save.

#include <span>
#include <string>
#include <string_view>

#include "app/batch/portfolio.h"

namespace wattora {

enum class PortfolioFormat { Csv, Json, Xlsx };

// The column names, in their order.
std::span<const std::string_view> PortfolioColumnNames();

// The rows, then the totals row. Numbers are written in full (shortest text that reads back
// to the same number) with "." as the decimal point and no grouping; a missing figure is an
// empty CSV field, a JSON null or an empty cell.
std::string PortfolioCsv(const PortfolioResult& result);    // UTF-8, RFC 4180, CRLF line ends
std::string PortfolioJson(const PortfolioResult& result);   // an array of objects
std::string PortfolioXlsx(const PortfolioResult& result);   // a header row, the totals bold
std::string PortfolioBytes(const PortfolioResult& result, PortfolioFormat format);

// Saves the summary so that the file at `path` is either the whole summary or what was there
// before. A cancelled run is never saved. False when nothing was saved.
bool SavePortfolioSummary(const PortfolioResult& result, PortfolioFormat format, std::string_view path);

}  // namespace wattora
