/*
 * Runs one visit to the perk shop. Open decides on the video offer and rolls a row, which the
 * refresh button can roll again. Picking a perk, earning the video reward or rolling an empty row
 * ends in Next, which closes the shop and continues the run.
 */
#include "game/perks/views/menu_perk_selection.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/limited_view.h"
#include "game/analytics/plexaro_events.h"
#include "game/menus/refresh_button.h"
#include "game/perks/views/perk_selector_view.h"
#include "game/run/remote_config_loader.h"
#include "game/run/saved_count.h"
#include "game/shop/rv_button.h"

namespace Korvane {
namespace {

constexpr std::string_view OpeningsKey = "get_all_show";

void Take(const PerkInstance& perk) {
    perk.Activate();
    if (const auto events = Singleton::Get<PlexaroEvents>()) events->OnPerkAdded(perk);
}

}  // namespace

void MenuPerkSelection::Describe(Fields& f) {
    f("selector", _selector);
    f("refresh", _refresh);
    f("getAllRV", _getAllRV);
    f("getallLimiter", _getallLimiter);
}

void MenuPerkSelection::OnWake() {
    _selector->onPerkSelected.Add(this, &MenuPerkSelection::OnPerkSelected);
    // A reroll drops the forced perks and draws only from the pool.
    _refresh->onRefresh.Add(this, [this] { Roll({}); });
    _getAllRV->onReward.Add(this, &MenuPerkSelection::OnReward);
    _getallLimiter->SetLimit(RemoteConfigLoader::RVGetAllPerkSettings().Limit);
}

int MenuPerkSelection::rv_show() { return SavedCount(OpeningsKey); }

bool MenuPerkSelection::OffersAll() {
    const RemoteRVGetAllPerk& offer = RemoteConfigLoader::RVGetAllPerkSettings();
    // A Rate of 3 makes the offer at counts 0, 3, 6 and so on. A Rate of 0 makes it only at count
    // 0, and never reaches the modulo, which would divide by zero.
    return offer.isEnabled && (offer.Rate == 0 ? rv_show() : rv_show() % offer.Rate) == 0;
}

void MenuPerkSelection::Open(Callback onContinue, const std::vector<Ref<PerkSO>>& forcedPerks) {
    _onContinue = std::move(onContinue);
    SetActive(true);

    // The limiter hides the button again once it is used up.
    _getAllRV->Owner().SetActive(OffersAll());
    if (_getAllRV->IsLive()) _getAllRV->Shown();

    // Counted only after OffersAll has read the number, so the first opening of a run sees 0.
    Prefs::SetInt(OpeningsKey, rv_show() + 1);
    Roll(forcedPerks);
}

void MenuPerkSelection::Roll(const std::vector<Ref<PerkSO>>& forcedPerks) {
    _perks = _selector->Roll(forcedPerks);
    if (_perks.empty()) Next();
}

void MenuPerkSelection::OnPerkSelected(PerkInstance perk) {
    Take(perk);
    Next();
}

void MenuPerkSelection::OnReward(bool watched) {
    if (!watched) return;
    for (const PerkInstance& perk : _perks) Take(perk);
    _getallLimiter->Increase();
    Next();
}

void MenuPerkSelection::Next() {
    // Hidden before the callback runs, so that a callback which opens the shop again is not
    // undone.
    SetActive(false);
    Call(_onContinue);
}

void MenuPerkSelection::Reset() {
    Prefs::SetInt(OpeningsKey, 0);
    _getallLimiter->Reset();
    _refresh->Reset();
}

}  // namespace Korvane
