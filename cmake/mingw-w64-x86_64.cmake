# Cross-compiles the core and wattora-cli for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64-posix: the POSIX threads variant, which has std::thread and std::mutex).
#   cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DWATTORA_BUILD_GUI=OFF -DWATTORA_BUILD_TESTS=OFF -DWATTORA_BUILD_BENCH=OFF
# The programs link libgcc, libstdc++ and winpthread statically, so that an .exe runs on its own
# (under Wine too) without the compiler's DLLs beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WATTORA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WATTORA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WATTORA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${WATTORA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${WATTORA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
