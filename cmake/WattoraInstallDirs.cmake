# Where `cmake --install` puts things: the GNU layout below the prefix, and one folder for the
# desktop program together with the files it reads from its own folder.
include(GNUInstallDirs)

# The desktop program looks for its help files in the folder of its program file. It is
# installed into a folder of its own with those files, and bin/ holds a relative link to it
# (the program's folder is found through that link).
set(WATTORA_INSTALL_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/wattora" CACHE STRING
  "Folder of the desktop program and the files it reads beside itself, relative to the prefix")
foreach(dir CMAKE_INSTALL_BINDIR WATTORA_INSTALL_PROGRAM_DIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the installation prefix, not ${${dir}}")
  endif()
endforeach()

# Installs files and folders that the desktop program reads from its own folder. The build
# puts them beside the program (build/bin); add a line like this where they are made:
#   wattora_install_beside_program(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/KRAWT32.HLP)
#   wattora_install_beside_program(DIRECTORIES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/help)
function(wattora_install_beside_program)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "FILES;DIRECTORIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "wattora_install_beside_program: unexpected ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_FILES)
    install(FILES ${arg_FILES} DESTINATION ${WATTORA_INSTALL_PROGRAM_DIR})
  endif()
  if(arg_DIRECTORIES)
    install(DIRECTORY ${arg_DIRECTORIES} DESTINATION ${WATTORA_INSTALL_PROGRAM_DIR})
  endif()
endfunction()
