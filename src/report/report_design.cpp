/*
 * Builds the empty report design. CreateReport fills the four sections of a fresh ReportModel with
 * named texts, frames and pictures at fixed places in design units. Texts come from constant
 * TextRow tables. MakeText turns each row's Style bits into alignment, weight, colour and
 * wrapping, and with kCaption it gives the text a fixed caption looked up by the text's own name.
 * Cost lists, chart places and the all-systems table are made in loops from a few placement
 * constants. Their names come from the exported name helpers, so later fillers can find each block
 * by name.
 */
#include "report/report_design.h"

#include "report/report_texts.h"

namespace wattora {
namespace {

// Bits that are combined with |. Each one is a separate power of two, so MakeText tests each on
// its own. When a row sets both kBlue and kGrey, grey wins, because MakeText applies it last.
enum Style : unsigned {
  kPlain = 0,
  kBold = 1,
  kBlue = 2,
  kUnderline = 4,
  kRight = 8,
  kWrap = 16,
  kGrey = 32,
  kCaption = 64,  // the design holds a fixed caption: the report table's text of this name
  kBottom = 128,  // a wrapped block whose lines end at its bottom
};

// The rules under the columns: the same in every language.
constexpr std::string_view kShortRule = "======";
constexpr std::string_view kRule = "=======";
// kShortRule and kRule sit under the duty-cycle hours and energy columns of the title section.
// kLongRule sits under the cost amounts and the incentive column.
constexpr std::string_view kLongRule = "=============";

// One design row for MakeText: the name fillers look the text up by, its box in design units, its
// Style bits and its em height. `name` is a view, so the string it refers to must outlive the
// MakeText call, as the local strings in AddCostList do.
struct TextRow {
  std::string_view name;
  double left;
  double top;
  double width;   // the column of right-aligned and wrapped texts; 0 runs on
  double height;  // the block height of memos; 0 is one line
  unsigned style;
  // Rows that leave this out get 13, the report's usual em height.
  double fontHeight = 13;
};

// Blue bold box titles whose text is a fixed caption.
constexpr unsigned kTitle = kBold | kBlue | kCaption;

// The title section: the company, customer and project data, the system data, the duty
// cycle with the annual energy of both systems, and the energy-savings box.
constexpr TextRow kTitleTexts[] = {
    {"ReportTitle", 308, 105, 400, 0, kRight | kCaption, 27},
    {"CompanyAddress", 8, 92, 250, 93, kWrap, 11},
    {"DateCaption", 428, 162, 0, 0, kBold | kCaption},
    {"DateText", 478, 162, 0, 0, kPlain},
    {"CustomerCaption", 8, 187, 0, 0, kBold | kCaption},
    {"CustomerLines", 8, 211, 278, 150, kPlain},
    {"PreparedByCaption", 427, 187, 0, 0, kBold | kCaption},
    {"PreparedByLines", 427, 211, 278, 150, kPlain},
    {"ApplicationLine", 8, 363, 0, 0, kBold | kUnderline, 16},
    {"ProjectCaption", 209, 364, 100, 0, kBold | kRight | kCaption},
    {"ProjectName", 312, 364, 0, 0, kPlain},
    // The left box.
    {"SystemDataTitle", 8, 390, 0, 0, kTitle},
    {"SystemDataCaptions", 8, 411, 0, 0, kPlain},
    {"SystemDataValues", 136, 411, 106, 0, kRight},
    {"MotorDataTitle", 8, 481, 0, 0, kTitle},
    {"MotorDataCaptions", 8, 500, 0, 0, kPlain},
    {"MotorDataValues", 136, 500, 106, 0, kRight},
    {"DriveDataTitle", 8, 536, 0, 0, kTitle},
    {"DriveDataCaptions", 8, 555, 0, 0, kPlain},
    {"DriveDataValues", 136, 555, 106, 0, kRight},
    {"ElectricityTitle", 8, 608, 0, 0, kTitle},
    {"ElectricityCaptions", 8, 628, 0, 0, kPlain},
    {"ElectricityValues", 120, 628, 122, 0, kRight},
    // The right box.
    {"DutyCycleTitle", 259, 390, 0, 0, kTitle},
    {"FlowTitle", 259, 409, 54, 0, kBold | kRight | kCaption},
    {"TimeShareTitle", 326, 409, 55, 0, kBold | kRight | kCaption},
    {"TimeHoursTitle", 394, 409, 64, 0, kBold | kRight | kCaption},
    {"FlowColumn", 259, 430, 46, 0, kRight},
    {"ShareColumn", 328, 430, 33, 0, kRight},
    {"HoursColumn", 394, 430, 48, 0, kRight},
    {"ComparisonName", 446, 390, 180, 0, kBold | kBlue | kRight},
    {"DriveName", 640, 390, 65, 0, kBold | kBlue | kRight | kCaption},
    {"ComparisonEnergyUnit", 472, 409, 153, 0, kBold | kRight | kCaption},
    {"DriveEnergyUnit", 640, 409, 65, 0, kBold | kRight | kCaption},
    {"ComparisonEnergyColumn", 472, 430, 153, 0, kRight},
    {"DriveEnergyColumn", 640, 430, 65, 0, kRight},
    {"HoursRule", 394, 596, 48, 0, kRight},
    {"ComparisonEnergyRule", 472, 596, 153, 0, kRight},
    {"DriveEnergyRule", 640, 596, 65, 0, kRight},
    {"TotalCaption", 328, 618, 0, 0, kBold | kCaption},
    {"TotalHours", 394, 618, 48, 0, kBold | kRight},
    {"ComparisonTotal", 472, 618, 153, 0, kBold | kRight},
    {"DriveTotal", 640, 618, 65, 0, kBold | kRight},
    {"LimitNote", 266, 660, 0, 0, kCaption},
    {"EnergySavingsCaption", 440, 640, 0, 0, kTitle},
    {"EnergySavingsValue", 640, 640, 65, 0, kBold | kRight},
    {"CostSavingsCaption", 440, 660, 0, 0, kTitle},
    {"CostSavingsValue", 640, 660, 65, 0, kBold | kRight},
    // The energy-savings box.
    {"SavingsBoxTitle", 8, 685, 0, 0, kTitle},
    {"IndividualCostsTitle", 8, 702, 0, 0, kBold | kUnderline | kCaption},
    {"CostComparisonTitle", 339, 702, 0, 0, kBold | kUnderline | kCaption},
    {"ComparisonBoxTitle", 8, 723, 0, 0, kBold},
    {"ComparisonBoxCaptions", 19, 747, 0, 0, kPlain},
    {"ComparisonBoxValues", 144, 747, 172, 0, kBlue | kRight},
    {"DriveBoxTitle", 8, 811, 0, 0, kBold | kCaption},
    {"DriveBoxCaptions", 19, 838, 0, 0, kPlain},
    {"DriveBoxValues", 144, 838, 170, 0, kBlue | kRight},
    {"NetSavingsTitle", 339, 723, 0, 0, kBold | kCaption},
    {"NetSavingsCaptions", 347, 747, 0, 0, kPlain},
    {"NetSavingsValues", 544, 747, 144, 0, kBlue | kRight},
    {"InitialCostNote", 347, 827, 0, 0, kGrey},
    {"PaybackTitle", 339, 855, 0, 0, kBold | kCaption},
    {"PaybackCaption", 347, 878, 0, 0, kPlain},
    {"PaybackValue", 544, 878, 144, 0, kBlue | kRight},
    // One line at 913; a language whose text wraps puts its first line higher, so that no line
    // meets the frame of the energy-savings box at 932.
    {"Disclaimer", 19, 900, 690, 26, kWrap | kBottom | kCaption, 11},
};

// One cost list of the cost-details section: title, names, amounts, the rule, "Total:" and
// the total.
struct CostListPlace {
  // Every block of the list is named by this prefix plus a suffix, e.g. "DriveInitial" gives
  // "DriveInitialTitle" and "DriveInitialTotal".
  std::string_view prefix;
  double left;        // titles, names and "Total:"
  double amountLeft;  // the amount column, 102 wide
  double top;         // the title
  // The rows of the names and amounts blocks. A count of 5 puts the rule at 312 and the total at
  // 336; any other count puts them at 472 and 496 (see AddCostList).
  int lines;
};

// Initial-cost lists above annual ones, the comparison system on the left and the drive at 368 on
// the right; each amount column starts 208 right of its names.
constexpr CostListPlace kCostLists[] = {
    {"ComparisonInitial", 16, 224, 200, 5},
    {"DriveInitial", 368, 584, 200, 5},
    {"ComparisonAnnual", 16, 224, 376, 4},
    {"DriveAnnual", 368, 584, 376, 4},
};

// The drive cost and incentive figures share one right-aligned column at 520, 166 wide; the footer
// sits at 917 like the chart and all-systems footers.
constexpr TextRow kCostTexts[] = {
    {"CostTitle", 251, 12, 0, 0, kTitle},
    {"NotDefinedNote", 16, 48, 0, 0, kBold | kCaption},
    {"DriveCostCaption", 368, 48, 0, 0, kBold},
    {"DriveCostAmount", 520, 48, 166, 0, kRight},
    {"IncentiveCaption", 368, 72, 0, 0, kBold},
    {"IncentiveRate", 520, 72, 166, 0, kRight},
    {"IncentiveMotor", 520, 96, 166, 0, kRight},
    {"IncentiveRule", 520, 120, 166, 0, kRight},
    {"IncentiveTotal", 520, 144, 166, 0, kBold | kRight},
    {"CostFooter", 267, 917, 0, 0, kBold | kCaption},
};

// Only the footer: the five charts are pictures that CreateReport adds in a loop.
constexpr TextRow kChartTexts[] = {
    {"ChartFooter", 267, 917, 0, 0, kBold | kCaption},
};

// The page "Comparison of All Systems": its title, the economics it is computed with, a table of
// the drive and every conventional system, and the bar chart of their annual energy cost.
constexpr TextRow kAllSystemsTexts[] = {
    {"AllSystemsTitle", 0, 12, 0, 0, kTitle, 16},
    {"AllSystemsEconomics", 0, 40, 720, 30, kWrap, 11},
    {"AllSystemsChartTitle", 0, 330, 0, 0, kBold | kBlue},
    {"AllSystemsFooter", 267, 917, 0, 0, kBold | kCaption},
};
// The table's columns: the system, then nine figures.
constexpr double kAllSystemsFirstColumn = 112;
// Column 0 is 112 wide and columns 1 to 9 are 67 each: 112 + 9 * 67 = 715, inside the 720-unit
// printable width.
constexpr double kAllSystemsColumn = 67;
constexpr double kAllSystemsHeaderTop = 80;
// Headers start at 80 and end at 132 (80 + 52), just above the first row at 140.
constexpr double kAllSystemsHeaderHeight = 52;
constexpr double kAllSystemsRowTop = 140;
constexpr double kAllSystemsRowHeight = 22;
}  // namespace

// The top of the row after the last one filled. For 3 rows: 140 + 3 * 22 = 206. For 0 rows it is
// 140, the top of the first row.
double AllSystemsTableBottom(int rows) { return kAllSystemsRowTop + rows * kAllSystemsRowHeight; }

namespace {

struct PlaceRow {
  double left;
  double top;
};
// Two columns at 16 and 368 and rows at 30, 336 and 640; the fifth place is alone on the left.
// With 337 x 265 each, 16 + 337 = 353 stays left of 368, and 640 + 265 = 905 stays above the
// footer at 917.
constexpr PlaceRow kChartPlaces[kChartPlaceCount] = {{16, 30}, {368, 30}, {16, 336}, {368, 336}, {16, 640}};
constexpr double kChartPlaceWidth = 337;
constexpr double kChartPlaceHeight = 265;

// A row's box is copied as it is. A height of 0 means one line: the height then becomes the line
// spacing of the row's font (13 gives 15), and the block is not fixed. Only kCaption texts get
// text here; the rest stay without lines until a filler sets them.
ReportText MakeText(const TextRow& row) {
  ReportText text;
  text.name = std::string(row.name);
  text.box = {row.left, row.top, row.width, row.height};
  text.fontHeight = row.fontHeight;
  // This must be read before the next line replaces a zero height, or every text would count as a
  // fixed block and be cut to its box.
  text.fixedHeight = text.box.height > 0;
  if (text.box.height == 0) text.box.height = ReportText::LineSpacingFor(row.fontHeight);
  text.align = (row.style & kRight) != 0 ? TextAlign::Right : TextAlign::Left;
  text.bold = (row.style & kBold) != 0;
  text.underline = (row.style & kUnderline) != 0;
  text.wordWrap = (row.style & kWrap) != 0;
  text.alignBottom = (row.style & kBottom) != 0;
  if ((row.style & kBlue) != 0) text.color = kReportBlue;
  if ((row.style & kGrey) != 0) text.color = kReportGrey;
  if ((row.style & kCaption) != 0) text.SetText(ReportCaption(row.name));
  return text;
}

// Taking the array by reference lets N be deduced, so both the static tables and AddCostList's
// local rows work; texts are appended in table order.
template <std::size_t N>
void AddTexts(ReportSection& section, const TextRow (&rows)[N]) {
  for (const TextRow& row : rows) section.texts.push_back(MakeText(row));
}

// Adds the six texts of one cost list. For "ComparisonInitial" at top 200 with 5 lines, the names
// and amounts blocks start at 224 and are fixed at 5 * 15 = 75 high, ending at 299. The rule
// follows at 312 and the total at 336. An annual list at 376 has 4 lines from 400 to 460, its rule
// at 472 and its total at 496.
void AddCostList(ReportSection& section, const CostListPlace& list) {
  const std::string prefix(list.prefix);
  // 15 design units for the 13-unit font.
  const double line = ReportText::LineSpacingFor(13);
  const double ruleTop = list.lines == 5 ? 312 : 472;
  const double totalTop = list.lines == 5 ? 336 : 496;
  const std::string title = prefix + "Title";
  const std::string names = prefix + "Names";
  const std::string amounts = prefix + "Amounts";
  const std::string rule = prefix + "Rule";
  const std::string totalCaption = prefix + "TotalCaption";
  const std::string total = prefix + "Total";
  // The rows' names are views into the local strings above. This holds only because MakeText
  // copies them before this function returns.
  const TextRow rows[] = {
      {title, list.left, list.top, 0, 0, kBold | kBlue},
      {names, list.left, list.top + 24, 198, line * list.lines, kPlain},
      {amounts, list.amountLeft, list.top + 24, 102, line * list.lines, kRight},
      {rule, list.amountLeft, ruleTop, 102, 0, kRight},
      {totalCaption, list.left, totalTop, 0, 0, kBold},
      {total, list.amountLeft, totalTop, 102, 0, kBold | kRight},
  };
  AddTexts(section, rows);
  // The rule is found by the name just added, so this lookup cannot throw.
  section.Text(rule).SetText(kLongRule);
}

}  // namespace

// Places are numbered from 1; kChartPlaces is indexed from 0, hence place - 1 in CreateReport.
std::string ChartPlaceName(int place) { return "ChartPlace" + std::to_string(place); }

std::string AllSystemsHeaderName(int column) { return "AllSystemsHeader" + std::to_string(column); }

// Row 2, column 3 gives "AllSystemsCell2_3".
std::string AllSystemsCellName(int row, int column) {
  return "AllSystemsCell" + std::to_string(row) + "_" + std::to_string(column);
}

// Each call builds a new model. Captions are read through ReportCaption at this moment, so they
// are in the language active then.
ReportModel CreateReport() {
  ReportModel report;
  report.caption = std::string(ReportCaption("ReportCaption"));

  ReportSection& title = report.title;
  title.name = "TitleSection";
  // The design is taller than the 960-unit printable height. Layout caps it at 960, so the title
  // fills the first page on its own.
  title.designHeight = 1033;
  title.printedHeight = 1033;
  AddTexts(title, kTitleTexts);
  title.Text("HoursRule").SetText(kShortRule);
  title.Text("ComparisonEnergyRule").SetText(kRule);
  title.Text("DriveEnergyRule").SetText(kRule);
  // DataFrame runs from 384 to 945 and encloses the system and duty boxes (387 to 682) and the
  // savings box (683 to 932).
  title.frames = {
      {"DataFrame", {0, 384, 720, 561}},
      {"SystemBoxFrame", {5, 387, 241, 295}},
      {"DutyBoxFrame", {250, 387, 465, 295}},
      {"SavingsBoxFrame", {5, 683, 710, 249}},
  };
  title.pictures = {
      {"CompanyLogo", {8, 8, 250, 80}, PictureKind::CompanyLogo, {}},
      {"ProductLogo", {512, 5, 196, 88}, PictureKind::ProductLogo, "product"},
  };

  ReportSection& costs = report.costDetails;
  costs.name = "CostDetailsSection";
  costs.designHeight = 784;
  // Layout uses the printed height of 723, not the design height. After the full title page, 960 +
  // 723 does not fit, so this section starts page 2.
  costs.printedHeight = 723;
  AddTexts(costs, kCostTexts);
  costs.Text("IncentiveRule").SetText(kLongRule);
  for (const CostListPlace& list : kCostLists) AddCostList(costs, list);
  costs.frames = {{"CostFrame", {0, 0, 720, 537}}};

  ReportSection& charts = report.charts;
  charts.name = "ChartSection";
  charts.designHeight = 960;
  charts.printedHeight = 700;
  // The charts always take a page of their own, whatever room is left above.
  charts.startsNewPage = true;
  AddTexts(charts, kChartTexts);
  for (int place = 1; place <= kChartPlaceCount; ++place) {
    const PlaceRow& at = kChartPlaces[place - 1];
    charts.pictures.push_back(
        {ChartPlaceName(place), {at.left, at.top, kChartPlaceWidth, kChartPlaceHeight}, PictureKind::Chart, {}});
  }

  ReportSection& all = report.allSystems;
  all.name = "AllSystemsSection";
  all.designHeight = 960;
  // A printed height of 0 keeps the section out of Layout and PageCount until a later step gives
  // it one.
  all.printedHeight = 0;
  all.startsNewPage = true;
  AddTexts(all, kAllSystemsTexts);
  for (int column = 0; column < kAllSystemsColumns; ++column) {
    // Column 3, for example, starts at 112 + 2 * 67 = 246. Taking 4 off the width leaves a gap
    // between columns: widths of 108 and 63.
    const double left = column == 0 ? 0 : kAllSystemsFirstColumn + (column - 1) * kAllSystemsColumn;
    const double width = (column == 0 ? kAllSystemsFirstColumn : kAllSystemsColumn) - 4;
    const unsigned align = column == 0 ? kPlain : kRight;
    const std::string header = AllSystemsHeaderName(column);
    // Headers are wrapped captions aligned to the bottom of a 52-high block, so a header of
    // several lines grows upwards and its last line stays just over the rows.
    all.texts.push_back(MakeText({header, left, kAllSystemsHeaderTop, width, kAllSystemsHeaderHeight, kBold | kWrap | kBottom | kCaption | align, 11}));
    for (int row = 0; row < kAllSystemsRows; ++row) {
      const std::string cell = AllSystemsCellName(row, column);
      // Cells are one-line labels of the 11-unit font; their line spacing is round(12.639) = 13,
      // inside the 22-unit row pitch.
      all.texts.push_back(MakeText({cell, left, kAllSystemsRowTop + row * kAllSystemsRowHeight, width, 0, align, 11}));
    }
  }
  // Around the table; its height follows the rows filled.
  all.frames = {{"AllSystemsFrame", {0, kAllSystemsHeaderTop - 6, 720, 0}}};
  // The chart's source is kAllSystemsChartName. It sits under its title at 330 and runs from 352
  // to 872, above the footer at 917.
  all.pictures = {{"AllSystemsChart", {0, 352, 720, 520}, PictureKind::Chart, std::string(kAllSystemsChartName)}};
  return report;
}

}  // namespace wattora
