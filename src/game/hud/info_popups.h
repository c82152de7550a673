#pragma once

#include "framework/views/popup.h"

namespace Engine {
class Group;
}

namespace Korvane {

class Enemy;
class EnemyView;
class MoxItem;
class MoxItemView;

/// Fades in the card of a tapped item.
class ItemInfoPopup final : public PopupOf<Ref<MoxItem>> {
public:
    void Describe(Fields& f) override;
    void Close() override;

private:
    void Initialize(const Ref<MoxItem>& item) override;

    Ref<MoxItemView> _info;
    Ref<Group> _canvasGroup;
};

/// Fades in the card of a tapped enemy.
class EnemyInfoPopup final : public PopupOf<Ref<Enemy>> {
public:
    void Describe(Fields& f) override;
    void Close() override;

private:
    void Initialize(const Ref<Enemy>& enemy) override;

    Ref<EnemyView> _enemyView;
    Ref<Group> _canvasGroup;
};

}  // namespace Korvane
