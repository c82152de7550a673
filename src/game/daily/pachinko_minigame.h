#pragma once

#include <memory>
#include <vector>

#include "game/claw/minigame.h"
#include "game/pachinko/pachinko.h"

namespace Korvane {

class CurrencySO;

/// The daily currency game on a pachinko board: each slot holds an amount of a currency, which every ball that lands
/// there pays at once. Coins grow with the newest level. When the balls are spent it reports the gains and opens the
/// daily game's end menu with the coins and gems won.
///
/// `slots` holds one entry for each slot of the board, dealt out in a new order at every game.
class PachinkoMinigame final : public Minigame {
public:
    struct CurrencyWrapper final : Pachinko::ObjectWrapper {
        void Describe(Fields& f);

        Ref<CurrencySO> Currency;
        /// Paid per ball.
        int Amount = 0;
    };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Gains are measured from here.
    void Initialize() override;

    /// Pays the reward of that slot in this game's order.
    void GiveReward(int slot);

private:
    void OnBegin() override;
    void OnGameComplete();

    /// Each currency of the slots once, in slot order.
    std::vector<Ref<CurrencySO>> SlotCurrencies() const;

    Ref<Pachinko> _pachinko;
    std::vector<CurrencyWrapper> _slots;
    Ref<CurrencySO> _coins;
    Ref<CurrencySO> _gems;
    std::vector<std::shared_ptr<CurrencyWrapper>> _orderedSlots;
};

}  // namespace Korvane
