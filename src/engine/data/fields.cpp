/*
 * Sets an object's fields from a map of data and reports what does not fit. `Load` lets the
 * object's `Describe` ask for its keys, then `Finish` reports the keys that nobody asked for, and
 * `OnLoaded` is booked for the end of the batch. `Begin` looks up one key and keeps its rules in
 * members that `IsAllowedNone` and `ReadReference` consult, so a key's value must be read before
 * the next `Begin`. Records are loaded through a `Fields` of their own, which leaves those members
 * alone.
 */
#include "engine/data/fields.h"

#include <fmt/format.h>

#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/data/catalog.h"
#include "engine/data/object_path.h"
#include "engine/data/types.h"

namespace Engine {

using Kind = DataNode::Kind;

namespace {

// A failed read leaves `value` as it was. Infinity and not-a-number are refused even if they
// parse.
template <class Number>
void ReadNumber(Fields& fields, const DataNode& node, Number& value, std::string_view what) {
    if (!fields.Expect(node, Kind::Scalar)) return;
    const std::optional<Number> number = ParseNumber<Number>(node.text);
    if (!number || !std::isfinite(static_cast<double>(*number))) {
        return fields.Error(node, fmt::format("'{}' is not {}", node.text, what));
    }
    value = *number;
}

}  // namespace

// `_asked` runs parallel to the node's entries: `_asked[i]` tells whether `Begin` has looked up
// entry `i`.
Fields::Fields(const DataNode& node, DataErrors& errors, SceneObject* owner)
    : _node(node), _errors(errors), _owner(owner), _asked(node.entries.size()) {}

// Points at the key's own line, or at the whole map when the key is absent.
void Fields::Error(std::string_view key, std::string_view message) {
    const DataNode* field = _node.Find(key);
    Error(field ? *field : _node, fmt::format("'{}' {}", key, message));
}

void Fields::Error(const DataNode& where, std::string_view message) { _errors.Add(where, message); }

bool Fields::Expect(const DataNode& node, Kind kind) {
    // Indexed by `Kind`, so the order must match that enum.
    constexpr std::string_view Names[] = {"nothing", "a single value", "a list", "a map"};
    if (node.kind == kind) return true;
    Error(node,
          fmt::format("expected {}, found {}", Names[static_cast<int>(kind)], Names[static_cast<int>(node.kind)]));
    return false;
}

// Must follow the last `Begin`, or keys still to be asked for would count as unknown. A node of
// kind `None` passes, since an object may be written without fields.
void Fields::Finish() {
    if (_node.kind == Kind::None || !Expect(_node, Kind::Map)) return;
    for (size_t i = 0; i < _asked.size(); ++i) {
        if (!_asked[i]) Error(*_node.entries[i].value, fmt::format("unknown key '{}'", _node.entries[i].key));
    }
}

void Fields::Load(Described& object) {
    // Opened before `Describe`, so that objects loaded while these fields are read wait as well.
    // If this batch is the outermost, `OnLoaded` runs as this method returns, and the object must
    // still be alive then.
    Catalog::Batch batch;
    object.Describe(*this);
    Finish();
    batch.Book(object, _node, _errors, _owner);
}

void Fields::Read(const DataNode& node, bool& value) {
    if (!Expect(node, Kind::Scalar)) return;
    if (node.text != "true" && node.text != "false") Error(node, fmt::format("'{}' is not true or false", node.text));
    value = node.text == "true";
}

void Fields::Read(const DataNode& node, int& value) { ReadNumber(*this, node, value, "a whole number"); }
void Fields::Read(const DataNode& node, float& value) { ReadNumber(*this, node, value, "a number"); }
void Fields::Read(const DataNode& node, double& value) { ReadNumber(*this, node, value, "a number"); }

void Fields::Read(const DataNode& node, std::string& value) {
    if (Expect(node, Kind::Scalar)) value = node.text;
}

void Fields::Read(const DataNode& node, Vec2& value) {
    // A single number sets both parts: `2` gives (2, 2).
    if (node.kind == Kind::Scalar) {
        Read(node, value.x);
        value.y = value.x;
    } else if (node.kind == Kind::List && node.entries.size() == 2) {
        Read(*node.entries[0].value, value.x);
        Read(*node.entries[1].value, value.y);
    } else {
        Error(node, "expected [x, y]");
    }
}

void Fields::Read(const DataNode& node, Color& value) {
    const std::optional<Color> color = Color::Parse(node.text);
    // The message asks for quotes because an unquoted `#` after a space starts a YAML comment,
    // which would leave the key without a value.
    if (!color) return Error(node, R"(expected a colour in quotes, "#rrggbb" or "#rrggbbaa")");
    value = *color;
}

// Returns null for an absent key. That is an error if the caller or a rule requires the key,
// unless an `Optional` rule is present, which wins over both.
const DataNode* Fields::Begin(std::string_view key, bool isRequired, std::initializer_list<FieldRule> rules) {
    // Cleared for each key, or the rules of the previous one would carry over.
    _allowsNone = _wantsTemplate = false;
    for (const FieldRule& rule : rules) {
        isRequired |= rule.kind == FieldRule::Kind::Required;
        _allowsNone |= rule.kind == FieldRule::Kind::Optional;
        _wantsTemplate |= rule.kind == FieldRule::Kind::Template;
    }
    for (size_t i = 0; i < _asked.size(); ++i) {
        if (_node.entries[i].key != key) continue;
        _asked[i] = true;
        return _node.entries[i].value.get();
    }
    if (isRequired && !_allowsNone) Error(key, "is missing");
    return nullptr;
}

void Fields::CheckLimits(std::string_view key, double value, const FieldRule& rule) {
    if (rule.kind != FieldRule::Kind::Limits) return;
    // Compared as floats, since 0.1f lies above the limit 0.1.
    const auto number = static_cast<float>(value);
    // With a minimum of 0, a value of 0 fails here if the minimum is excluded, and passes the next
    // test if it is not.
    if (rule.excludesMin && value <= rule.min) {
        Error(key, fmt::format("must be above {}", rule.min));
    } else if (number < static_cast<float>(rule.min)) {
        Error(key, fmt::format("must be at least {}", rule.min));
    } else if (number > static_cast<float>(rule.max)) {
        Error(key, fmt::format("must be at most {}", rule.max));
    }
}

void Fields::CheckNotEmpty(std::string_view key, bool isEmpty, const FieldRule& rule) {
    if (isEmpty && rule.kind == FieldRule::Kind::NotEmpty) Error(key, "must not be empty");
}

// Without the `Optional` rule, a key written with no value goes on to the kind checks and is
// reported there.
bool Fields::IsAllowedNone(const DataNode& node) { return _allowsNone && node.kind == Kind::None; }

// An unknown name is reported and gives the table's first value, so the table must not be empty.
// Names and values correspond by index.
int Fields::ReadEnum(const DataNode& node, const EnumTable& table) {
    const int index = IndexOf(table.names, node.text);
    if (index < 0) Error(node, fmt::format("'{}' is not one of {}", node.text, fmt::join(table.names, ", ")));
    return table.values[std::max(index, 0)];
}

Object* Fields::ReadReference(const DataNode& node, WantedType wanted) {
    if (IsAllowedNone(node) || !Expect(node, Kind::Scalar)) return nullptr;
    // Under a `Template` rule the reference must be to a whole file, so a path to an object is
    // refused before it is resolved.
    if (_wantsTemplate && IsObjectPath(node.text)) {
        Error(node, fmt::format("'{}' must name a template file", node.text));
        return nullptr;
    }
    return ResolveReference(node, _owner, wanted, _errors);
}

std::unique_ptr<Described> Fields::ReadRecord(const DataNode& node, WantedType wanted) {
    if (IsAllowedNone(node)) return nullptr;
    const bool isBareName = node.kind == Kind::Scalar;
    // An override that picks another type is merged in behind the one it inherits, from another file.
    const size_t count = node.entries.size();
    // If a base file says `{Linear: ...}` and the override `{Step: ...}`, `Merge` yields both, in
    // that order, with the override's file on the map. `Linear` comes from another file, so the
    // last entry, `Step`, counts. Two kinds written in the same file share its pointer and are
    // refused.
    const bool hasOneType = count == 1 || (count > 1 && node.entries[count - 2].value->file != node.file);
    if (!isBareName && (node.kind != Kind::Map || !hasOneType)) {
        Error(node, fmt::format("expected a kind of {}, as 'Kind: {{fields}}'", TypeName(*wanted.type)));
        return nullptr;
    }
    const std::string& name = isBareName ? node.text : node.entries.back().key;
    std::unique_ptr<Described> record = PerGame<Types>().CreateRecord(name, wanted);
    if (!record) {
        Error(node, fmt::format("'{}' is not a kind of {}", name, TypeName(*wanted.type)));
        return nullptr;
    }
    // A node of kind `None` satisfies `Finish`, and its place lets errors about a missing field
    // point at the bare name.
    const DataNode noFields{.file = node.file, .line = node.line};
    // The owner is passed on, so references inside the record resolve from the same object as
    // those around it.
    Fields(isBareName ? noFields : *node.entries.back().value, _errors, _owner).Load(*record);
    return record;
}

// In a list each entry is bound by itself, so a mistake in one does not hold back the others.
void Fields::ReadBindings(const DataNode& node, EventBase& event, const std::type_info* firstArgument) {
    if (node.kind == Kind::List) {
        for (const DataNode::Entry& entry : node.entries) ReadBindings(*entry.value, event, firstArgument);
        return;
    }
    const std::vector<std::string_view> words = Split(node.text, ' ');
    if (words.size() < 2 || words.size() > 3) return Error(node, "expected 'path Type.Operation', then any argument");
    const Types::OperationInfo* operation = PerGame<Types>().FindOperation(words[1]);
    if (!operation) return Error(node, fmt::format("unknown operation '{}'", words[1]));
    Object* target = ResolveReference(node.Scalar(words[0]), _owner, operation->target, _errors);
    if (!target) return;

    std::shared_ptr<void> argument;
    if (words.size() == 3) {
        if (!operation->readArgument) return Error(node, fmt::format("'{}' takes no written argument", words[1]));
        // The argument is read once, here, and the bound call shares ownership of it, so it lives
        // as long as the binding.
        argument = operation->readArgument(*this, node.Scalar(words[2]));
    } else if (operation->parameter && (!firstArgument || *firstArgument != *operation->parameter)) {
        return Error(node, fmt::format("'{}' needs an argument", words[1]));
    }
    event.Bind(*target, [target, argument, call = operation->call](void* const* arguments) {
        call(*target, argument ? argument.get() : arguments[0]);
    });
}

}  // namespace Engine
