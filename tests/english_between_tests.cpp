// Tests that switch the program to German (loading a LANGUAGE=1 option, for one) leave it in
// English for the next test, whichever order the tests run in.
#include <gtest/gtest.h>

#include "ui/help_file.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

class EnglishAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    SetActiveLanguage(0);
    SelectHelpFile();
  }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EnglishAfterEachTest);
  return true;
}();

}  // namespace
}  // namespace wattora
