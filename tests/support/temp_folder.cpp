/*
 * Makes a uniquely named folder under the system's temporary path, reads and writes files in it,
 * and removes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/check.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "moxaland-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    Engine::Check(mkdtemp(pattern.data()) != nullptr, "cannot create a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempFolder::Read(const fs::path& file) const {
    std::ostringstream text;
    text << std::ifstream(_path / file).rdbuf();
    return text.str();
}

void TempFolder::Write(const fs::path& file, std::string_view text) const {
    fs::create_directories((_path / file).parent_path());
    std::ofstream(_path / file) << text;
}
