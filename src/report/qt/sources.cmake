set(WATTORA_REPORT_QT_SOURCES
  report/qt/report_painter.cpp
  report/qt/product_logo.cpp
  report/qt/report_preview.cpp
  report/qt/qt_report_device.cpp
  report/qt/xlsx_library.cpp
  report/qt/xlsx_writer.cpp
  report/qt/ExportIt.cpp
  report/qt/ExportIt.ui
  report/qt/mailit.cpp
  report/qt/mailit.ui
)
# On Windows the core's Simple MAPI client (report/mapi_mail_client.cpp) hands mail over.
if(NOT WIN32)
  list(APPEND WATTORA_REPORT_QT_SOURCES report/qt/xdg_email_client.cpp)
endif()
