set(WATTORA_CHARTS_TESTS
  charts/curve_drawing_test.cpp
  charts/curve_points_test.cpp
  charts/result_charts_test.cpp
  charts/chart_printing_test.cpp
)
