# The pictures the desktop program shows at start-up, turned at build time into raw pixels
# (app/qt/raw_picture.h) and compiled uncompressed into the resource ":/pictures/", so that
# showing them needs no decoding. The PNG and SVG files beside this file stay the sources.
# Sets WATTORA_RAW_PICTURES_SOURCES (the compiled resource) and WATTORA_PROGRAM_ICON_SIZES.

set(raw_picture_sources ${CMAKE_CURRENT_LIST_DIR})
set(raw_picture_folder ${CMAKE_CURRENT_BINARY_DIR}/raw-pictures)
set(WATTORA_PROGRAM_ICON_SIZES 16 32 48 64 128)

find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(wattora_raw_picture
  ${PROJECT_SOURCE_DIR}/src/app/qt/tools/raw_picture_tool.cpp
  ${PROJECT_SOURCE_DIR}/src/app/qt/raw_picture.cpp)
target_include_directories(wattora_raw_picture PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(wattora_raw_picture PRIVATE Qt6::Gui Qt6::Svg)

# A sanitizer build of the tool must not fail the build over the toolkit's own leaks.
set(raw_picture_tool ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:wattora_raw_picture>)
set(raw_picture_files)
set(raw_picture_qrc_entries)
foreach(picture splash main_menu about)
  set(output ${raw_picture_folder}/${picture}.raw)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${raw_picture_tool} ${raw_picture_sources}/${picture}.png ${output}
    DEPENDS wattora_raw_picture ${raw_picture_sources}/${picture}.png
    COMMENT "Turning ${picture}.png into raw pixels"
    VERBATIM)
  list(APPEND raw_picture_files ${output})
  string(APPEND raw_picture_qrc_entries "  <file compression-algorithm=\"none\">${picture}.raw</file>\n")
endforeach()
foreach(size IN LISTS WATTORA_PROGRAM_ICON_SIZES)
  set(output ${raw_picture_folder}/wattora-${size}.raw)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${raw_picture_tool} ${raw_picture_sources}/wattora.svg ${output} ${size}
    DEPENDS wattora_raw_picture ${raw_picture_sources}/wattora.svg
    COMMENT "Rendering the program's icon at ${size} pixels"
    VERBATIM)
  list(APPEND raw_picture_files ${output})
  string(APPEND raw_picture_qrc_entries "  <file compression-algorithm=\"none\">wattora-${size}.raw</file>\n")
endforeach()

# Every raw file is a multiple of 4 bytes long, so each one's pixels stay 4-byte aligned in
# the resource data; nothing else goes into this resource.
file(WRITE ${raw_picture_folder}/raw_pictures.qrc.in
  "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n <qresource prefix=\"/pictures\">\n"
  "${raw_picture_qrc_entries} </qresource>\n</RCC>\n")
configure_file(${raw_picture_folder}/raw_pictures.qrc.in ${raw_picture_folder}/raw_pictures.qrc COPYONLY)
set(WATTORA_RAW_PICTURES_SOURCES ${raw_picture_folder}/qrc_raw_pictures.cpp)
add_custom_command(
  OUTPUT ${WATTORA_RAW_PICTURES_SOURCES}
  COMMAND Qt6::rcc --name raw_pictures --output ${WATTORA_RAW_PICTURES_SOURCES}
          ${raw_picture_folder}/raw_pictures.qrc
  DEPENDS ${raw_picture_folder}/raw_pictures.qrc ${raw_picture_files}
  COMMENT "Compiling the raw pictures into a resource"
  VERBATIM)
