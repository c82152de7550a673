#pragma once

#include <functional>

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/view.h"
#include "game/collection/collection.h"

namespace Korvane {

/// One entry of the collection screen: a black silhouette named "???" while it is locked, a card with a "new" marker
/// once it is found, and a plain card once claimed. A tap hands the entry to the screen.
template <class T>
class CollectionView : public View {
public:
    using Callback = std::function<void(CollectionView&)>;

    void Describe(Fields& f) override {
        f("Root", Root, Required);
        f("name", _name, Required);
        f("unlocked", _unlocked, Required);
        f("icon", _icon, Required);
        f("select", _select, Required);
        f("RewardTransform", RewardTransform, Required);
    }

    void Initialize(T content, Callback onClicked) {
        Content = std::move(content);
        _onClicked = std::move(onClicked);
    }

    void SetStatus(Collections::Status status) {
        switch (status) {
        case Collections::Status::Locked:
            _select->SetInteractable(false);
            _unlocked->SetActive(false);
            _icon->color = Color{0, 0, 0, 1};
            _name->SetText("???");
            OnLocked();
            break;
        case Collections::Status::Unlocked:
        case Collections::Status::Claimed:
            _select->SetInteractable(true);
            _unlocked->SetActive(status == Collections::Status::Unlocked);
            _icon->color = Color{1, 1, 1, 1};
            status == Collections::Status::Unlocked ? OnUnLocked() : OnClaimed();
            break;
        }
    }

    void Select() { Call(_onClicked, *this); }

    /// What the screen animates.
    Ref<SceneObject> Root;
    /// Where the reward of a claim flies from.
    Ref<SceneObject> RewardTransform;
    T Content{};

protected:
    virtual void OnLocked() = 0;
    virtual void OnUnLocked() = 0;
    virtual void OnClaimed() = 0;

    void OnWake() override { _select->onClick.Add(this, &CollectionView::Select); }

    Ref<Label> _name;
    Ref<SceneObject> _unlocked;
    Ref<Image> _icon;
    Ref<Button> _select;

private:
    Callback _onClicked;
};

}  // namespace Korvane
