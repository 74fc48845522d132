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
if(WIN32)
  list(APPEND WATTORA_REPORT_QT_SOURCES report/qt/mapi_mail_client.cpp)
else()
  list(APPEND WATTORA_REPORT_QT_SOURCES report/qt/xdg_email_client.cpp)
endif()
