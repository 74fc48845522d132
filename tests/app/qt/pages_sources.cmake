# The tests of the step pages (paths relative to tests/).
set(WATTORA_QT_PAGES_TEST_SOURCES
  app/qt/page_fixture.cpp
  app/qt/page_forms_test.cpp
  app/qt/page_inventory.cpp
  app/qt/page_layout_test.cpp
  app/qt/step_pages_test.cpp
)
