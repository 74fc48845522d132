#pragma once
// Helpers of the main-window tests: which widgets are ours and what they read as.

#include <QString>
#include <QWidget>
#include <array>

namespace wattora {

// The step pages and the graphs page inside the main window (class and object name alike).
inline constexpr std::array<const char*, 7> kPageNames = {
    "CustomerPage",  "SystemDataPage",  "ComparisonCostsPage", "EnergyCalculationsPage",
    "EnergySavingsPage", "ReportStepPage", "GraphsPage"};

// Named widgets that we laid out, leaving out the named parts Qt builds inside its own
// widgets (tab bar scroll buttons, scroll area viewports, line edit actions).
bool IsDesignedWidget(const QWidget& widget);

// The page of kPageNames the widget sits in, or nullptr when it belongs to the shell.
const QWidget* EnclosingPage(const QWidget& widget);

// A caption as a person reads it: without the "&" that marks the access key.
QString SpokenCaption(QString caption);
// A field's caption as a person reads it: also without the closing colon.
QString SpokenFieldCaption(const QString& caption);

}  // namespace wattora
