#pragma once

#include <string>

#include "framework/stats/stat_type.h"
#include "framework/views/view.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// A stat written plainly, with one decimal at most. Given a second value, it adds the difference in
/// `futurValueColor`.
///
///     HeroStatView: {Type: CritRate, percentage: true, value: ./Value}
class HeroStatView final : public View {
public:
    void Describe(Fields& f) override;

    /// A percentage shows 0.25 as "25%".
    std::string Stringify(float value) const;

    void Set(float current);
    void Set(float current, float futur);

    StatType Type = StatType::MaxHealth;

private:
    bool _percentage = false;
    Ref<Label> _value;
    Color _futurValueColor{0.37f, 0.83f, 0.37f};
};

}  // namespace Korvane
