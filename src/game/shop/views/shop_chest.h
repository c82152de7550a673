#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "game/economy/purchase_status.h"

namespace Engine {
class Label;
}

namespace Korvane {

class ChestView;
class CurrencyButton;
class Daily;
class FallbackCurrencyButton;
class LimitedRV;
class Notif;
class RVButton;

/// A chest of the shop: bought in bundles, and opened once a day for a video. Its `daily` must always be active.
class ShopChest : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Brings back what the player gets once a day.
    virtual void Reset();

protected:
    void OnWake() override;
    void OnEnable() override { RefreshVideoState(); }
    void OnDisable() override;

    Ref<ChestView> _chestView;
    Ref<Daily> _daily;

private:
    void OnStart() override;

    bool CanWatch() const;
    void RefreshVideoState();
    void OnVideo(bool watched);

    Ref<LimitedRV> _limitedRV;
    Ref<RVButton> _rvButton;
    Ref<Label> _rvTimer;
    Ref<SceneObject> _rvIcon;
    Ref<Notif> _rvNotif;
    Ref<FallbackCurrencyButton> _buyButton;
};

/// A shop chest that can also be opened once a day for nothing, which it remembers under its `id`.
class QuenmarChest final : public ShopChest {
public:
    void Describe(Fields& f) override;
    void Reset() override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override { RefreshTimer(); }

    void OnFree(PurchaseStatus status);
    void SetFreeActive(bool active);
    void ShowFreeState();
    void RefreshTimer();
    std::string SaveKey() const { return "QUENMAR_CHEST_" + _id; }

    std::string _id;
    Ref<CurrencyButton> _free;
    Ref<Notif> _freeNotif;
    Ref<Label> _timer;
    bool _freeActive = false;
};

}  // namespace Korvane
