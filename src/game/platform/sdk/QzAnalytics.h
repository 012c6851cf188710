#pragma once

#include <map>
#include <ranges>
#include <type_traits>
#include <string>
#include <string_view>

#include "game/platform/sdk/CMap_c.h"

namespace qzgame {

// A map of text keys to text values, or any range of (key, value) pairs: a std::map, a vector of pairs,
// a view.
template <class R>
concept AttributeRange = std::ranges::input_range<const R> && !std::is_convertible_v<const R&, std::string_view>;

// Analytics events of the native library, forwarded with their arguments unchanged.
class QzAnalytics {
 public:
  static void profileSignIn(const std::string& uid);
  static void profileSignIn(const std::string& provider, const std::string& uid);
  static void profileSignOff();
  static void setPlayerLevel(int level);
  static void pay(int money, double coin, const std::string& payType);
  static void pay(int money, const std::string& item, int number, double price, const std::string& payType);
  static void buy(const std::string& item, int number, double price);
  static void use(const std::string& item, int number, double price);
  static void bonus(double coin, int trigger);
  static void bonus(const std::string& item, int number, double price, int trigger);
  static void startLevel(const std::string& level);
  static void finishLevel(const std::string& level, const std::string& score);
  static void failLevel(const std::string& level, const std::string& score);
  static void eventNum(const std::string& eventId);
  static void eventNum(const std::string& eventId, const std::string& label);

  // Attribute events take any range of (key, value) pairs, copied in its own order. The native map made
  // for them is released however the copy ends, a throwing range included.
  template <AttributeRange Attributes>
  static void eventNum(const std::string& eventId, const Attributes& attributes) {
    NativeMap map;
    for (const auto& [key, value] : attributes) map.Set(key, value);
    SendEvent(eventId, map.handle, nullptr);
  }
  template <AttributeRange Attributes>
  static void eventValue(const std::string& eventId, const Attributes& attributes, int duration) {
    NativeMap map;
    for (const auto& [key, value] : attributes) map.Set(key, value);
    SendEvent(eventId, map.handle, &duration);
  }

 private:
  // Owns one native map for the length of an event.
  struct NativeMap {
    int handle = CMap_c::qzgame_cmap_init_str_str();
    NativeMap() = default;
    NativeMap(const NativeMap&) = delete;
    NativeMap& operator=(const NativeMap&) = delete;
    ~NativeMap() { CMap_c::qzgame_cmap_cleanup(handle); }
    void Set(std::string_view key, std::string_view value) {
      CMap_c::qzgame_cmap_setValue_str_str(handle, std::string(key), std::string(value));
    }
  };
  static void SendEvent(const std::string& eventId, int map, const int* duration);
};

}  // namespace qzgame
