#pragma once

#include <string_view>

/// How the save folder lasts, which differs between the desktop and the browser.
namespace Engine::Storage {

/// The SQLite journal that keeps each transaction of the preference file whole or absent. The desktop's write-ahead
/// log needs memory shared between processes, which a browser does not give; there the folder reaches lasting storage
/// as a copy taken between frames, in which a rollback journal does as well.
std::string_view PreferenceJournal();

}  // namespace Engine::Storage
