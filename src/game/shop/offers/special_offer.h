#pragma once

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "framework/korvane.h"

namespace Korvane {

class IAPSettings;
class SpecialOfferManager;
class SpecialOfferView;

/// One chapter of a track of offers. It can be bought once.
class SpecialOffer final : public Object {
public:
    SpecialOffer(Ref<SpecialOfferManager> manager, Ref<IAPSettings> settings, TextKey localization, int index,
                 int unlockLevel, bool bought);

    int RewardAmount() const;
    bool IsAvailableAt(int level) const { return UnlockLevel <= level && !Bought; }

    void SetView(Ref<SpecialOfferView> view);
    void OnPurchase(bool succeed);

    Ref<IAPSettings> Settings;
    int UnlockLevel;
    /// From 1.
    int Chapter;
    /// The title, with a place for `Chapter`.
    TextKey Localization;
    bool Bought;
    /// Its card, once it has one.
    Ref<SpecialOfferView> View;

private:
    Ref<SpecialOfferManager> _manager;
};

}  // namespace Korvane
