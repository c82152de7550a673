/*
 * Gives a board its small moving and reacting parts: a bumper that punches its art on a hit, a
 * platform that shuttles along a path, and a sprite switch. They share no state.
 */
#include "game/pachinko/board_parts.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"
#include "framework/sound/play_sound.h"

namespace Korvane {
namespace {

constexpr float PunchSeconds = 0.25f;
constexpr float PunchAmount = 0.75f;

}  // namespace

void Bouncer::Describe(Fields& f) {
    f("artRoot", _artRoot);
    f("playSound", _playSound);
}

void Bouncer::OnCollisionBegin(const Collision&) {
    // Finishes a punch that is still running, which puts the scale back at rest. Without this,
    // quick hits would start from a swollen scale and the art would drift in size.
    Tweens::Complete(*_artRoot);
    Tweens::Kill(*_artRoot);
    Tweens::PunchScale(*_artRoot, PunchAmount, PunchSeconds);
    _playSound->PlayEffect();
}

void MovingPlatform::Describe(Fields& f) {
    f("path", _path, NotEmpty);
    f("duration", _duration, Positive);
    f("wait", _wait, NonNegative);
    f("ease", _ease);
    if (_path.size() == 1) f.Error("path", "a platform needs two points or more to travel");
}

void MovingPlatform::OnEnable() {
    _body = Owner().Get<Body>();
    Owner().SetPosition(_path.front());
    Run(0);
}

void MovingPlatform::Run(float delay) {
    // The platform already stands on the first point, so only the rest is travelled. For A, B, C
    // it goes to B and C; the reversal on completion makes that C, B, A, and the next run goes to
    // B and A.
    const std::vector<Vec2> ahead(_path.begin() + 1, _path.end());
    const Ref<Body> body = _body;
    _run = Tweens::Path(Owner(), ahead, _duration,
                        body ? [body](Vec2 point) { body->MoveTo(point); } : std::function<void(Vec2)>())
               .SetEase(_ease)
               .SetDelay(delay)
               .OnFixedSteps()
               .OnComplete([this] {
                   std::reverse(_path.begin(), _path.end());
                   Run(_wait);
               });
}

void BoolSwapSprite::Describe(Fields& f) {
    f("spriteRenderer", _spriteRenderer);
    f("true", _true);
    f("false", _false);
}

void BoolSwapSprite::Set(bool value) { _spriteRenderer->SetSprite(value ? _true : _false); }

}  // namespace Korvane
