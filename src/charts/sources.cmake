set(WATTORA_CHART_SOURCES
  charts/application_titles.cpp
  charts/chart_components.cpp
  charts/curve_drawing.cpp
  charts/curve_points.cpp
  charts/graph_page.cpp
  charts/result_charts.cpp
)
