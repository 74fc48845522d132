# The toolkit side of the form model: a window's captions, titles and spoken names in the
# active language (paths relative to src/).
set(WATTORA_UI_QT_SOURCES
  ui/qt/apply_language.cpp
  ui/qt/apply_language.h
  ui/qt/spoken_names.cpp
  ui/qt/spoken_names.h
)
