# The main window, its dialogs and the Qt side of the user-interface port (paths relative
# to src/). The Designer forms are in app/qt/forms/.
set(WATTORA_APP_QT_SOURCES
  app/qt/Fan.cpp
  app/qt/Fan.h
  app/qt/forms/Fan.ui
  app/qt/Loadscr.cpp
  app/qt/Loadscr.h
  app/qt/forms/Loadscr.ui
  app/qt/About.cpp
  app/qt/About.h
  app/qt/forms/About.ui
  app/qt/AppSelect.cpp
  app/qt/AppSelect.h
  app/qt/forms/AppSelect.ui
  app/qt/EngUnits.cpp
  app/qt/EngUnits.h
  app/qt/forms/EngUnits.ui
  app/qt/desktop_resources.cpp
  app/qt/window_placement.cpp
  app/qt/desktop_style.cpp
  app/qt/qt_user_interface.cpp
  app/qt/report_charts.cpp
  app/qt/form_binder.cpp
  app/qt/form_binder.h
  app/qt/apply_language.cpp
  app/qt/images/wattora_images.qrc
)
