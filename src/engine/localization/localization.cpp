/*
 * Loads the texts of each language, checks them against English and serves them by key. Load first
 * gathers the nodes of all files by language, then compares and checks them, and then copies the
 * texts into the tables, so that an error can point at the line where a text was written. Lookups
 * go to the language in use and then to English. The tables must be filled before TextKey fields
 * are read, because those check their key at once.
 */
#include "engine/localization/localization.h"

#include <SDL_locale.h>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/data/types.h"
#include "engine/text/rich_text.h"

namespace Engine {

namespace {

/// One language's texts where they were written, by key.
using Source = std::map<std::string, const DataNode*>;

void Gather(const DataNode& file, Source& source, DataErrors& errors) {
    Fields fields(file, errors);
    // An empty file is accepted without an error.
    if (file.kind == DataNode::Kind::None || !fields.Expect(file, DataNode::Kind::Map)) return;
    for (const auto& [key, text] : file.entries) {
        if (!fields.Expect(*text, DataNode::Kind::Scalar)) continue;
        if (const std::optional<std::string> problem = FindSpriteProblem(text->text)) errors.Add(*text, *problem);
        // The first text of a key is kept; a later one is reported and dropped.
        const auto [first, isNew] = source.emplace(key, text.get());
        if (!isNew) errors.Add(*text, fmt::format("'{}' already has a text in {}", key, *first->second->file));
    }
}

void Compare(std::string_view language, const Source& source, const Source& english, DataErrors& errors) {
    for (const auto& [key, text] : source) {
        const auto original = english.find(key);
        // Only the set of numbers counts: "{0} of {0}" matches "{0}", and so does "{0}%".
        if (original == english.end()) {
            errors.Add(*text, fmt::format("'{}' has no English text", key));
        } else if (PlaceholdersOf(text->text) != PlaceholdersOf(original->second->text)) {
            errors.Add(*text, fmt::format("'{}' needs the same placeholders as in English", key));
        }
    }
    // A missing translation has no line of its own, so the error points at the English one.
    for (const auto& [key, text] : english) {
        if (!source.contains(key)) errors.Add(*text, fmt::format("'{}' has no text in '{}'", key, language));
    }
}

/// The marks that a language writes into its numbers must not be taken for digits, signs or each other.
void CheckNumberMarks(const Source& source, DataErrors& errors) {
    const auto mark = [&](const std::string& key) -> const DataNode* {
        const auto found = source.find(key);
        return found == source.end() ? nullptr : found->second;
    };
    const DataNode* decimal = mark("number_decimal");
    const DataNode* group = mark("number_group");
    // A mark that is not defined is not checked. The group mark may be empty, the decimal mark may
    // not.
    for (const DataNode* each : {decimal, group}) {
        if (each && each->text.find_first_of("0123456789-+") != std::string::npos)
            errors.Add(*each, "a mark in a number can hold no digit or sign");
    }
    if (decimal && decimal->text.empty()) errors.Add(*decimal, "the decimal mark cannot be empty");
    if (decimal && group && decimal->text == group->text)
        errors.Add(*group, "the mark between groups of digits must differ from the decimal mark");
}

/// The languages that the user reads, the preferred one first.
std::vector<std::string> SystemLanguages() {
    std::vector<std::string> codes;
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    // The list can be null, and it ends at an entry without a language. The codes are copied
    // before the list is freed, and the country is left out.
    for (const SDL_Locale* each = locales; each && each->language; ++each) codes.emplace_back(each->language);
    SDL_free(locales);
    return codes;
}

}  // namespace

void Localization::Load(std::span<const Document> files, DataErrors& errors) {
    std::map<std::string_view, Source> sources;
    // Creates the entry for English even without such a file. The reference stays valid while the
    // loop adds languages, because map nodes do not move.
    const Source& english = sources[English];
    for (const Document& file : files) {
        const std::vector<std::string_view> path = Split(file.name, '/');
        // "locales/en/menu" has three parts and its second is the language; "locales/menu" is
        // refused.
        if (path.size() < 3) {
            errors.Add(file.root, "texts belong in the folder of their language");
        } else {
            Gather(file.root, sources[path[1]], errors);
        }
    }
    // Runs after all files are gathered, since a language may be spread over several and English
    // may come last. Texts with reported faults are still defined.
    for (const auto& [language, source] : sources) {
        if (language != English) Compare(language, source, english, errors);
        CheckNumberMarks(source, errors);
        for (const auto& [key, text] : source) Define(key, text->text, language);
    }
}

void Localization::Define(std::string key, std::string text, std::string_view language) {
    _tables[std::string(language)][std::move(key)] = std::move(text);
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : _tables) codes.push_back(code);
    return codes;
}

bool Localization::SetLanguage(std::string_view code) {
    // Selecting the language in use raises no event, and succeeds even if it has no table.
    if (code == _language) return true;
    if (!_tables.contains(code)) return false;
    _language = code;
    // Raised after the change, so that listeners already read texts in the new language.
    onLanguageChanged.Raise();
    return true;
}

bool Localization::SetStartLanguage(std::string_view wanted) {
    if (!wanted.empty()) return SetLanguage(wanted);
    // With tables for "en" and "de", a user who prefers "fr" and then "de" gets "de". If none
    // fits, the language stays as it was.
    for (const std::string& code : SystemLanguages()) {
        if (SetLanguage(code)) break;
    }
    return true;
}

bool Localization::IsRightToLeft() const {
    constexpr std::string_view RightToLeft[] = {"ar", "fa", "he", "ur"};
    return Contains(RightToLeft, _language);
}

const std::string* Localization::Find(std::string_view key) const {
    for (const std::string_view language : {std::string_view(_language), English}) {
        const auto table = _tables.find(language);
        if (table == _tables.end()) continue;
        // The pointer leads into the table, so a later Define of the same key changes the text
        // behind it.
        if (const auto text = table->second.find(key); text != table->second.end()) return &text->second;
    }
    return nullptr;
}

std::string Translate(std::string_view key) {
    if (const std::string* text = PerGame<Localization>().Find(key)) return *text;
    if (!key.empty()) Log::Error("there is no text '{}'", key);
    return std::string(key);
}

void TextKey::Read(Fields& fields, const DataNode& node) {
    fields.Read(node, _name);
    // The name is kept even when it is reported.
    if (!empty() && !PerGame<Localization>().Find(_name))
        fields.Error(node, fmt::format("there is no text '{}'", _name));
}

}  // namespace Engine
