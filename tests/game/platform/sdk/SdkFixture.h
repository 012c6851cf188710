/*
 * Gives the SDK tests typed access to the recording library's controls and a fixture that puts
 * engine and bindings back to a known state. Recording looks up each control by name at the time
 * of the call, so a library must already be selected through NativeLibrary. SdkTest does that in
 * SetUp, after the resets, and lets go of the library last in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "game/platform/sdk/MainThreadDispatcher.h"
#include "game/platform/sdk/NativeLibrary.h"
#include "game/platform/sdk/QzAds.h"
#include "game/platform/sdk/QzCrash.h"
#include "game/platform/sdk/QzGames.h"
#include "game/platform/sdk/recording/RecordingControl.h"

// The recording test library's controls, reached through the same opened library as the bindings.
struct Recording {
  // The cast is unchecked, so Fn must be the typedef that belongs to this name.
  template <class Fn>
  static Fn Get(const char* name) {
    auto fn = reinterpret_cast<Fn>(qzgame::NativeLibrary::Symbol(name));
    EXPECT_NE(fn, nullptr) << name;
    return fn;
  }
  static std::string Calls() { return Get<Recording_calls_t>("Recording_calls")(); }
  // The added newline ties the match to a line's end: a name without its argument list is not
  // found.
  static bool Called(const std::string& line) { return Calls().find(line + "\n") != std::string::npos; }
  static void SetAdReady(const char* pos, bool ready) {
    Get<Recording_setAdReady_t>("Recording_setAdReady")(pos, ready ? 1 : 0);
  }
  static void SetInt(const char* name, int value) { Get<Recording_setInt_t>("Recording_setInt")(name, value); }
  static void SetText(const std::string& text) {
    Get<Recording_setText_t>("Recording_setText")(text.data(), static_cast<int32_t>(text.size()));
  }
  static void FireKeyed(int which, int flag, int key) { Get<Recording_fireKeyed_t>("Recording_fireKeyed")(which, flag, key); }
  static void FireListener(const char* entry) { Get<Recording_fireListener_t>("Recording_fireListener")(entry); }
  static void FireExit(bool confirm) { Get<Recording_fireExit_t>("Recording_fireExit")(confirm ? 1 : 0); }
  // Maps created but not yet cleaned up; 0 means the bindings released what they made.
  static int LiveMaps() { return Get<Recording_liveMaps_t>("Recording_liveMaps")(); }
};

// A fresh engine and binding layer; the library is the recording one unless a test picks another.
class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::ResetForTests();
    engine::MainThreadQueue::Clear();
    qzgame::MainThreadDispatcher::ResetForTests();
    qzgame::QzGames::ResetForTests();
    qzgame::QzAds::ResetForTests();
    qzgame::QzCrash::ResetForTests();
    // Cleared after the resets, so that nothing they may log reaches the test.
    engine::Log::ClearHistory();
    UseRecording();
  }
  void TearDown() override {
    qzgame::QzCrash::ResetForTests();
    qzgame::MainThreadDispatcher::ResetForTests();
    engine::World::ResetForTests();
    qzgame::NativeLibrary::Reset();
  }
  // The file must be chosen before the reset is looked up. The recorder is one static object, so
  // without the reset it could still hold an earlier test's calls and answers.
  static void UseRecording() {
    qzgame::NativeLibrary::UseFile(NM_QZGAME_RECORDING);
    Recording::Get<Recording_reset_t>("Recording_reset")();
  }
  static void UseDesktop() { qzgame::NativeLibrary::UseFile(NM_QZGAME_DESKTOP); }
  static void Frame() { engine::World::Get().Frame(1.0f / 60.0f); }
};
