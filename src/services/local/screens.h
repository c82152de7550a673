#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
class Toggle;
}  // namespace Engine

namespace Services {

class Product;

/// A modal screen of the local services, on a canvas of its own above the game's. It runs on real time.
class Prompt : public Engine::Component {
public:
    /// Once it has been answered it goes away and calls `onAnswer`: once, and never in this frame.
    void Ask(std::function<void(bool)> onAnswer);

    /// Only the first answer counts.
    void Answer(bool yes);

private:
    Engine::Routine AwaitAnswer(std::function<void(bool)> onAnswer);

    std::optional<bool> _answer;
};

/// Asks whether to buy a product.
class StoreSheet final : public Prompt {
public:
    static constexpr std::string_view File = "services/store";

    void Describe(Engine::Fields& f) override;

    void Show(const Product& product, bool isOwned);

private:
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _price;
};

/// Stands in for a video, and answers yes by itself when that has run to its end.
class VideoCard final : public Prompt {
public:
    static constexpr std::string_view File = "services/video";

    void Describe(Engine::Fields& f) override;

private:
    void OnUpdate() override;

    float _seconds = 3;
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Label> _countdown;
    float _played = 0;
};

/// Holds the switch of the analytics log.
class PrivacyScreen final : public Prompt {
public:
    static constexpr std::string_view File = "services/privacy";

    static bool IsAnalyticsAllowed();

    void Describe(Engine::Fields& f) override;

private:
    void OnWake() override;

    Engine::Ref<Engine::Toggle> _analytics;
};

/// Puts a new instance of that template into the scene.
Engine::SceneObject& ShowScreen(std::string_view name);

/// The same with the screen's `File`, which the data check makes sure of.
template <class Screen>
Engine::Ref<Screen> ShowScreen() {
    return ShowScreen(Screen::File).template Get<Screen>();
}

}  // namespace Services
