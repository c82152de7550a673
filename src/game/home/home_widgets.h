#pragma once

#include <vector>

#include "framework/views/view.h"

namespace Engine {
class Layout;
}

namespace Korvane {

class CurrencySO;
class Daily;
class ISelect;
class Notif;
class Selector;

/// Lights the shop's badge at each daily reset, and whenever one of `onCurrencies` changes to an amount above 0. Only
/// the badge's own button puts it out.
class NotifShop final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnAmountChanged(double amount);

    Ref<Notif> _notif;
    Ref<Daily> _dailyReset;
    std::vector<Ref<CurrencySO>> _onCurrencies;
};

/// Shows one of its hints each time it is shown, the next one every time. Where it starts is `index`.
class HintView final : public View {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> _hints;
    int _index = 0;
};

/// Has `layout` place its items again whenever `selector` selects one, as a tab that widens needs.
class ActualizeLayout final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnSelected(Ref<ISelect> selected);

    Ref<Selector> _selector;
    Ref<Layout> _layout;
};

}  // namespace Korvane
