#pragma once

#include <cstdint>

// The C calling shapes of the native support library's entry points, shared by the bindings and by the
// libraries built here. Texts are NUL-terminated UTF-8, bools 32-bit (non-zero = true), output texts go
// into a caller buffer of the given size.
extern "C" {
typedef void (*QzVoidFunc)(void);
typedef void (*QzBoolFunc)(int32_t flag);
typedef void (*QzKeyedFunc)(int32_t flag, int32_t key);
// Where a library that has no log of its own writes its lines (priority as LogPriority).
typedef void (*QzLogFunc)(int32_t priority, const char* text);
}
