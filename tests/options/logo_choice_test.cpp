/*
 * Drives the logo picker through its begin, pick and cancel steps with a scripted interface. The
 * tests check which path stays current, whether a picture counts as chosen and shown, and when a
 * warning is raised. They also check that the file-dialog filter offers only the formats the given
 * predicate accepts, in a fixed order, with names in the active language.
 */
#include "options/logo_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/scripted_user_interface.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

TEST(LogoChoice, OpeningShowsAnExistingPictureOnly) {
  ScriptedUserInterface ui;
  LogoChoice loaded = BeginLogoChoice(ui, "/a/logo.png", PictureStatus::Loaded);
  EXPECT_TRUE(loaded.PictureChosen);
  EXPECT_TRUE(loaded.PictureShown);
  // A missing picture at the start leaves nothing chosen and raises no message, though its path is
  // kept.
  LogoChoice missing = BeginLogoChoice(ui, "/a/gone.png", PictureStatus::Missing);
  EXPECT_FALSE(missing.PictureChosen);
  EXPECT_FALSE(missing.PictureShown);
  EXPECT_EQ(missing.CurrentPath, "/a/gone.png");
  EXPECT_TRUE(ui.Messages().empty());

  LogoChoice broken = BeginLogoChoice(ui, "/a/broken.png", PictureStatus::Unreadable);
  EXPECT_FALSE(broken.PictureChosen);
  EXPECT_FALSE(broken.PictureShown);
  EXPECT_EQ(broken.CurrentPath, "/a/broken.png");  // the path stays
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].key, "IDS_1");
  EXPECT_EQ(ui.Messages()[0].type, MessageType::Warning);
  // The warning text carries the path after a carriage return.
  EXPECT_NE(ui.Messages()[0].text.find("\r/a/broken.png"), std::string::npos);
}

TEST(LogoChoice, SelectingAndCancelling) {
  ScriptedUserInterface ui;
  LogoChoice choice = BeginLogoChoice(ui, "/a/old.png", PictureStatus::Missing);
  // An unreadable pick warns and leaves the earlier path and flags untouched.
  PickLogoFile(ui, choice, "/b/picture.wmf", PictureStatus::Unreadable);
  EXPECT_EQ(choice.CurrentPath, "/a/old.png");
  EXPECT_FALSE(choice.PictureChosen);
  EXPECT_EQ(ui.Messages().size(), 1u);

  PickLogoFile(ui, choice, "/b/new.png", PictureStatus::Loaded);
  EXPECT_EQ(choice.CurrentPath, "/b/new.png");
  EXPECT_TRUE(choice.PictureChosen);
  EXPECT_TRUE(choice.PictureShown);

  // A later unreadable pick keeps the good picture.
  PickLogoFile(ui, choice, "/b/vanished.png", PictureStatus::Missing);
  EXPECT_EQ(choice.CurrentPath, "/b/new.png");
  EXPECT_TRUE(choice.PictureChosen);
  // Unlike at the start, a missing file on a later pick raises a warning.
  EXPECT_EQ(ui.Messages().size(), 2u);

  // Cancelling goes back to the path the choice began with, not to the last good pick.
  CancelLogoChoice(choice);
  EXPECT_EQ(choice.CurrentPath, "/a/old.png");
}

TEST(LogoChoice, FilterOffersWhatTheLoaderReads) {
  const std::set<std::string_view> readable = {"png", "jpg", "jpeg", "bmp", "ico", "gif"};
  // The All entry joins the accepted extensions, then each accepted one gets its own entry, jpg
  // and jpeg under the same name. The predicate accepts gif, but gif is not among the formats
  // offered, so it never appears.
  EXPECT_EQ(LogoFileFilter([&](std::string_view e) { return readable.count(e) > 0; }),
            "All (*.png *.jpg *.jpeg *.bmp *.ico);;Portable Network Graphics (*.png);;"
            "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico)");
  EXPECT_EQ(LogoFileFilter([](std::string_view) { return true; }),
            "All (*.png *.apf *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Portable Network Graphics (*.png);;"
            "APRO APF Format (*.apf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;"
            "Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)");
}

TEST(LogoChoice, FilterNamesReadInTheLanguage) {
  // The language is reset before the check, so a failing expectation cannot leave later tests
  // running in language 1.
  SetActiveLanguage(1);
  const std::string filter = LogoFileFilter([](std::string_view e) { return e == "png" || e == "bmp"; });
  SetActiveLanguage(0);
  EXPECT_EQ(filter, "Alle Bilddateien (*.png *.bmp);;PNG-Grafik (*.png);;Bitmap-Dateien (*.bmp)");
}

}  // namespace
}  // namespace wattora
