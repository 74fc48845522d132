# The step pages of the main window (paths relative to src/).
set(WATTORA_APP_QT_PAGES_SOURCES
)
