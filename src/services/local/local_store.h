#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/collections.h"
#include "engine/routines/routine.h"
#include "services/store.h"

namespace Services {

/// A store that takes no money.
///
/// Paid purchases wait in the preference store, so one leaves it in the very transaction that saves what it granted.
/// What is owned is in a file of its own, owned.txt, and outlives the game's saves as an account would.
class LocalStore final : public Store {
public:
    /// With an empty `saveFolder` it reads and writes no file.
    explicit LocalStore(const std::filesystem::path& saveFolder);

    /// Reports itself ready, and goes on with the purchases that an earlier game did not accept.
    void Open();

    std::string LocalizedPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void RestorePurchases(std::function<void(bool)> onAnswer) override;
    bool Owns(const std::string& productId) const override { return _owned.Contains(productId); }

private:
    Engine::RoutineHandle Start(Engine::Routine routine);
    Engine::Routine Fail(PurchaseFailure reason, std::string productId);
    Engine::Routine Restore(std::function<void(bool)> onAnswer);
    Engine::Routine Deliver();
    void OnSheetAnswered(const std::string& productId, bool bought);
    bool ReadOwned();
    void Own(const std::string& productId);
    void SavePending() const;

    std::filesystem::path _ownedFile;
    Engine::OrderedSet<std::string> _owned;
    std::vector<std::string> _pending;
    Engine::RoutineHandle _delivery;
    std::vector<Engine::RoutineHandle> _routines;
};

}  // namespace Services
