#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Korvane {

class IAPSettings;

/// The life of a product that a family sells: locked, on sale, and claimed once bought as often as it may be.
/// Its product owns it.
class Offer final : public Object {
public:
    /// Saved by number.
    enum class Status_e { Locked, Unlocked, Claimed };

    explicit Offer(Ref<IAPSettings> settings);

    const std::string& Name() const;
    std::string FormatedName() const;

    /// `Claimed` counts a purchase. Under the buy limit, it is announced and then followed by `Unlocked`.
    void SetStatus(Status_e status);

    Ref<IAPSettings> Settings;
    int BuyCount = 0;
    Status_e Status = Status_e::Locked;
    Event<Offer&> onOfferStatusChanged;
};

/// The rule that unlocks an offer.
class IOfferHandle : public Record {
public:
    virtual void Initialize(Offer& offer) = 0;
};

/// Unlocks an offer once `level` may be played.
class LevelUnlock final : public IOfferHandle {
public:
    void Describe(Fields& f) override;
    void Initialize(Offer& offer) override;

    int Level() const { return _level; }

private:
    void OnLevelCompleted();

    int _level = 0;
    Ref<Offer> _offer;
};

/// Makes a product's title from its text key.
class OfferNameFormater : public Record {
public:
    virtual std::string GetName(std::string_view key) const;
};

/// A title with a number in it.
class LevelNameFormat final : public OfferNameFormater {
public:
    void Describe(Fields& f) override;
    std::string GetName(std::string_view key) const override;

private:
    int _level = 0;
};

}  // namespace Korvane
