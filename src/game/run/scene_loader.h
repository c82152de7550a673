#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Korvane {

class RemoteConfigLoader;

/// Runs the boot scene's loading bar, and opens the game scene once it and the remote configuration are ready.
class SceneLoader final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

private:
    void OnStart() override;
    Routine LoadAsyncScene();
    void Show(float percent);

    Ref<Slider> _loadingSlider;
    std::string _sceneName;
    Ref<Label> _loadingText;
    float _waitTimeAfterLoad = 2;
    Ref<RemoteConfigLoader> _remoteConfig;
};

}  // namespace Korvane
