#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// The members of an enumeration, by name and value, in the order listed.
struct EnumTable {
    template <class Enum>
    EnumTable(std::initializer_list<Enum> members, std::string_view spelled) {
        for (Enum member : members) values.push_back(static_cast<int>(member));
        SetNames(spelled);
    }

    /// Empty for a value that is no member.
    std::string_view NameOf(int value) const;

    std::vector<std::string_view> names;
    std::vector<int> values;

private:
    void SetNames(std::string_view spelled);
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    EnumNames(value);
};

template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
    return EnumNames(value).NameOf(static_cast<int>(value));
}

}  // namespace Engine

/// Lets data name the members of an enumeration. Write it at namespace scope, in the enumeration's own namespace.
#define ENUM_NAMES(Enum, ...)                                                \
    inline const ::Engine::EnumTable& EnumNames(Enum) {                      \
        using enum Enum;                                                     \
        static const ::Engine::EnumTable table({__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                        \
    }                                                                        \
    static_assert(std::is_enum_v<Enum>)
