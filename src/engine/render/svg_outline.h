#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

/// What is wrong with an SVG file.
struct SvgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An element of an SVG file. Its texts point into the file's.
struct SvgElement {
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    std::optional<std::string_view> Find(std::string_view attribute) const;

    std::string_view tag;
    std::vector<Attribute> attributes;

    /// From its opening tag to its closing one.
    std::string_view text;
};

/// The root of an SVG file and the elements directly below it, which is as deep as sprites need to look.
struct SvgOutline {
    /// Throws `SvgError`.
    explicit SvgOutline(std::string_view text);

    SvgElement root;
    std::vector<SvgElement> children;
};

/// The numbers in a list parted by spaces or commas. Throws `SvgError`.
std::vector<float> ReadSvgNumbers(std::string_view text);

}  // namespace Engine
