// Every page fits the steps screen's tab area with real analyses in it: nothing outside the
// page, no two controls on top of each other, no text cut off. wattora_page_shots draws the
// same pages to pictures.
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <string>
#include <vector>

#include "app/curve_components.h"
#include "page_fixture.h"
#include "page_inventory.h"

namespace wattora {
namespace {

// The widgets a person sees: texts, fields, buttons, choices and chart places.
std::vector<QWidget*> VisibleControls(QWidget* page) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    // Skips Qt's internals and widgets hidden relative to the page, which works even before the
    // page itself is shown.
    if (widget->objectName().startsWith("qt_") || !widget->isVisibleTo(page)) continue;
    // A chart place is a plain QFrame with an empty layout; comparing the exact class name leaves
    // out QFrame subclasses such as QLabel.
    const bool chartPlace = QString(widget->metaObject()->className()) == "QFrame" &&
                            widget->layout() && widget->layout()->count() == 0;
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) || chartPlace) {
      controls.push_back(widget);
    }
  }
  return controls;
}

// Maps the widget's origin into page coordinates, so widgets in different containers are compared
// in one space.
QRect RectIn(QWidget* page, QWidget* widget) {
  return QRect(widget->mapTo(page, QPoint()), widget->size());
}

std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

// The page must first be able to shrink into the tab area. Each control must then lie inside it
// and overlap no later control, with each pair checked once as i<j. Labels, buttons and combo
// boxes must also be at least as big as their content needs.
void ExpectTidyLayout(QWidget* page) {
  const QSize minimum = page->minimumSizeHint();
  EXPECT_LE(minimum.width(), kPageWidth);
  EXPECT_LE(minimum.height(), kPageHeight);
  const QRect area(0, 0, kPageWidth, kPageHeight);
  const std::vector<QWidget*> controls = VisibleControls(page);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    QWidget* widget = controls[i];
    const QRect rect = RectIn(page, widget);
    EXPECT_TRUE(area.contains(rect)) << Name(widget) << " lies outside the page";
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(rect.intersects(RectIn(page, controls[j])))
          << Name(widget) << " overlaps " << Name(controls[j]);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->wordWrap()) {
        // A wrapped label is cut off when it is shorter than its width needs; an unwrapped one is
        // cut off when it is narrower than its size hint.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << Name(label) << " is cut off";
      } else {
        EXPECT_GE(label->width(), label->sizeHint().width()) << Name(label) << " is cut off";
      }
    } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
      EXPECT_GE(widget->width(), widget->sizeHint().width()) << Name(widget) << " is cut off";
    }
  }
}

// A translation may be longer than the English text: German runs up to about a third longer.
QString Longer(const QString& text) {
  // Text with no Latin letter, such as a number alone, is left as it is.
  if (!text.contains(QRegularExpression("[A-Za-z]"))) return text;
  // Appends the first third, rounded up: a 10-character text gets its first 4 characters again, 14
  // in all.
  return text + text.left((text.size() + 2) / 3);
}

void LengthenTexts(QWidget* page) {
  for (QLabel* label : page->findChildren<QLabel*>()) label->setText(Longer(label->text()));
  for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
    button->setText(Longer(button->text()));
  }
  for (QGroupBox* group : page->findChildren<QGroupBox*>()) group->setTitle(Longer(group->title()));
  for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, Longer(tabs->tabText(i)));
  }
}

struct LayoutCase {
  PageInventory page;
  std::string example;
};

void PrintTo(const LayoutCase& layoutCase, std::ostream* out) {
  *out << layoutCase.page.page << " with " << layoutCase.example;
}

class PageLayoutTest : public PagesTestWithParam<LayoutCase> {};

// NOTE2 gets the longest check message so it is laid out for its worst case, and each layout unit
// is then shown and checked in turn.
TEST_P(PageLayoutTest, FitsTheTabAreaWithoutOverlapOrCutOffText) {
  auto core = OpenExample(GetParam().example);
  std::unique_ptr<QWidget> page(GetParam().page.make());
  CopyFormInto(core->state, page.get());
  if (auto* note = page->findChild<QLabel*>("NOTE2")) note->setText(LongestCheckNote());
  for (QWidget* unit : LayoutUnits(page.get())) {
    SCOPED_TRACE(Name(unit));
    ShowForLayout(page.get(), unit);
    ExpectTidyLayout(page.get());
  }
}

// Runs as the test above, but every label, button, group title and tab caption is first lengthened
// by a third.
TEST_P(PageLayoutTest, LeavesRoomForLongerTranslations) {
  auto core = OpenExample(GetParam().example);
  std::unique_ptr<QWidget> page(GetParam().page.make());
  CopyFormInto(core->state, page.get());
  if (auto* note = page->findChild<QLabel*>("NOTE2")) note->setText(LongestCheckNote());
  LengthenTexts(page.get());
  for (QWidget* unit : LayoutUnits(page.get())) {
    SCOPED_TRACE(Name(unit));
    ShowForLayout(page.get(), unit);
    ExpectTidyLayout(page.get());
  }
}

std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (const PageInventory& page : Pages()) {
    // Each page is checked with a fan and a pump example, giving two cases per page.
    for (const char* example : {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC"}) {
      cases.push_back({page, example});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, ::testing::ValuesIn(LayoutCases()),
                         [](const auto& info) {
                           const std::string& example = info.param.example;
                           // Names the case by the page and the example's text before the first
                           // '_', e.g. CustomerPage_fan.
                           return info.param.page.page + "_" + example.substr(0, example.find('_'));
                         });

}  // namespace
}  // namespace wattora
