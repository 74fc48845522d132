#pragma once
// Charts as data: series with their points, colours, widths, titles and active states, and
// the axes. The desktop program draws them; the report takes pictures of them.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wattora {

struct ChartPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

enum class SeriesKind { Line, Bar };
enum class FillStyle { Solid, DiagonalCross };

inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kGreen = 0x008000;

class ChartSeries {
 public:
  SeriesKind Kind() const { return kind_; }
  const std::string& Title() const { return title_; }
  const std::vector<ChartPoint>& Points() const { return points_; }
  std::uint32_t Color() const { return color_; }  // 0xRRGGBB
  FillStyle Fill() const { return fill_; }        // bars only
  int Width() const { return width_; }
  bool Active() const { return active_; }
  std::uint64_t Revision() const { return revision_; }

  // Each setter bumps the revision when it changes something and says whether it did.
  // Points are compared as numbers, and points of the very same bits count as unchanged even
  // where a value is not a number. They are copied into the series' own storage, which keeps
  // its capacity: refilling a series with no more points than it held never allocates.
  bool Replace(std::span<const ChartPoint> points);
  // Room for this many points, so that no refill up to it allocates; changes nothing shown.
  void Reserve(std::size_t points) { points_.reserve(points); }
  bool Clear() { return Replace({}); }
  bool SetTitle(std::string_view title);
  bool SetColor(std::uint32_t color);
  bool SetFill(FillStyle fill);
  bool SetWidth(int width);
  bool SetActive(bool active);

 private:
  friend struct Chart;
  template <typename T, typename U>
  bool Assign(T& member, U&& value);

  SeriesKind kind_ = SeriesKind::Line;
  std::string title_;
  std::vector<ChartPoint> points_;
  std::uint32_t color_ = kBlack;
  FillStyle fill_ = FillStyle::Solid;
  int width_ = 1;
  bool active_ = true;
  std::uint64_t revision_ = 0;
  std::uint64_t* formRevision_ = nullptr;
};

struct ChartAxis {
  std::string Title;
  bool AutomaticMinimum = true;
  bool AutomaticMaximum = true;
  double Minimum = 0;
  double Maximum = 0;
  double Increment = 0;     // 0: the view chooses
  std::string ValueFormat;  // e.g. "###,###,##0.00"

  friend bool operator==(const ChartAxis&, const ChartAxis&) = default;
};

struct Chart {
  std::string Title;
  ChartAxis Bottom;
  ChartAxis Left;
  bool Legend = true;
  std::uint64_t Revision = 0;  // bumped when the title or an axis changes
  // Series by component name, in drawing order.
  std::vector<std::string> Order;
  std::map<std::string, ChartSeries, std::less<>> Series;

  ChartSeries& AddSeries(std::string name, SeriesKind kind = SeriesKind::Line);
  ChartSeries& SeriesNamed(std::string_view name);  // throws std::logic_error when unknown
  const ChartSeries& SeriesNamed(std::string_view name) const;

  bool SetTitle(std::string_view title);
  bool SetAxisTitle(ChartAxis Chart::*axis, std::string_view title);
  // Replaces the whole axis; bumps the revision when it differs.
  bool SetAxis(ChartAxis Chart::*axis, const ChartAxis& value);
  // A fixed maximum: AutomaticMaximum off and Maximum set, the rest of the axis kept.
  bool SetFixedMaximum(ChartAxis Chart::*axis, double maximum);

  // Makes the chart what `other` is, revisions included; its series keep their storage where
  // `other` has the same series. Changes go on counting in this chart's form.
  void CopyFrom(const Chart& other);

  std::uint64_t* FormRevision = nullptr;  // the owning form's revision, bumped with this one
};

// All charts of the main window by component name.
class ChartSet {
 public:
  Chart& Add(std::string name);
  Chart& Named(std::string_view name);  // throws std::logic_error when unknown
  const Chart& Named(std::string_view name) const;
  bool Has(std::string_view name) const { return charts_.contains(name); }
  template <typename F>
  void ForEach(F&& f) const {
    for (const auto& [name, chart] : charts_) f(name, chart);
  }

  // The series of a chart, by names.
  ChartSeries& SeriesOf(std::string_view chart, std::string_view series) {
    return Named(chart).SeriesNamed(series);
  }
  const ChartSeries& SeriesOf(std::string_view chart, std::string_view series) const {
    return Named(chart).SeriesNamed(series);
  }

  // Changes of every chart then also bump this counter (the form's revision).
  void AttachRevision(std::uint64_t* revision) { formRevision_ = revision; }
  // Makes every chart what it is in `other`, revisions included, and only those charts.
  void CopyFrom(const ChartSet& other);

 private:
  std::uint64_t* formRevision_ = nullptr;
  std::map<std::string, Chart, std::less<>> charts_;
};

}  // namespace wattora
