#pragma once

#include <filesystem>
#include <vector>

#include "engine/routines/routine.h"
#include "services/local/analytics_log.h"
#include "services/local/local_store.h"
#include "services/provider.h"

namespace Services {

class DebugMenu;

/// The services with no network and no money: all they know is in the data and in the save folder.
class LocalProvider final : public Provider {
public:
    /// With an empty `saveFolder` it reads and writes no file.
    explicit LocalProvider(const std::filesystem::path& saveFolder);

    void Initialize() override;
    void Report(const Analytics::Report& report) override;
    std::optional<std::string> LocalCurrency() const override;
    Store& Purchases() override { return _store; }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete) override;
    void ShowPrivacySettings() override;
    void LightImpulse() override;

private:
    void Fill(RemoteRecord& record) override;
    Engine::Routine StartUp();
    Engine::Routine WatchDebugKey();

    std::filesystem::path _saveFolder;
    AnalyticsLog _analytics;
    LocalStore _store;
    Engine::Ref<DebugMenu> _debugMenu;
    std::vector<Engine::RoutineHandle> _routines;
};

}  // namespace Services
