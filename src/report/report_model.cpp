/*
 * Implements the model's lookups and measurements. Lookups by name search a section's vectors in
 * order and throw std::logic_error for a name the design lacks. Layout stacks the printed sections
 * onto pages in the fixed order title, cost details, charts, all systems, and PageCount reads the
 * last page it reached.
 */
#include "report/report_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wattora {
namespace {

template <typename T>
T* FindNamed(std::vector<T>& items, std::string_view name) {
  // The first item with the name wins, so a duplicate name later in the vector is never found.
  for (T& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

[[noreturn]] void Unknown(std::string_view what, std::string_view name) {
  throw std::logic_error("the report has no " + std::string(what) + " " + std::string(name));
}

}  // namespace

bool ReportText::Blank() const {
  // An empty list of lines also counts as blank, since all_of holds on an empty range.
  return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
  });
}

void ReportText::SetText(std::string_view text) { lines.assign(1, std::string(text)); }

std::size_t ReportText::VisibleLines() const {
  if (!fixedHeight) return lines.size();
  // Block height 75 with spacing 15 gives 5 lines. The 0.01 keeps a quotient that falls just under
  // a whole number from losing a line.
  const auto fitting = static_cast<std::size_t>(std::floor(box.height / LineSpacing() + 0.01));
  return std::min(lines.size(), fitting);
}

double ReportText::LineSpacingFor(double fontHeight) {
  // Ascent plus descent of the report font is 1.149 em.
  return std::round(fontHeight * 1.149);
}

ReportText& ReportSection::Text(std::string_view name) {
  if (ReportText* text = FindNamed(texts, name)) return *text;
  Unknown("text", name);
}

const ReportText& ReportSection::Text(std::string_view name) const {
  // The const forms share the lookup by casting const away; the result goes back as const and is
  // not changed.
  return const_cast<ReportSection*>(this)->Text(name);
}

bool ReportSection::HasText(std::string_view name) const {
  return FindNamed(const_cast<std::vector<ReportText>&>(texts), name) != nullptr;
}

ReportFrame& ReportSection::Frame(std::string_view name) {
  if (ReportFrame* frame = FindNamed(frames, name)) return *frame;
  Unknown("frame", name);
}

const ReportFrame& ReportSection::Frame(std::string_view name) const {
  return const_cast<ReportSection*>(this)->Frame(name);
}

ReportPicture& ReportSection::Picture(std::string_view name) {
  if (ReportPicture* picture = FindNamed(pictures, name)) return *picture;
  Unknown("picture", name);
}

const ReportPicture& ReportSection::Picture(std::string_view name) const {
  return const_cast<ReportSection*>(this)->Picture(name);
}

ReportText& ReportModel::Text(std::string_view name) {
  // The first section in this order that holds the name is the one whose text is returned.
  for (ReportSection* section : {&title, &costDetails, &charts, &allSystems}) {
    if (section->HasText(name)) return section->Text(name);
  }
  Unknown("text", name);
}

const ReportText& ReportModel::Text(std::string_view name) const {
  return const_cast<ReportModel*>(this)->Text(name);
}

std::vector<PlacedSection> ReportModel::Layout() const {
  std::vector<PlacedSection> placed;
  int page = 0;
  double used = 0;
  for (const ReportSection* section : {&title, &costDetails, &charts, &allSystems}) {
    if (!section->Printed()) continue;
    const double height = std::min(section->printedHeight, kReportPrintableHeight);
    // The first printed section always lands on page 0 at top 0, even if it starts a page of its
    // own. Later ones move to a new page when they ask for one or would overflow the page, e.g.
    // 960 used + 723 > 960.
    if (!placed.empty() && (section->startsNewPage || used + height > kReportPrintableHeight)) {
      ++page;
      used = 0;
    }
    placed.push_back({section, page, used});
    used += height;
  }
  return placed;
}

int ReportModel::PageCount() const {
  const std::vector<PlacedSection> placed = Layout();
  // 0 when no section is printed.
  return placed.empty() ? 0 : placed.back().page + 1;
}

}  // namespace wattora
