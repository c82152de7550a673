#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/localization/fill_in.h"

namespace Engine {

class DataErrors;
class Fields;
struct DataNode;
struct Document;

/// The game's texts in every language, and the language in use. It lives in `PerGame`.
///
/// A language is a folder `data/locales/<code>/` of files with one `key: text` a line. Every language has exactly the
/// keys of English, each with the same placeholders.
class Localization {
public:
    static constexpr std::string_view English = "en";

    /// Adds the tables in `files`, which are named "locales/<code>/<anything>".
    void Load(std::span<const Document> files, DataErrors& errors);

    /// Adds or replaces one text.
    void Define(std::string key, std::string text, std::string_view language = English);

    /// The codes of the languages that have a table, sorted.
    std::vector<std::string> Languages() const;

    const std::string& Language() const { return _language; }

    /// False, and nothing changes, when there is no table for `code`.
    bool SetLanguage(std::string_view code);

    /// Selects `wanted` or, when that is empty, the system's language if it has a table. False when `wanted` has none.
    [[nodiscard]] bool SetStartLanguage(std::string_view wanted);

    bool IsRightToLeft() const;

    /// The text in the current language, else in English; null for an unknown key.
    const std::string* Find(std::string_view key) const;

    Event<> onLanguageChanged;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _tables;
    std::string _language{English};
};

/// The text of `key` in the current language. An empty key gives an empty text; an unknown one is logged as an error
/// and stands for itself.
std::string Translate(std::string_view key);

/// The same with its placeholders filled in: `Translate("free_in", remaining)`.
template <class First, class... Others>
std::string Translate(std::string_view key, const First& first, const Others&... others) {
    return FillIn(Translate(key), first, others...);
}

/// The key of a text, as a data field: one that English does not have is refused at load. It may be left empty.
class TextKey {
public:
    TextKey() = default;
    explicit TextKey(std::string name) : _name(std::move(name)) {}

    void Read(Fields& fields, const DataNode& node);

    const std::string& Name() const { return _name; }
    operator std::string_view() const { return _name; }
    bool empty() const { return _name.empty(); }
    bool operator==(const TextKey&) const = default;

private:
    std::string _name;
};

}  // namespace Engine
