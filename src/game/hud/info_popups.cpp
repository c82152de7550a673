/*
 * Each popup fills its card from the object it is given and then fades its group in; closing makes
 * the group invisible before the base popup closes.
 */
#include "game/hud/info_popups.h"

#include "engine/data/fields.h"
#include "engine/ui/group.h"
#include "game/hud/enemy_view.h"
#include "game/hud/mox_item_view.h"
#include "game/hud/transitions.h"

namespace Korvane {

namespace {

constexpr float FadeSeconds = 0.15f;

void FadeIn(Group& group) {
    // The fade starts from zero, whatever alpha the last showing left behind.
    CutOut(group);
    Fade(group, 1, FadeSeconds);
}

}  // namespace

void ItemInfoPopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("info", _info);
    f("canvasGroup", _canvasGroup);
}

void ItemInfoPopup::Close() {
    // First, because closing may open it again.
    CutOut(*_canvasGroup);
    Popup::Close();
}

void ItemInfoPopup::Initialize(const Ref<MoxItem>& item) {
    _info->Initialize(*item);
    FadeIn(*_canvasGroup);
}

void EnemyInfoPopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("enemyView", _enemyView);
    f("canvasGroup", _canvasGroup);
}

void EnemyInfoPopup::Close() {
    // The cut comes before the base call here too, so it can't wipe out the fade of a popup
    // reopened from there.
    CutOut(*_canvasGroup);
    Popup::Close();
}

void EnemyInfoPopup::Initialize(const Ref<Enemy>& enemy) {
    _enemyView->Initialize(*enemy);
    FadeIn(*_canvasGroup);
}

}  // namespace Korvane
