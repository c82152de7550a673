#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The web page that the game runs in: its address, its store, its other tabs and what it shows around the canvas.
/// Only the browser's build has it.
///
/// Its callbacks come from the browser's own event loop, between frames, never within one.
namespace Engine::Page {

/// The value of `key` in the page's address: "fr" for ?language=fr, empty for a bare ?dev, none when it is absent.
std::optional<std::string> Parameter(std::string_view key);

/// Mounts `folder` on the browser's IndexedDB and reads in what was saved there, then calls `done` with whether that
/// worked. When it did not, nothing is ever written to the store, so that what it holds is kept.
void MountSaves(const std::filesystem::path& folder, std::function<void(bool)> done);

/// Claims `folder` for this tab until it closes, then calls `done` with false when another tab of this browser holds
/// it already.
void ClaimSaves(const std::filesystem::path& folder, std::function<void(bool)> done);

/// Whether this tab holds the claim on `folder`.
bool HoldsSaves(const std::filesystem::path& folder);

/// Copies what changed in the save folder to IndexedDB, in one transaction; at once, or right after the copy that is
/// under way.
void StoreSaves();

/// Calls `changed` with true when the page is hidden or left, and with false when it is shown again, at the moment
/// the browser says so: it may run no frame in between.
void FollowVisibility(std::function<void(bool hidden)> changed);

/// Has window.moxaland.playtest(line) answer with what `answer` gives.
void Answer(std::function<std::string(std::string_view line)> answer);

/// Keeps the screen from dimming while the page is shown, or lets it.
void KeepScreenOn(bool on);

/// Takes away the page's loading screen: the game shows itself.
void ShowGame();

/// Sets window.moxaland[`name`] to the milliseconds from the start of the page's navigation to now, once, with a
/// performance mark of the same name: how far the game has come, for the page's tests and benchmarks to see.
void Mark(std::string_view name);

/// Shows `message` in place of the game.
void ShowProblem(std::string_view message);

}  // namespace Engine::Page
