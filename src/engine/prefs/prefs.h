#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"

/// The preference store: everything that the game saves, by key.
///
/// Reads come from memory, and a frame's writes reach the disk together or not at all. A value of the wrong type reads
/// as absent, with one warning. Until a folder is opened the store lives in memory alone.
namespace Engine::Prefs {

using Value = std::variant<int64_t, double, std::string>;
using Table = std::map<std::string, Value, std::less<>>;

std::optional<int> FindInt(std::string_view key);
std::optional<float> FindFloat(std::string_view key);
std::optional<std::string> FindString(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A flag is saved as the integer 1 or 0; any other integer reads as absent.
bool GetBool(std::string_view key, bool fallback = false);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

void Delete(std::string_view key);
void Clear();
const Table& All();

/// Raised just before each commit: the place to save, once a frame, what changes many times in one.
Event<>& onCommitting();

/// Loads the store of the save folder `folder`. False when another copy of the game holds that folder; any other
/// trouble is logged, and the game goes on.
[[nodiscard]] bool Open(const std::filesystem::path& folder);
/// Writes what changed since the last commit as one transaction. What fails is tried again with the next.
void Commit();
/// Commits, and waits until the disk has it.
void Sync();

}  // namespace Engine::Prefs
