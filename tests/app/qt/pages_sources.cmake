# Tests of the step pages of the main window (paths relative to tests/).
set(WATTORA_QT_PAGES_TEST_SOURCES
)
