#pragma once

#include <vector>

#include "framework/views/view.h"
#include "game/perks/perk_instance.h"

namespace Korvane {

class LimitedView;
class PerkSelectorView;
class RefreshButton;
class RVButton;

/// The perk shop: a row of perks of which one is taken, a reroll, and now and then all of them for a video.
class MenuPerkSelection final : public View {
public:
    void Describe(Fields& f) override;

    /// With no perk to offer it goes straight on to `onContinue`.
    void Open(Callback onContinue, const std::vector<Ref<PerkSO>>& forcedPerks);

    /// Starts a run's count of openings, videos and rerolls over.
    void Reset();

    /// How often the shop has been opened in this run.
    static int rv_show();

private:
    void OnWake() override;

    static bool OffersAll();
    void Roll(const std::vector<Ref<PerkSO>>& forcedPerks);
    void OnPerkSelected(PerkInstance perk);
    void OnReward(bool watched);
    void Next();

    Ref<PerkSelectorView> _selector;
    Ref<RefreshButton> _refresh;
    Ref<RVButton> _getAllRV;
    /// On the object of `_getAllRV`.
    Ref<LimitedView> _getallLimiter;
    std::vector<PerkInstance> _perks;
    Callback _onContinue;
};

}  // namespace Korvane
