/*
 * Moves a purchase through two lists: `_pending`, bought but not yet accepted by the delegate, and
 * `_owned`. A yes on the sheet puts the id into `_pending`, which is saved before `Deliver` offers
 * it; once the delegate accepts, `Own` records it and it leaves `_pending`. `Open` loads both
 * lists and must come before the first purchase, since it replaces `_pending`. Failures go through
 * a routine that waits a frame, so the caller never hears of them inside its own call.
 */
#include "services/local/local_store.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/localization/number_text.h"
#include "engine/prefs/json_record.h"
#include "engine/prefs/prefs.h"
#include "engine/routines/scheduler.h"
#include "services/local/screens.h"

namespace Services {

using namespace Engine;

namespace {

constexpr std::string_view PendingKey = "STORE_PENDING";
constexpr float RestoreSeconds = 1;

struct PendingPurchases {
    void Members(JsonMembers& m) { m("Values", Values); }

    std::vector<std::string> Values;
};

// Goes through the whole catalogue, because a product's id is not the asset name it is stored
// under. Null when no product has the id.
Ref<Product> FindProduct(const std::string& id) {
    Catalog& catalog = PerGame<Catalog>();
    for (const std::string& name : catalog.Names("products/")) {
        const Ref<Product> product = catalog.Get<Product>(name);
        if (product && product->Id() == id) return product;
    }
    return nullptr;
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& saveFolder) {
    if (!saveFolder.empty()) _ownedFile = saveFolder / "owned.txt";
}

void LocalStore::Open() {
    ReadOwned();
    _pending = JsonRecord::Read<PendingPurchases>(Prefs::GetString(PendingKey)).value_or(PendingPurchases()).Values;
    _delivery = Start(Deliver());
    if (delegate) delegate->OnInitializeSuccess();
    onStatus.Raise({StoreStatus::State::Initialized, std::nullopt});
}

std::string LocalStore::LocalizedPrice(const std::string& productId) const {
    const Ref<Product> product = FindProduct(productId);
    return product ? LocalizePrice(product->GetPrice()) : "";
}

void LocalStore::Purchase(const std::string& productId) {
    const Ref<Product> product = FindProduct(productId);
    if (!product) {
        Start(Fail(PurchaseFailure::ProductUnavailable, productId));
        return;
    }
    const Ref<StoreSheet> sheet = ShowScreen<StoreSheet>();
    sheet->Show(*product, Owns(productId));
    // The id is captured by value: the answer comes frames later, when the caller's string may be
    // gone.
    sheet->Ask([this, productId](bool bought) { OnSheetAnswered(productId, bought); });
}

void LocalStore::RestorePurchases(std::function<void(bool)> onAnswer) { Start(Restore(std::move(onAnswer))); }

RoutineHandle LocalStore::Start(Routine routine) {
    return PerGame<Scheduler>().Start(std::move(routine), typeid(*this), _routines);
}

// The id is taken by value so that the routine holds its own copy; a reference could dangle after
// the first `co_await`.
Routine LocalStore::Fail(PurchaseFailure reason, std::string productId) {
    co_await NextFrame();
    if (delegate) delegate->OnPurchaseFailure(reason, productId);
}

Routine LocalStore::Restore(std::function<void(bool)> onAnswer) {
    co_await RealSeconds(RestoreSeconds);
    onAnswer(ReadOwned());
}

Routine LocalStore::Deliver() {
    while (!_pending.empty()) {
        // Loops over a copy, since accepting a purchase removes it from `_pending`. The same id
        // may wait twice: with two entries of one consumable, each acceptance removes one, so both
        // are granted. A refused one stays and is offered again in the next frame.
        for (const std::string& productId : std::vector(_pending)) {
            if (!delegate || !delegate->OnPurchaseComplete(productId)) continue;
            Own(productId);
            RemoveFirst(_pending, productId);
            SavePending();
        }
        co_await NextFrame();
    }
}

void LocalStore::OnSheetAnswered(const std::string& productId, bool bought) {
    if (!bought) {
        Start(Fail(PurchaseFailure::UserCancelled, productId));
        return;
    }
    _pending.push_back(productId);
    SavePending();
    // The old routine may have ended with an empty list, so a new one is needed; stopping the old
    // one first keeps two from offering the same purchase.
    _delivery.Stop();
    _delivery = Start(Deliver());
}

bool LocalStore::ReadOwned() {
    // A file that does not exist, which includes the empty path, is a success with nothing to add.
    // Any other error falls through to the read, which then reports it.
    if (std::error_code error; !std::filesystem::exists(_ownedFile, error) && !error) return true;
    std::ifstream file(_ownedFile);
    for (std::string productId; std::getline(file, productId);) _owned.Add(productId);
    // Reading to the end sets eof, while a file that did not open never gets there. Ids are only
    // added, so reading again for a restore drops nothing.
    if (file.eof()) return true;
    Log::Warning("cannot read {}", _ownedFile.string());
    return false;
}

void LocalStore::Own(const std::string& productId) {
    const Ref<Product> product = FindProduct(productId);
    // The order counts: a consumable never reaches `Add`, an id already owned gets no second line
    // in the file, and without a file the set is still updated.
    if (!product || product->IsConsumable() || !_owned.Add(productId) || _ownedFile.empty()) return;
    // `endl` flushes, so a failed write shows in the stream's state here.
    if (!(std::ofstream(_ownedFile, std::ios::app) << productId << std::endl))
        Log::Warning("cannot write {}", _ownedFile.string());
}

void LocalStore::SavePending() const {
    if (_pending.empty()) return Prefs::Delete(PendingKey);
    Prefs::SetString(PendingKey, JsonRecord::Write(PendingPurchases{_pending}));
}

}  // namespace Services
