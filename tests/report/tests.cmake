set(WATTORA_REPORT_TESTS
  report/Rep2_test.cpp
  report/report_output_test.cpp
  report/writers_test.cpp
  report/cli_report_test.cpp
)
