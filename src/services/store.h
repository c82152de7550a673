#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/described.h"
#include "engine/render/sprite.h"
#include "services/replayed_event.h"

namespace Services {

/// What a store must know of something it sells. The assets in data/products/ are its catalogue.
class Product : public Engine::Asset {
public:
    virtual const std::string& Id() const = 0;
    /// A consumable can be bought again and again; anything else is owned for good.
    virtual bool IsConsumable() const = 0;
    virtual std::string GetPrice() const = 0;
    virtual std::string Title() const = 0;
    virtual Engine::Sprite Picture() const = 0;
};

/// How far the store's start-up has come.
struct StoreStatus {
    enum class State { NotInitialized, Initializing, NotInstalled, Disabled, InitializationFailed, Initialized };

    State state = State::NotInitialized;
    std::optional<std::string> failureReason;
};

enum class PurchaseFailure { UserCancelled, ProductUnavailable };

/// The game's end of the store: a second base for the object that hears its results.
class PurchaseDelegate {
public:
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(const std::string& reason) = 0;

    /// Returns whether the product has been granted. Until it has, the store keeps offering it, also after a restart.
    virtual bool OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFailure(PurchaseFailure reason, const std::string& productId) = 0;

protected:
    ~PurchaseDelegate() = default;
};

/// Sells products for money. Every request is answered in a later frame.
class Store {
public:
    virtual ~Store() = default;

    /// Empty for a product that the store does not sell.
    virtual std::string LocalizedPrice(const std::string& productId) const = 0;

    /// The result goes to `delegate`.
    virtual void Purchase(const std::string& productId) = 0;

    /// Looks up what the player owns; after a success `Owns` is up to date.
    virtual void RestorePurchases(std::function<void(bool succeeded)> onAnswer) = 0;
    virtual bool Owns(const std::string& productId) const = 0;

    ReplayedEvent<StoreStatus> onStatus;
    Engine::Ref<PurchaseDelegate> delegate;
    bool arePurchasesEnabled = true;
};

}  // namespace Services
