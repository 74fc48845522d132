# The report's Qt side, read back with poppler, LibreOffice and python3-xlrd.
set(WATTORA_REPORT_QT_TESTS
  report/qt/report_tools.cpp
  report/qt/report_pdf_test.cpp
  report/qt/report_layout_test.cpp
  report/qt/report_exports_test.cpp
  report/qt/report_mail_test.cpp
  report/qt/save_targets_test.cpp
)
