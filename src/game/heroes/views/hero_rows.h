#pragma once

#include "framework/views/view.h"
#include "game/perks/perk_instance.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class MoxItem;

/// A perk that a hero starts with, or that one of its levels brings: `locked` on the template of those still to come.
/// A tap opens its card, and the panel's shared `unlockInfo` says at which level it comes or grows. Every label and
/// image is optional.
class HeroPerkView final : public View {
public:
    void Describe(Fields& f) override;

    /// `unlockLevel` counts the hero's upgrades from 0: the level that brings it is one more.
    void Initialize(const PerkInstance& instance, int unlockLevel, Ref<Label> unlockInfo);
    /// Heeds only its first call after the row was shown.
    void UpdateUnlockLevel(int unlockLevel);
    void ShowInfos();

    /// The part that pops in.
    Ref<SceneObject> Root;

private:
    void OnStart() override;
    void OnEnable() override { _alreadyUpgraded = false; }

    Ref<Engine::Button> _details;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<SceneObject> _unlock;
    Ref<Label> _unlockLevel;
    Ref<Label> _name;
    Ref<Label> _level;
    bool _locked = false;

    PerkInstance _instance;
    Ref<Label> _unlockInfo;
    bool _alreadyUpgraded = false;
};

/// An item of a hero's starting bag, or one that a level adds: `locked` on the template of those still to come. A tap
/// opens its card.
class HeroItemView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(Ref<MoxItem> item, int amount, int unlockLevel, Ref<Label> unlockInfo);
    void ShowInfos();

    /// The part that pops in.
    Ref<SceneObject> Root;

private:
    void OnStart() override;

    Ref<Engine::Button> _details;
    Ref<Label> _amount;
    Ref<Label> _unlockLevel;
    Ref<Image> _icon;
    bool _locked = false;

    Ref<MoxItem> _item;
    Ref<Label> _unlockInfo;
};

}  // namespace Korvane
