/*
 * Keeps track of which features are open and plays their opening. Waking opens features by level
 * and then adds those from the save; listeners that register later are told the state on the spot.
 * An unlock is saved first, then Present queues it in _unlocks, shows the popup and flies the
 * icon, and Land takes it off the queue and tells the listeners. Disabling the manager lands
 * whatever is still queued.
 */
#include "game/features/feature_manager.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/text_setters.h"
#include "game/features/feature_listener.h"
#include "game/features/views/feature_popup.h"
#include "game/features/views/image_modifier.h"
#include "game/run/level_manager.h"

namespace Korvane::Features {

namespace {

FeatureManager& Instance() { return *Singleton::Get<FeatureManager>(); }

}  // namespace

void FeatureManager::Describe(Fields& f) {
    f("features", _features);
    f("popup", _popup, Required);
    f("lockedPopup", _lockedPopup, Required);
    f("particle", _particle, Required, Template);
    f("raycastBlocker", _raycastBlocker, Required);
    f("root", _root, Required);
}

void FeatureManager::OnWake() {
    Singleton::Set(this);
    _featureListeners.Clear();
    const int newest = Singleton::Get<LevelManager>()->LevelUnlocked();
    for (auto& [key, feature] : _features) {
        // A newest level of 5 opens features set to 5 or less and leaves one set to 6 locked.
        feature.IsUnlocked = newest >= feature.AutoUnlockLevel;
        if (feature.IsUnlocked) CallListenerUnlock(key);
    }
    // Must follow the loop, which overwrites IsUnlocked: the other way round, a feature saved as
    // open but above the newest level would be locked again.
    Load();
}

Routine FeatureManager::UnlockFeature(std::string featureKey) { co_await Instance()._UnlockFeature(featureKey); }

void FeatureManager::Register(FeatureListener& listener) { Instance().RegisterListener(listener); }

void FeatureManager::OpenLockedPopup(const std::string& featureKey) { Instance().ShowLockedPopup(featureKey); }

void FeatureManager::RegisterListener(FeatureListener& listener) {
    _featureListeners[listener.FeatureKey].Add(listener);
    if (IsUnlocked(listener.FeatureKey)) {
        listener.OnUnlocked();
    } else {
        listener.OnLocked();
    }
}

void FeatureManager::CallListenerUnlock(const std::string& featureKey) {
    const OrderedSet<Ref<FeatureListener>>* listeners = _featureListeners.Find(featureKey);
    if (!listeners) return;
    // Loops over a copy, so a listener that registers another one from its callback can't disturb
    // the loop. Listeners are not removed one by one, hence the check for empty references.
    for (const Ref<FeatureListener>& listener : std::vector(listeners->Values())) {
        if (listener) listener->OnUnlocked();
    }
}

// Only ever opens features: an entry saved as locked does not close one that the level has opened,
// and a key with no feature is passed over.
void FeatureManager::Load() {
    const std::string saved = Prefs::GetString(SAVE_KEY);
    if (saved.empty()) return;
    for (const SerializedFeature& entry : JsonHelper::FromJson<SerializedFeature>(saved)) {
        Feature* feature = _features.Find(entry.Key);
        if (!feature || !entry.Unlocked || feature->IsUnlocked) continue;
        feature->IsUnlocked = true;
        CallListenerUnlock(entry.Key);
    }
}

// Writes every feature with its present state, those opened by level included.
void FeatureManager::Save() const {
    std::vector<SerializedFeature> entries;
    for (const auto& [key, feature] : _features) entries.push_back({key, feature.IsUnlocked});
    Prefs::SetString(SAVE_KEY, JsonHelper::ToJson(entries));
}

const Feature* FeatureManager::Find(const std::string& featureKey) const { return _features.Find(featureKey); }

bool FeatureManager::IsUnlocked(const std::string& featureKey) const {
    const Feature* feature = Find(featureKey);
    return feature && feature->IsUnlocked;
}

Routine FeatureManager::_UnlockFeature(std::string featureKey) {
    Feature& feature = _features.At(featureKey);
    if (!feature.IsUnlocked) {
        feature.IsUnlocked = true;
        // Saved before the show, so the feature stays open at the next launch even if the
        // animation is cut short.
        Save();
    }
    if (feature.NoAnim) {
        CallListenerUnlock(featureKey);
        co_await NextFrame();
        co_return;
    }
    // On the manager, so that it goes on to the landing if the caller stops.
    co_await StartRoutine(Present(featureKey));
}

Routine FeatureManager::Present(std::string featureKey) {
    // Queued before any wait, so that OnDisable can land it even if its popup never opened.
    _unlocks.push_back({featureKey, {}, {}});
    const Feature feature = _features.At(featureKey);
    // Shared, as the popup may close after this routine has stopped.
    const auto closed = std::make_shared<bool>(false);
    // One announcement at a time: the popup keeps a single close callback.
    co_await Until([this] { return !_isAnnouncing; });
    _isAnnouncing = true;
    _popup->Open(feature, [closed] { *closed = true; });
    co_await Until([&closed] { return *closed; });
    _isAnnouncing = false;

    const Ref<ImageModifier> icon = Pool::Spawn(_particle, _root.Get());
    icon->SetSprite(feature.Icon);
    _raycastBlocker->SetActive(true);
    const Tween move = Tweens::Move(icon->Owner(), feature.Root->Position(), FlySeconds).SetEase(Ease::Linear);
    for (Unlock& unlock : _unlocks) {
        if (unlock.Key == featureKey && !unlock.Icon) unlock = {featureKey, icon, move};
    }
    co_await move;
    Land(featureKey);
}

// Finishes one unlock, whether its icon has arrived or not. Does nothing if the key is no longer
// queued.
void FeatureManager::Land(const std::string& featureKey) {
    const auto landing =
        std::find_if(_unlocks.begin(), _unlocks.end(), [&](const Unlock& each) { return each.Key == featureKey; });
    if (landing == _unlocks.end()) return;
    // Copied before the erase, which destroys the entry. From there on unlock.Key is used, because
    // the featureKey from OnDisable refers to the string inside that entry.
    const Unlock unlock = *landing;
    _unlocks.erase(landing);
    unlock.Move.Kill();
    // Empty when the unlock was still waiting for its announcement or showing it.
    if (unlock.Icon) Pool::Despawn(unlock.Icon->Owner());
    CallListenerUnlock(unlock.Key);
    // An announcement still to come needs its button: the blocker is for the flights alone.
    const auto flies = [](const Unlock& each) { return bool(each.Icon); };
    if (std::none_of(_unlocks.begin(), _unlocks.end(), flies)) _raycastBlocker->SetActive(false);
}

void FeatureManager::OnDisable() {
    // Its routines have stopped: whatever was on its way lands now.
    while (!_unlocks.empty()) Land(_unlocks.front().Key);
    // A stopped routine can't clear this itself, and a flag left set would keep the next
    // announcement waiting for good.
    _isAnnouncing = false;
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

void FeatureManager::ShowLockedPopup(const std::string& featureKey) {
    SceneObject& message = _lockedPopup->Owner();
    // Off and then on again, so that whatever runs on activation starts afresh if the message is
    // already showing.
    message.SetActive(false);
    const Feature* feature = Find(featureKey);
    _lockedPopup->SetText(feature ? Translate("unlock_feature_at", Translate(feature->Name), feature->AutoUnlockLevel)
                                  : Translate("coming_soon"));
    message.SetActive(true);
}

}  // namespace Korvane::Features
