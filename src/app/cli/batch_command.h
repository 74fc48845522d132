#pragma once
// wattora-cli batch: one summary of many analysis files (see app/batch/portfolio.h).

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/portfolio.h"
#include "app/batch/portfolio_output.h"

namespace wattora {

struct BatchRequest {
  PortfolioSettings settings;
  PortfolioFormat format = PortfolioFormat::Csv;
  std::string out;
  std::vector<std::string> paths;
};

// Reads the arguments after "batch"; nullopt (with the reason on err) when they are wrong.
// "--" ends the options: every argument after it is a path.
std::optional<BatchRequest> ParseBatchRequest(std::span<const std::string_view> args, std::ostream& err);

// Prints the path of the summary written. Exit status 0 when every row is ok, 1 when a row is an error or the summary cannot be
// saved, 2 for wrong arguments (nothing is computed or written then). Error rows are also
// named on `err`.
int RunBatchCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace wattora
