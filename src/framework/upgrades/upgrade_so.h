#pragma once

#include <string>

#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "framework/upgrades/upgrade.h"

namespace Korvane {

/// The definition of an upgrade: how it is shown, and what it applies to a `T`.
template <class T>
class UpgradeSO : public Asset {
public:
    void Describe(Fields& f) override {
        f("Name", Name);
        f("LocalizationKey", LocalizationKey);
        f("DescriptionLocalizationKey", DescriptionLocalizationKey);
        f("Icon", Icon);
        f("Description", Description);
    }

    virtual IUpgrade<T>& Behaviour() = 0;

    std::string LocalizedDescription() const { return Translate(DescriptionLocalizationKey); }

    std::string Name;
    TextKey LocalizationKey;
    TextKey DescriptionLocalizationKey;
    Sprite Icon;
    std::string Description;
};

}  // namespace Korvane
