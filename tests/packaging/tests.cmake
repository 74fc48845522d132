# Installation and the Debian package, checked from the release build (a sanitizer build is
# not what gets installed). Included from tests/CMakeLists.txt.
if(WATTORA_BUILD_GUI AND NOT WATTORA_SANITIZE)
  add_executable(wattora_mime_type_of packaging/mime_type_of.cpp)
  target_link_libraries(wattora_mime_type_of PRIVATE Qt6::Core)
  add_test(NAME install_puts_desktop_integration_in_place
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install_test.sh
            ${CMAKE_BINARY_DIR} $<TARGET_FILE:wattora_mime_type_of>)
  add_test(NAME deb_package_installs_and_runs
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/deb_package_test.sh
            ${CMAKE_BINARY_DIR} $<TARGET_FILE:wattora_mime_type_of>)
  set_tests_properties(install_puts_desktop_integration_in_place PROPERTIES TIMEOUT 120)
  set_tests_properties(deb_package_installs_and_runs PROPERTIES TIMEOUT 240)
endif()
