#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/game.h"
#include "app/sight/reports.h"
#include "app/web/sound_baker.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/platform/input.h"
#include "engine/platform/web/page.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

// The game in a web page. The page's address takes the place of the command line (?dev, ?language=fr), the save
// folder is kept in the browser's IndexedDB, and the browser calls each frame at the display's refresh.

namespace Korvane {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path SaveFolder = "/saves";

/// What changed in the save folder is sent to the browser's store at once, but no sooner than this after the last time.
constexpr std::chrono::seconds StoreInterval{1};

/// How long after the start of a frame its sounds may go on being made: within the display's refresh in play, and
/// longer while the loading screen shows, which is there to be waited at.
constexpr std::chrono::milliseconds BakingInPlay{12};
constexpr std::chrono::milliseconds BakingWhileLoading{15};

/// The files of the save folder as they are now: a change of any of them changes it.
std::string SaveFolderState() {
    std::string state;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveFolder, error)) {
        state += fmt::format("{}:{}:{};", entry.path().filename().string(), entry.file_size(error),
                             entry.last_write_time(error).time_since_epoch().count());
    }
    return state;
}

/// The page's one game, from the moment that its saves are read until the tab closes.
class WebGame {
public:
    explicit WebGame(GameOptions options) : _options(std::move(options)) {}

    void Frame();
    void SetHidden(bool hidden);
    std::string Answer(std::string_view line) const;

private:
    void Start();
    void StoreChanges();
    void Store();

    GameOptions _options;
    std::shared_ptr<SoundBaker> _sounds = std::make_shared<SoundBaker>();
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Game> _game;
    bool _hidden = false;
    bool _shown = false;
    bool _interactive = false;
    Clock::time_point _lastFrame;
    /// The save folder as the browser's store last had it.
    std::string _stored;
    Clock::time_point _lastStored;
};

std::unique_ptr<WebGame> thePage;

void WebGame::Frame() {
    if (_hidden) return;
    if (!_game) return Start();
    if (!_window->IsFrameDue()) return;

    const Engine::Window::Status status = _window->PumpEvents();
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(_lastFrame, now);
    _game->SetPaused(status == Engine::Window::Status::Paused);
    _game->Frame(elapsed.count(), [this] { _window->Present(); });
    if (!std::exchange(_shown, true)) {
        Engine::Page::ShowGame();
        Engine::Page::Mark("firstFrame");
    }
    // Past the loading screen, a touch does something.
    if (!_interactive && Engine::PerGame<Engine::Scene>().Name() != "boot") {
        _interactive = true;
        Engine::Page::Mark("interactive");
    }

    // The sounds are made in what is left of the frame, the next ones first.
    const bool isLoading = Engine::PerGame<Engine::Scene>().Name() == "boot";
    _sounds->Bake(now + (isLoading ? BakingWhileLoading : BakingInPlay));
    StoreChanges();
}

void WebGame::Start() {
    try {
        if (!_window) {
            // The window gets its first frame to itself, so that the page's loading screen is seen to move on.
            _window = std::make_unique<Engine::Window>("Moxaland");
            // SDL's renderer hands the frames to a timer of its own when it is made; they belong to the display.
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
            return;
        }
        if (!Engine::Page::HoldsSaves(SaveFolder)) {
            throw std::runtime_error(
                "Moxaland is already open in another tab of this browser, with the same saves. Close that tab, then "
                "reload this page.");
        }
        _stored = SaveFolderState();
        _options.sounds = _sounds;
        _game = std::make_unique<Game>(_options);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("{}", failure.what());
        Engine::Page::ShowProblem(failure.what());
        emscripten_cancel_main_loop();
        return;
    }
    Engine::Audio::OpenDevice();
    Engine::PerGame<Engine::Scene>().SetWarmUp(std::bind_front(&Engine::Window::Prepare, _window.get()));
    if (_options.dev) Engine::Page::Answer([this](std::string_view line) { return Answer(line); });
    _lastFrame = Clock::now();
}

/// Hiding the page is the application's pause: its frames stop, and what it saved goes to the store at once, since the
/// tab may be closed without another word.
void WebGame::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) == hidden) return;
    if (_game) {
        if (hidden) Engine::Input::PostPointerCancel();
        _game->SetPaused(hidden);
    }
    _lastFrame = Clock::now();
    if (hidden) {
        Store();
    }
}

std::string WebGame::Answer(std::string_view line) const {
    return Playtest::Answering([line] {
               const std::string_view command = Engine::Trim(line);
               if (std::optional<Engine::Json> report = Playtest::Report(command)) return std::move(*report);
               throw std::runtime_error(fmt::format(
                   "there is no command '{}' here: the page answers state, ui, prefs and catalog", command));
           })
        .Text();
}

void WebGame::StoreChanges() {
    if (Clock::now() < _lastStored + StoreInterval || SaveFolderState() == _stored) return;
    Store();
}

void WebGame::Store() {
    _stored = SaveFolderState();
    _lastStored = Clock::now();
    Engine::Page::StoreSaves();
}

GameOptions OptionsOfTheAddress() {
    GameOptions options;
    options.saveFolder = SaveFolder;
    options.dev = Engine::Page::Parameter("dev").has_value();
    options.language = Engine::Page::Parameter("language").value_or("");
    return options;
}

}  // namespace

}  // namespace Korvane

int main() {
    using namespace Korvane;
    thePage = std::make_unique<WebGame>(OptionsOfTheAddress());
    Engine::Page::FollowVisibility([](bool hidden) { thePage->SetHidden(hidden); });
    Engine::Page::MountSaves(SaveFolder, [](bool) {
        Engine::Page::ClaimSaves(SaveFolder,
                                 [](bool) { emscripten_set_main_loop([] { thePage->Frame(); }, 0, false); });
    });
    return EXIT_SUCCESS;
}
