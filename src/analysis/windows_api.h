#pragma once
// The Windows API (<windows.h>) as the program uses it: without the min and max macros, which
// would clash with the standard library's, and without the rarely used parts. Windows only.

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
