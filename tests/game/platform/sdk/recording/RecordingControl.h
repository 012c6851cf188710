#pragma once

#include <cstdint>

// What the recording test library offers its tests beside the native library's own entry points. Every
// entry-point call is recorded as one line "name(arg,arg)"; answers are set by the test.
extern "C" {
typedef void (*Recording_reset_t)(void);
typedef const char* (*Recording_calls_t)(void);  // the lines so far, each ended by '\n'
typedef void (*Recording_setAdReady_t)(const char* pos, int32_t ready);
// Answers of the int-valued entry points by short name: "fetchNativeAdData", "fetchPromoteAppData",
// "isExitGame", "isBadWord", "hasVibrator", "openPromoteApp", "getLoadedNativeAdDataCount".
typedef void (*Recording_setInt_t)(const char* name, int32_t value);
// The text written into every output buffer: its first min(length, size) bytes, with no NUL added when
// the text fills what the library was told it has.
typedef void (*Recording_setText_t)(const char* text, int32_t length);
typedef void (*Recording_setInsets_t)(float left, float top, float right, float bottom);
// Calls the trampolines the last keyed open passed (which: 0 result, 1 close).
typedef void (*Recording_fireKeyed_t)(int32_t which, int32_t flag, int32_t key);
// Calls the callback last registered through that entry point ("onSplashScreenFinish", …).
typedef void (*Recording_fireListener_t)(const char* entry);
typedef void (*Recording_fireExit_t)(int32_t confirm);
// Calls the app-thread request function from a thread of the library's own, then waits for it.
typedef void (*Recording_requestAppThreadFromWorker_t)(void);
// At the next dispatchAppThread, calls the callback registered through that entry point.
typedef void (*Recording_fireOnDispatch_t)(const char* entry);
typedef int32_t (*Recording_liveMaps_t)(void);
// Whether every dispatchAppThread so far ran on the thread that called Qzgame_SdkLoader_init.
typedef int32_t (*Recording_dispatchOnInitThread_t)(void);
}
