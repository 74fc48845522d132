set(WATTORA_OPTIONS_QT_SOURCES
  options/qt/qt_settings_store.cpp
  options/qt/logo_picture.cpp
  options/qt/CLOGO.cpp
  options/qt/CLOGO.ui
  options/qt/MULT.cpp
  options/qt/MULT.ui
)
