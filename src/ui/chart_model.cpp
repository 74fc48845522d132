/*
 * Keeps chart data as values that count their own changes: every setter compares before it writes,
 * and only a real change bumps the series' or chart's revision. It also bumps the owning form's
 * revision through a pointer. ChartSet hands its form counter to each chart it adds, and Chart
 * hands it to each series it adds, so a change anywhere reaches the form's count. CopyFrom mirrors
 * another set chart by chart and series by series, reusing entries whose names match.
 */
#include "ui/chart_model.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace wattora {
namespace {

// Writes only on difference: setting a width of 2 on a series whose width is already 2 returns
// false and leaves both counters untouched.
template <typename T, typename U>
bool Assign(T& member, U&& value, std::uint64_t& revision, std::uint64_t* formRevision) {
  if (member == value) return false;
  member = std::forward<U>(value);
  ++revision;
  if (formRevision != nullptr) ++*formRevision;
  return true;
}

// A text compared before it is copied, so that setting the same text makes no copy.
bool AssignText(std::string& member, std::string_view value, std::uint64_t& revision,
                std::uint64_t* formRevision) {
  if (member == value) return false;
  member.assign(value);
  ++revision;
  if (formRevision != nullptr) ++*formRevision;
  return true;
}

// Points are the same when they are equal as numbers (0 and -0 alike); the same bits, checked
// first because that is quicker, are the same points too, even where a value is not a number.
bool SamePoints(std::span<const ChartPoint> a, std::span<const ChartPoint> b) {
  if (a.size() != b.size()) return false;
  // Empty spans are equal without reading data. Equal bytes let a point holding NaN match its own
  // copy, which operator== alone would reject; past this, 0 and -0 compare equal.
  if (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0) return true;
  return std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

template <typename T, typename U>
bool ChartSeries::Assign(T& member, U&& value) {
  return wattora::Assign(member, std::forward<U>(value), revision_, formRevision_);
}

bool ChartSeries::Replace(std::span<const ChartPoint> points) {
  if (SamePoints(points_, points)) return false;
  points_.assign(points.begin(), points.end());
  ++revision_;
  if (formRevision_ != nullptr) ++*formRevision_;
  return true;
}

bool ChartSeries::SetTitle(std::string_view title) {
  return AssignText(title_, title, revision_, formRevision_);
}
bool ChartSeries::SetColor(std::uint32_t color) { return Assign(color_, color); }
bool ChartSeries::SetFill(FillStyle fill) { return Assign(fill_, fill); }
bool ChartSeries::SetWidth(int width) { return Assign(width_, width); }
bool ChartSeries::SetActive(bool active) { return Assign(active_, active); }

ChartSeries& Chart::AddSeries(std::string name, SeriesKind kind) {
  // The name is copied into the map key because it is still moved into Order below; a duplicate
  // throws before Order changes, so Order and Series stay in step.
  auto [it, inserted] = Series.try_emplace(name);
  if (!inserted) throw std::logic_error("series '" + name + "' added twice");
  Order.push_back(std::move(name));
  it->second.kind_ = kind;
  // The series takes the chart's form counter as it stands now; later changes to the chart's
  // FormRevision do not reach it.
  it->second.formRevision_ = FormRevision;
  return it->second;
}

ChartSeries& Chart::SeriesNamed(std::string_view name) {
  auto it = Series.find(name);
  if (it == Series.end()) throw std::logic_error("unknown series '" + std::string(name) + "'");
  return it->second;
}

const ChartSeries& Chart::SeriesNamed(std::string_view name) const {
  return const_cast<Chart*>(this)->SeriesNamed(name);
}

bool Chart::SetTitle(std::string_view title) {
  return AssignText(Title, title, Revision, FormRevision);
}

// The axis is chosen by member pointer, for example &Chart::Bottom or &Chart::Left.
bool Chart::SetAxisTitle(ChartAxis Chart::*axis, std::string_view title) {
  return AssignText((this->*axis).Title, title, Revision, FormRevision);
}

bool Chart::SetAxis(ChartAxis Chart::*axis, const ChartAxis& value) {
  return Assign(this->*axis, value, Revision, FormRevision);
}

bool Chart::SetFixedMaximum(ChartAxis Chart::*axis, double maximum) {
  ChartAxis& a = this->*axis;
  // Unchanged only when already fixed at that value; an automatic axis whose Maximum is already 5
  // still counts as changed when fixed at 5.
  if (!a.AutomaticMaximum && a.Maximum == maximum) return false;
  a.AutomaticMaximum = false;
  a.Maximum = maximum;
  ++Revision;
  if (FormRevision != nullptr) ++*FormRevision;
  return true;
}

void Chart::CopyFrom(const Chart& other) {
  Title = other.Title;
  Bottom = other.Bottom;
  Left = other.Left;
  Legend = other.Legend;
  // The revision is copied, not bumped, and the form counter is not touched by the copy.
  Revision = other.Revision;
  Order = other.Order;
  // Both maps are sorted by name, so comparing keys in order tells whether they hold the same
  // series names.
  const bool sameSeries = std::equal(Series.begin(), Series.end(), other.Series.begin(), other.Series.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; });
  if (sameSeries) {
    auto mine = Series.begin();
    // Assigning into the existing entries keeps their map nodes; the defaulted copy also takes the
    // other series' form pointer, which is reset below.
    for (const auto& [name, series] : other.Series) (mine++)->second = series;
  } else {
    Series = other.Series;
  }
  // Every series, whether assigned or copied wholesale, counts in this chart's form again.
  for (auto& [name, series] : Series) series.formRevision_ = FormRevision;
}

void ChartSet::CopyFrom(const ChartSet& other) {
  const bool sameCharts = std::equal(charts_.begin(), charts_.end(), other.charts_.begin(), other.charts_.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; });
  // A different set of names is rebuilt through Add, so each new chart gets this set's form
  // counter; after that the keys line up by position.
  if (!sameCharts) {
    charts_.clear();
    for (const auto& [name, chart] : other.charts_) Add(name);
  }
  auto mine = charts_.begin();
  for (const auto& [name, chart] : other.charts_) (mine++)->second.CopyFrom(chart);
}

Chart& ChartSet::Add(std::string name) {
  auto [it, inserted] = charts_.try_emplace(name);
  if (!inserted) throw std::logic_error("chart '" + name + "' added twice");
  it->second.FormRevision = formRevision_;
  return it->second;
}

Chart& ChartSet::Named(std::string_view name) {
  auto it = charts_.find(name);
  if (it == charts_.end()) throw std::logic_error("unknown chart '" + std::string(name) + "'");
  return it->second;
}

const Chart& ChartSet::Named(std::string_view name) const {
  return const_cast<ChartSet*>(this)->Named(name);
}

}  // namespace wattora
