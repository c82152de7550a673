/*
 * Joins the local services into one provider: most calls forward to the analytics log, the store,
 * a screen or the remote configuration, while two routines started by `Initialize` do what takes
 * time. `StartUp` reads the overrides before it raises `onInitFinished`, so its listeners find the
 * final values, and opens the store only after that. `WatchDebugKey` runs beside it and toggles a
 * single debug menu.
 */
#include "services/local/local_provider.h"

#include <locale>

#include "engine/core/per_game.h"
#include "engine/platform/dev_mode.h"
#include "engine/platform/input.h"
#include "engine/platform/vibration.h"
#include "engine/routines/scheduler.h"
#include "services/local/debug_menu.h"
#include "services/local/remote_config.h"
#include "services/local/screens.h"

namespace Services {

using namespace Engine;

namespace {

// A real service answers late, so this one does too: the game must not come to rely on an instant answer.
constexpr int StartUpFrames = 3;

constexpr float ImpulseStrength = 0.3f;
constexpr int ImpulseMilliseconds = 20;

}  // namespace

LocalProvider::LocalProvider(const std::filesystem::path& saveFolder)
    : _saveFolder(saveFolder), _analytics(saveFolder), _store(saveFolder) {}

void LocalProvider::Initialize() {
    PerGame<Scheduler>().Start(StartUp(), typeid(*this), _routines);
    PerGame<Scheduler>().Start(WatchDebugKey(), typeid(*this), _routines);
}

void LocalProvider::Report(const Analytics::Report& report) {
    if (PrivacyScreen::IsAnalyticsAllowed()) _analytics.Append(report);
}

std::optional<std::string> LocalProvider::LocalCurrency() const {
    try {
        // The international form of the symbol is a three-letter code and a separator: "EUR "
        // becomes "EUR". Without a space `find` gives npos and the text stays whole. The plain "C"
        // locale has an empty symbol, which ends as nullopt.
        const std::string code = std::use_facet<std::moneypunct<char, true>>(std::locale("")).curr_symbol();
        if (!code.empty()) return code.substr(0, code.find(' '));
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed.
    }
    return std::nullopt;
}

void LocalProvider::ShowRewardedVideo(const std::string&, std::function<void(bool)> onComplete) {
    ShowScreen<VideoCard>()->Ask(std::move(onComplete));
}

void LocalProvider::ShowPrivacySettings() { ShowScreen<PrivacyScreen>()->Ask({}); }

void LocalProvider::LightImpulse() {
    if (hapticsEnabled) Vibrate(ImpulseStrength, ImpulseMilliseconds);
}

void LocalProvider::Fill(RemoteRecord& record) { PerGame<RemoteConfig>().Fill(record); }

Routine LocalProvider::StartUp() {
    for (int frame = 0; frame < StartUpFrames; ++frame) co_await NextFrame();
    if (!_saveFolder.empty()) PerGame<RemoteConfig>().ReadOverrides(_saveFolder / "remote_config.yaml");
    onInitFinished.Raise();
    _store.Open();
}

Routine LocalProvider::WatchDebugKey() {
    while (true) {
        co_await NextFrame();
        // Both flags are read at each key press, so a change takes effect at once; with both off,
        // the key cannot close an open menu either.
        if (!Input::WasKeyPressed("F12") || !(isDebugMenuAllowed || PerGame<DevMode>().isOn)) continue;
        // Nothing here resets the reference: this counts on it testing false once the menu is
        // gone, whoever closed it.
        if (_debugMenu) {
            _debugMenu->Close();
        } else {
            _debugMenu = ShowScreen<DebugMenu>();
            _debugMenu->Owner().SetName("DebugMenu");
        }
    }
}

}  // namespace Services
