#include "ui/chart_model.h"

#include <stdexcept>

namespace wattora {
namespace {

template <typename T, typename U>
bool Assign(T& member, U&& value, std::uint64_t& revision, std::uint64_t* formRevision) {
  if (member == value) return false;
  member = std::forward<U>(value);
  ++revision;
  if (formRevision != nullptr) ++*formRevision;
  return true;
}

}  // namespace

template <typename T, typename U>
bool ChartSeries::Assign(T& member, U&& value) {
  return wattora::Assign(member, std::forward<U>(value), revision_, formRevision_);
}

bool ChartSeries::Replace(std::vector<ChartPoint> points) { return Assign(points_, std::move(points)); }
bool ChartSeries::SetTitle(std::string_view title) { return Assign(title_, std::string(title)); }
bool ChartSeries::SetColor(std::uint32_t color) { return Assign(color_, color); }
bool ChartSeries::SetFill(FillStyle fill) { return Assign(fill_, fill); }
bool ChartSeries::SetWidth(int width) { return Assign(width_, width); }
bool ChartSeries::SetActive(bool active) { return Assign(active_, active); }

ChartSeries& Chart::AddSeries(std::string name, SeriesKind kind) {
  auto [it, inserted] = Series.try_emplace(name);
  if (!inserted) throw std::logic_error("series '" + name + "' added twice");
  Order.push_back(std::move(name));
  it->second.kind_ = kind;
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

bool Chart::SetTitle(std::string_view title) { return Assign(Title, std::string(title), Revision, FormRevision); }

bool Chart::SetAxisTitle(ChartAxis Chart::*axis, std::string_view title) {
  return Assign((this->*axis).Title, std::string(title), Revision, FormRevision);
}

bool Chart::SetAxis(ChartAxis Chart::*axis, const ChartAxis& value) {
  return Assign(this->*axis, value, Revision, FormRevision);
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
