#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "services/analytics.h"
#include "services/remote_record.h"
#include "services/replayed_event.h"

namespace Services {

class Store;

/// All that the game asks of the world outside. A vendor's SDK would go behind this; the game reaches it by `Sdk()`.
class Provider {
public:
    virtual ~Provider() = default;

    /// Begins the start-up, which ends some frames later with `onInitFinished`.
    virtual void Initialize() = 0;

    /// The remote record of that type. A field for which there is no value keeps its default.
    template <std::derived_from<RemoteRecord> Record>
    Record GetItemOrDefault() {
        Record record;
        Fill(record);
        return record;
    }

    virtual void Report(const Analytics::Report& report) = 0;

    /// The ISO code of the money of the device's region; nothing when it has no region.
    virtual std::optional<std::string> LocalCurrency() const = 0;

    virtual Store& Purchases() = 0;

    /// `onComplete` is called once, in a later frame, with whether the reward was earned.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete) = 0;

    virtual void ShowPrivacySettings() = 0;

    /// A short, light vibration, if `hapticsEnabled`.
    virtual void LightImpulse() = 0;

    ReplayedEvent<> onInitFinished;
    bool hapticsEnabled = true;

    /// Lets F12 open the debug menu, which otherwise only --dev does.
    bool isDebugMenuAllowed = false;

protected:
    virtual void Fill(RemoteRecord& record) = 0;
};

/// The installed provider. Until there is one, a local one that writes no file stands in.
Provider& Sdk();

void Install(std::unique_ptr<Provider> provider);

}  // namespace Services
