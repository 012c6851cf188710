/*
 * Passes each analytics call to a C function of the native library, looked up by its text name at
 * the moment of the call. When the lookup gives null the event is dropped without an error, so
 * callers get no sign of it. Overloads go to separate names, such as pay and pay2, because a plain
 * C symbol cannot carry two signatures. Strings cross as c_str pointers, which hold only while the
 * caller's string lives unchanged. SendEvent is the common end of the header's attribute
 * templates, which fill a native map first.
 */
#include "game/platform/sdk/QzAnalytics.h"

#include <cstdint>

#include "game/platform/sdk/NativeLibrary.h"

namespace qzgame {

namespace {
using Text = const char*;
}

void QzAnalytics::profileSignIn(const std::string& uid) {
  if (auto* f = NativeLibrary::Get<void(Text)>("Qzgame_Analytics_profileSignIn")) f(uid.c_str());
}

void QzAnalytics::profileSignIn(const std::string& provider, const std::string& uid) {
  if (auto* f = NativeLibrary::Get<void(Text, Text)>("Qzgame_Analytics_profileSignIn2")) f(provider.c_str(), uid.c_str());
}

void QzAnalytics::profileSignOff() {
  if (auto* f = NativeLibrary::Get<void()>("Qzgame_Analytics_profileSignOff")) f();
}

void QzAnalytics::setPlayerLevel(int level) {
  if (auto* f = NativeLibrary::Get<void(int32_t)>("Qzgame_Analytics_setPlayerLevel")) f(level);
}

void QzAnalytics::pay(int money, double coin, const std::string& payType) {
  if (auto* f = NativeLibrary::Get<void(int32_t, double, Text)>("Qzgame_Analytics_pay")) f(money, coin, payType.c_str());
}

void QzAnalytics::pay(int money, const std::string& item, int number, double price, const std::string& payType) {
  // The function type must agree with the library's function in order and width; the name is only
  // text, so the compiler cannot check one against the other.
  if (auto* f = NativeLibrary::Get<void(int32_t, Text, int32_t, double, Text)>("Qzgame_Analytics_pay2")) {
    f(money, item.c_str(), number, price, payType.c_str());
  }
}

void QzAnalytics::buy(const std::string& item, int number, double price) {
  if (auto* f = NativeLibrary::Get<void(Text, int32_t, double)>("Qzgame_Analytics_buy")) f(item.c_str(), number, price);
}

void QzAnalytics::use(const std::string& item, int number, double price) {
  if (auto* f = NativeLibrary::Get<void(Text, int32_t, double)>("Qzgame_Analytics_use")) f(item.c_str(), number, price);
}

void QzAnalytics::bonus(double coin, int trigger) {
  if (auto* f = NativeLibrary::Get<void(double, int32_t)>("Qzgame_Analytics_bonus")) f(coin, trigger);
}

void QzAnalytics::bonus(const std::string& item, int number, double price, int trigger) {
  if (auto* f = NativeLibrary::Get<void(Text, int32_t, double, int32_t)>("Qzgame_Analytics_bonus2")) {
    f(item.c_str(), number, price, trigger);
  }
}

void QzAnalytics::startLevel(const std::string& level) {
  if (auto* f = NativeLibrary::Get<void(Text)>("Qzgame_Analytics_startLevel")) f(level.c_str());
}

void QzAnalytics::finishLevel(const std::string& level, const std::string& score) {
  if (auto* f = NativeLibrary::Get<void(Text, Text)>("Qzgame_Analytics_finishLevel")) f(level.c_str(), score.c_str());
}

void QzAnalytics::failLevel(const std::string& level, const std::string& score) {
  if (auto* f = NativeLibrary::Get<void(Text, Text)>("Qzgame_Analytics_failLevel")) f(level.c_str(), score.c_str());
}

void QzAnalytics::eventNum(const std::string& eventId) {
  if (auto* f = NativeLibrary::Get<void(Text)>("Qzgame_Analytics_event")) f(eventId.c_str());
}

void QzAnalytics::eventNum(const std::string& eventId, const std::string& label) {
  if (auto* f = NativeLibrary::Get<void(Text, Text)>("Qzgame_Analytics_event2")) f(eventId.c_str(), label.c_str());
}

// The pointer tells "no duration" from a duration of 0: null goes to event3 without the value,
// while a pointer to 0 goes to event4 and sends 0. The map handle still belongs to the caller's
// NativeMap, which releases it after this returns, so it must not be released here.
void QzAnalytics::SendEvent(const std::string& eventId, int map, const int* duration) {
  if (duration) {
    if (auto* f = NativeLibrary::Get<void(Text, int32_t, int32_t)>("Qzgame_Analytics_event4")) {
      f(eventId.c_str(), map, *duration);
    }
  } else if (auto* f = NativeLibrary::Get<void(Text, int32_t)>("Qzgame_Analytics_event3")) {
    f(eventId.c_str(), map);
  }
}

}  // namespace qzgame
