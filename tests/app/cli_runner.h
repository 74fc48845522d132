#pragma once
// Runs wattora-cli's entry point in the test's process with the given arguments.

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace wattora {

inline int RunCliWith(std::vector<std::string> args, std::string& out, std::string& err) {
  std::vector<char*> argv;
  std::string program = "wattora-cli";
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  std::ostringstream o, e;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), o, e);
  out = o.str();
  err = e.str();
  return status;
}

}  // namespace wattora
