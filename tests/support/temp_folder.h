#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// A file's text; empty when there is no such file.
    std::string Read(const std::filesystem::path& file) const;
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _path;
};
