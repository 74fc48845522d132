#pragma once
// Which of the main window's components each step page holds, taken from the core's own
// name tables, and the pages themselves.

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace wattora {

struct PageInventory {
  std::string page;                     // class name, e.g. "CustomerPage"
  std::function<QWidget*()> make;       // a new page without a parent
  std::vector<std::string> components;  // component names it holds
};

inline void PrintTo(const PageInventory& page, std::ostream* out) { *out << page.page; }

// Every step page and the graphs page.
const std::vector<PageInventory>& Pages();

// Components of the core's form that the main window itself holds: its screens, the steps'
// page control and the project bar's QNUM.
std::vector<std::string> ComponentsOutsideThePages();

}  // namespace wattora
