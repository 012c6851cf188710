/*
 * Forwards each call to the AndroidControl singleton and keeps no state of its own. Callbacks
 * arrive by value and are moved on, so AndroidControl ends up owning them until the host reports
 * back.
 */
#include "game/platform/android/AdControl.h"

#include <utility>

namespace game {

void AdControl::ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail) {
  AndroidControl::Instance().ShowRwAd(id, std::move(complete), std::move(close), std::move(fail));
}

// The two callbacks are left unnamed because they are dropped here; a caller must not put work
// that has to happen into them.
void AdControl::ShowIntAd(const std::string& id, Callback, Callback) { AndroidControl::Instance().ShowIntAd(id); }

void AdControl::ShowMessageAdWithDP(const std::string& id, Callback callback, int x, int y) {
  AndroidControl::Instance().ShowMessageAdWithDP(id, std::move(callback), x, y);
}

void AdControl::HideMessageAd() { AndroidControl::Instance().HideMessageAd(); }
void AdControl::ShowBanner() { AndroidControl::Instance().ShowBanner(); }
void AdControl::CloseBanner() { AndroidControl::Instance().CloseBanner(); }
void AdControl::ShowSplash() { AndroidControl::Instance().ShowSplash(); }
void AdControl::MoNiKiaping() { AndroidControl::Instance().MoNiKiaping(); }
void AdControl::RemindTomorrow() { AndroidControl::Instance().RemindTomorrow(); }
void AdControl::SendEvent(const std::string& id) { AndroidControl::Instance().SendEvent(id); }
void AdControl::SendEvent(const std::string& id, const std::string& value) {
  AndroidControl::Instance().SendEvent(id, value);
}
// The duration is accepted so that callers can state one, but it has no effect.
void AdControl::Vibrate(float) { AndroidControl::Instance().Vibrate(); }

void AdControl::GetServerMessage(const std::string& poisitonName, Callback succ, Callback fail) {
  AndroidControl::Instance().GetServerMessage(poisitonName, std::move(succ), std::move(fail));
}

}  // namespace game
