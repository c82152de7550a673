#pragma once

#include <string>

#include "engine/localization/localization.h"
#include "engine/prefs/json_record.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "framework/korvane.h"

namespace Korvane::Features {

/// A part of the home screen that opens with the player's progress: by itself once the newest unlocked level reaches
/// `AutoUnlockLevel`, or earlier through a tutorial's `UnlockFeature` step.
struct Feature {
    void Describe(Fields& f);

    /// Its name's key in the texts.
    TextKey Name;
    /// Shown in the announcement, and flown to `Root`.
    Sprite Icon;
    /// Where the icon lands: the feature's button.
    Ref<SceneObject> Root;
    /// Also the level that the locked message names.
    int AutoUnlockLevel = 0;
    /// Opens without the announcement and the flying icon.
    bool NoAnim = false;

    /// Set when the manager wakes, and by a tutorial; never taken back.
    bool IsUnlocked = false;
};

/// One feature in the save.
struct SerializedFeature {
    void Members(JsonMembers& m) {
        m("Key", Key);
        m("Unlocked", Unlocked);
    }

    std::string Key;
    bool Unlocked = false;
};

}  // namespace Korvane::Features
