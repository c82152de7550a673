#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class CurrencySO;
class Notif;
class PlayerTalentTree;

/// Shows a badge while the next talent can be bought. It never hides it: a tap on the badge's button does.
class NotifyCanBuyTalent final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnEnable() override { CanBuy(); }
    void OnAmountChanged(double) { CanBuy(); }
    void OnLevelUnlock(int) { CanBuy(); }
    void CanBuy();

    Ref<Notif> _notif;
    Ref<CurrencySO> _currency;
    Ref<PlayerTalentTree> _talentTree;
};

}  // namespace Korvane
