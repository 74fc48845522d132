set(WATTORA_REPORT_SOURCES
  report/report_model.cpp
  report/report_design.cpp
  report/report_texts.cpp
  report/Rep2.cpp
  report/spreadsheet_layout.cpp
  report/text_width.cpp
  report/compound_file.cpp
  report/xls_writer.cpp
  report/xlsx_package.cpp
  report/rtf_writer.cpp
  report/mail_client.cpp
  report/private_temp_folder.cpp
  report/report_output.cpp
)
# The mail hand-over on Windows, without the toolkit: Simple MAPI of MAPI32.DLL.
if(WIN32)
  list(APPEND WATTORA_REPORT_SOURCES report/mapi_mail_client.cpp)
endif()
