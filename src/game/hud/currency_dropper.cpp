/*
 * Applies the level's multiplier to a dropped amount, shows the result on a pooled popup and adds
 * it to the currency.
 */
#include "game/hud/currency_dropper.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "framework/tools/digit_extension.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/text_setters.h"
#include "game/economy/currency_so.h"
#include "game/run/level_difficulty_multiplier.h"

namespace Korvane {

namespace {

constexpr float Scatter = 0.25f;
constexpr float PopupSeconds = 1;

}  // namespace

void CurrencyDropper::Describe(Fields& f) {
    f("spawnPosition", _spawnPosition);
    f("popup", _popup, Template);
    f("currency", _currency);
    f("boostedColor", _boostedColor);
    f("boostedScale", _boostedScale, Positive);
}

void CurrencyDropper::Drop(double amount, bool boosted) {
    const double earned = Singleton::Get<LevelDifficultyMultiplier>()->GetCoinMultiplier(amount);
    // Moves the popup up to a quarter of a unit off the spawn point, so that several drops do not
    // lie exactly on each other.
    const Vec2 position = _spawnPosition->Position() + Random::InsideUnitCircle() * Scatter;
    const Ref<SetText> popup = Pool::Spawn(_popup, nullptr, {position, 0});
    Pool::DespawnAfter(popup->Owner(), PopupSeconds);
    // The text includes the currency's own multiplier, while `Add` below is given the sum without
    // it. With 10 earned and a multiplier of 1.5, the popup stands for 15.
    popup->Write("+" + DigitExtension::FormatTenths(earned * _currency->Multiplier()));
    // Popups are reused, so the colour is written in both cases, or a boosted one could linger.
    popup->SetColor(boosted ? _boostedColor : Color{});
    if (boosted) popup->Owner().SetLocalScale(_boostedScale);
    _currency->Add(earned);
}

}  // namespace Korvane
