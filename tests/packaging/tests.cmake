# Installation and the Debian package, checked from the release build (a sanitizer build is
# not what gets installed). Included from tests/CMakeLists.txt.
if(WATTORA_BUILD_GUI AND NOT WATTORA_SANITIZE)
  add_executable(wattora_mime_type_of packaging/mime_type_of.cpp)
  target_link_libraries(wattora_mime_type_of PRIVATE Qt6::Core)
  add_test(NAME install_puts_desktop_integration_in_place
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install_test.sh
            ${CMAKE_BINARY_DIR} $<TARGET_FILE:wattora_mime_type_of>)
  # Tried inside a root that holds only the package and its dependencies.
  add_executable(wattora_runtime_probe packaging/runtime_probe.cpp)
  target_link_libraries(wattora_runtime_probe PRIVATE wattora_qt)
  add_test(NAME deb_package_installs_and_runs
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/deb_package_test.sh
            ${CMAKE_BINARY_DIR} $<TARGET_FILE:wattora_mime_type_of> $<TARGET_FILE:wattora_runtime_probe>)
  set_tests_properties(install_puts_desktop_integration_in_place PROPERTIES TIMEOUT 120)
  set_tests_properties(deb_package_installs_and_runs PROPERTIES TIMEOUT 480)
endif()
