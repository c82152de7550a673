#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/tools/a_waitable.h"
#include "framework/tools/sequence.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace Korvane {
class EquipmentMenu;
class EquipmentPopup;
class HeroView;
class LinearTalentTreeView;
class RewardStepView;
class RewardStepsView;
class SelectableEquipmentView;
class SpecialOfferManager;
class TalentView;
}  // namespace Korvane

/// The steps that guide the first uses of the home screen's pages. A forcing step lifts one thing above the overlay,
/// points the click finger at it and waits for the player to press it, while the rest of the screen stays blocked.
///
/// A forcing step whose button is missing, hidden or cannot be pressed, when it starts or while it waits, takes the
/// overlay and the fingers down and gives up, which ends its tutorial: it would otherwise block the screen for good,
/// and the steps after it would speak of what the player did not do.
namespace Korvane::Tutorials {

/// The base of the forcing steps: the wait for a click on one button, given up when that button cannot be pressed.
class ForcedClick : public IAction, public AWaitable {
public:
    bool GaveUp() const override { return _gaveUp; }

protected:
    /// Ends on the click, or, given up, when the button stops being pressable, which `Clicked` tells apart.
    Routine WaitForClick(Ref<Engine::Button> button);
    bool Clicked() const { return complete; }
    /// Each launch starts with it.
    void Begin() { _gaveUp = false; }
    /// Takes the overlay and the fingers down, and ends the tutorial after this step.
    void GiveUp();
    /// Takes the overlay and the fingers down.
    static void TakeDown();

private:
    bool _gaveUp = false;
};

/// Guides the purchase of the next talent on the track. The row must be on screen; a `ScrollTo` step before brings it.
/// The overlay stays up after the purchase, for a later step to take down.
class ForceTalentUpgrade final : public ForcedClick {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    Ref<LinearTalentTreeView> _view;
    bool _showFinger = true;
    Vec2 _fingerOffset;
    Ref<TalentView> _step;
};

/// Guides the first equip: a tap on the first piece in the grid, and then on the equip button of the popup that it
/// opens. It ends at once when the grid is empty.
class ForceEquip final : public ForcedClick {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    /// Safe on a step that never ran.
    void Clear() override;

private:
    void OnSelected() { Complete(); }

    Ref<EquipmentMenu> _view;
    Ref<EquipmentPopup> _popup;
    Vec2 _equipmentFingerOffset;
    Vec2 _equipFingerOffset;
    Ref<SelectableEquipmentView> _equipmentView;
    Ref<Engine::Button> _equipButton;
};

/// Guides a hero's upgrade on the hero panel.
class ForceUpgradeHero final : public ForcedClick {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    Ref<HeroView> _heroView;
    Vec2 _upgradeFingerOffset;
    Ref<Engine::Button> _button;
};

/// Waits until the special-offer popup of a return home has closed, or none opened. It must be waiting before the
/// return home is raised.
class WaitForPopupClose final : public IAction, public AWaitable {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    void OnClose() { Complete(); }

    Ref<SpecialOfferManager> _specialOffers;
};

/// Guides the claim of the first card shown on the chapter track. The overlay and the finger stay up after the claim.
class ForceClaimChapterReward final : public ForcedClick {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override;

private:
    Ref<RewardStepsView> _view;
    Vec2 _fingerOffset;
    Ref<RewardStepView> _stepView;
};

/// Scrolls a list so that `object` comes into view, over `time` seconds of game time, or at once. Only for what is off
/// screen: an object in view already stays where it is.
class ScrollTo final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _object;
    float _time = 0;
};

/// Puts `transform` back at its parent's origin.
class SetPosition final : public IAction {
public:
    void Describe(Fields& f) override;
    Routine Launch() override;
    void Clear() override {}

private:
    Ref<SceneObject> _transform;
};

}  // namespace Korvane::Tutorials
