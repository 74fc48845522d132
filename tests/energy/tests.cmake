set(WATTORA_ENERGY_TESTS
  energy/power_at_flow_test.cpp
  energy/duty_cycle_test.cpp
  energy/duty_import_test.cpp
  energy/costs_test.cpp
  energy/control_systems_test.cpp
  energy/energy_calculation_test.cpp
)
