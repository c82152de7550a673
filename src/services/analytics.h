#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/prefs/json.h"

/// The reports that the game can send. Properties are JSON objects, and keep their order.
namespace Services::Analytics {

/// The player can begin to play.
struct GameInteractable {};

struct GameStarted {
    std::string level;
    int ordinal = 0;
    int loop = 0;
    std::string levelDefinitionId;
    std::string progression;
    Engine::Json context;
};

struct GameFinished {
    std::string level;
    std::string levelDefinitionId;
    bool status = false;
    Engine::Json context;
};

struct PauseButton {
    bool pressed = false;
};

struct CustomEvent {
    std::string name;
    std::optional<std::string> type;
    Engine::Json properties;
    Engine::Json context;
};

enum class Direction { In, Out };

struct ItemTransaction {
    std::string item;
    std::string itemType;
    double units = 0;
    Direction direction = Direction::In;
    std::string level;
    double balance = 0;
    std::string placement;
    std::optional<std::string> subPlacement;
    std::optional<std::string> placementId;
    /// An ISO currency code, for what was bought with money.
    std::optional<std::string> localCurrency;
    Engine::Json context;
};

struct VideoButtonShown {
    std::string rewardType;
};

using Report = std::variant<GameInteractable, GameStarted, GameFinished, PauseButton, CustomEvent, ItemTransaction,
                            VideoButtonShown>;

}  // namespace Services::Analytics
