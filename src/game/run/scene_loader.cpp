/*
 * Runs the boot as one routine: a timed fill of the bar, a wait for the remote configuration, and
 * a background load that fills the rest. The loaded scene is activated only after the bar is full
 * and a last pause has passed. Slider and label are both set from one percentage.
 */
#include "game/run/scene_loader.h"

#include "engine/core/strings.h"
#include "engine/data/catalog.h"
#include "engine/localization/number_text.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/run/remote_config_loader.h"

namespace Korvane {

namespace {

// The bar is worked out in percent: as a fraction, half of the load falls just short of 0.675 and would read 67%.
constexpr float PercentBeforeLoad = 35;
constexpr float SecondsBeforeLoad = 0.5f;

}  // namespace

void SceneLoader::Describe(Fields& f) {
    f("loadingSlider", _loadingSlider);
    f("sceneName", _sceneName, NotEmpty);
    f("loadingText", _loadingText);
    f("waitTimeAfterLoad", _waitTimeAfterLoad, NonNegative);
    f("remoteConfig", _remoteConfig);
}

void SceneLoader::OnLoaded(Fields& f) {
    // Reports a wrong scene name as the data is read, not when the bar is already running.
    if (!PerGame<Catalog>().HasScene(_sceneName)) f.Error("sceneName", "names no file of scenes/");
}

void SceneLoader::OnStart() { StartRoutine(LoadAsyncScene()); }

Routine SceneLoader::LoadAsyncScene() {
    Show(0);
    const auto show = [this](float percent) { Show(percent); };
    co_await Tweens::Value(this, 0.0f, PercentBeforeLoad, SecondsBeforeLoad, show).SetEase(Ease::Linear);
    // There is no time limit: the bar stands at 35% until the configuration is in.
    co_await Until([this] { return _remoteConfig->IsInitialized(); });

    Scene& scene = PerGame<Scene>();
    scene.LoadInBackground(_sceneName);
    while (scene.LoadProgress() < 1) {
        // Measured against `ReadyProgress`, so the bar can fill before activation is allowed.
        // Halfway there gives 0.5, which becomes 67.5 percent.
        const float loaded = Clamp01(scene.LoadProgress() / Scene::ReadyProgress);
        Show(Lerp(PercentBeforeLoad, 100.0f, loaded));
        if (loaded == 1) {
            co_await Seconds(_waitTimeAfterLoad);
            scene.AllowActivation();
        }
        // Without this the loop would never give the frame back.
        co_await NextFrame();
    }
}

void SceneLoader::Show(float percent) {
    _loadingSlider->SetValue(percent / 100);
    _loadingText->SetText(LocalizePercent(ToString(RoundToInt(percent))));
}

}  // namespace Korvane
