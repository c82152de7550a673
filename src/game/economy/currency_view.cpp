/*
 * Registers with the CurrencyManager for as long as it is enabled, and writes the amounts it is
 * given into its label.
 */
#include "game/economy/currency_view.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"

namespace Korvane {

void CurrencyView::Describe(Fields& f) {
    f("Currency", Currency, Optional);
    f("Attractor", _attractor, Optional);
    f("format", _format);
    f("amount", _amount);
    f("icon", _icon, Optional);
}

void CurrencyView::OnWake() {
    if (_icon && Currency) _icon->SetSprite(Currency->Icon);
}

void CurrencyView::OnEnable() {
    if (Currency) Singleton::Get<CurrencyManager>()->RegisterView(Currency, this);
}

void CurrencyView::OnDisable() {
    const Ref<CurrencyManager> manager = Singleton::Get<CurrencyManager>();
    // The manager may already be gone when a scene is torn down, so it is tested here, unlike in
    // OnEnable.
    if (Currency && manager) manager->UnregisterView(Currency, this);
}

// With the default format the label shows the shortened or formatted number alone; other text in
// the format surrounds it.
void CurrencyView::UpdateView(double amount) { _amount->SetText(FillIn(_format, DigitExtension::Format(amount))); }

}  // namespace Korvane
