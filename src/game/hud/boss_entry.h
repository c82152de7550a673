#pragma once

#include "framework/tools/timer.h"
#include "framework/views/view.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class Enemy;

/// Announces a boss for as long as its `timer` runs, before a copy of the level's scenery that it owns until hidden.
class BossEntry final : public View {
public:
    void Describe(Fields& f) override;

    void Open(const Enemy& enemy);
    void Close() { SetActive(false); }

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override { DestroyBackground(); }
    void DestroyBackground();

    Ref<SceneObject> _backgroundContainer;
    Ref<Image> _bossIcon;
    Ref<Label> _bossName;
    Timer _timer;
    Ref<SceneObject> _bg;
};

}  // namespace Korvane
