#include "app/qt/Fan.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace wattora {
namespace {

TEST(MainWindow, OpensWithTheFirstBuildAndCloses) {
  TestApplication();
  Fan window;
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.State().table.ParameterCount(), 59);
  EXPECT_TRUE(window.State().WindowCreated);
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace wattora
