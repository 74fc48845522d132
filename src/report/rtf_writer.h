#pragma once
// The report as an RTF document: Letter pages with the same margins, each text in a frame at
// its place on the page, the frames of the report as rectangle shapes, the logos and charts
// as embedded PNG pictures. Every text is escaped; characters beyond ASCII are written as
// Unicode escapes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "report/report_device.h"
#include "report/report_model.h"

namespace wattora {

using PictureSource = std::function<std::optional<PictureData>(const ReportPicture&)>;

std::string WriteRtf(const ReportModel& report, const PictureSource& pictures);

// A text as RTF: "\\", "{" and "}" escaped, characters beyond ASCII as "\uN?".
std::string RtfEscaped(std::string_view utf8);

}  // namespace wattora
