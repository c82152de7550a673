#pragma once

#include "framework/views/view.h"

namespace Korvane {

class MoxItem;
class SetImage;
class SetText;

/// The picture of an item that floats up as it is played. Whoever takes it from the pool returns it.
class ItemPopupView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(const MoxItem& item);

private:
    Ref<SetImage> _setImage;
    Ref<SetText> _setText;
};

}  // namespace Korvane
