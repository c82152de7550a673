/*
 * Shows a `Resource` as a row of filling images and as text. `HealthBar` passes a fighter's
 * `HealthPoint` to both displays, which subscribe to its two change events. From then on each
 * event makes them read the current numbers from the resource again, so no copy of the value is
 * kept here.
 */
#include "game/combat/views/health_bar.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"
#include "game/combat/health.h"

namespace Korvane {

namespace {

constexpr float FillSeconds = 0.25f;

}  // namespace

// Can be called again to show another resource: the old subscriptions are dropped first, so the
// display never answers to two. The last call draws the present value, for which no event would
// come.
void ResourceDisplay::Initialize(Resource& resource) {
    if (_resource) {
        _resource->onValueChanged.RemoveAll(this);
        _resource->onMaxValueChanged.RemoveAll(this);
    }
    _resource = &resource;
    resource.onValueChanged.Add(this, &ResourceDisplay::UpdateValue);
    resource.onMaxValueChanged.Add(this, &ResourceDisplay::UpdateMaxValue);
    UpdateValue();
}

void ResourceBar::Describe(Fields& f) {
    f("fillDelay", _fillDelay, NonNegative);
    f("fill", _fill);
}

void ResourceBar::Fill(float delayAdd) {
    // A maximum of zero would make the ratio a division by zero, so the images then keep the fill
    // they have.
    if (!_resource || _resource->MaxValue() <= 0) return;
    const float ratio = std::max(_resource->Value / _resource->MaxValue(), 0.0f);
    float delay = 0;
    for (Image* fill : _fill) {
        // Without this, a trailing image still waiting out its delay could later move to an
        // outdated ratio.
        Tweens::Kill(fill);
        Tweens::To(*fill, &Image::FillAmount, &Image::SetFillAmount, ratio, FillSeconds).Flash().SetDelay(delay);
        // With a delay of 0.1 and three images, they start at 0, 0.1 and 0.2 seconds. A change of
        // maximum passes 0, so that all move together.
        delay += delayAdd;
    }
}

void ResourceView::Describe(Fields& f) {
    f("value", _value);
    f("showMax", _showMax);
}

void ResourceView::UpdateText() {
    if (!_resource) return;
    _value->SetText(ValueToString(_resource->Value) + (_showMax ? "/" + ValueToString(_resource->MaxValue()) : ""));
}

std::string ResourceView::ValueToString(float value) { return DigitExtension::Format(value); }

void HealthBar::Describe(Fields& f) {
    f("health", _health, Optional);
    f("fillbar", _fillbar, Optional);
    f("text", _text, Optional);
}

void HealthBar::OnStart() {
    if (_health) Initialize(*_health);
}

void HealthBar::Initialize(Health& health) {
    if (_fillbar) _fillbar->Initialize(health.HealthPoint);
    if (_text) _text->Initialize(health.HealthPoint);
}

}  // namespace Korvane
