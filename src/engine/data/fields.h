#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/data/described.h"

namespace Engine {

class SceneObject;

/// A demand on a field, written after it in `Describe`. Limits hold for the default too when data leaves the field out.
struct FieldRule {
    enum class Kind { Required, Optional, NotEmpty, Template, Limits };

    Kind kind;
    double min = 0;
    double max = std::numeric_limits<double>::infinity();
    bool excludesMin = false;
};

/// Data must set the field. References and records are required unless marked `Optional`; all else has a default.
inline constexpr FieldRule Required{FieldRule::Kind::Required};
/// The reference or record, or each one of a list, may be left out or `null`.
inline constexpr FieldRule Optional{FieldRule::Kind::Optional};
inline constexpr FieldRule NotEmpty{FieldRule::Kind::NotEmpty};
/// The reference, or each one of a list, must name a template file and not an object of the scene.
inline constexpr FieldRule Template{FieldRule::Kind::Template};
inline constexpr FieldRule Positive{.kind = FieldRule::Kind::Limits, .excludesMin = true};
inline constexpr FieldRule NonNegative{FieldRule::Kind::Limits};
constexpr FieldRule Between(double min, double max) { return {FieldRule::Kind::Limits, min, max}; }

/// A type asked for at run time.
struct WantedType {
    template <class T>
    static WantedType Of() {
        return {&typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }

    const std::type_info* type;
    bool (*matches)(Object&);
};

/// Sets an object's fields from one map of a data file, and reports whatever does not fit.
///
/// A field is a bool, number, string, `Vec2` (`[x, y]`, or one number for both), `Color` ("#rrggbb" or "#rrggbbaa"),
/// enumeration with `ENUM_NAMES`, `Ref`, `Event`, record pointer, struct with a `Describe`, type with a
/// `Read(Fields&, const DataNode&)` of its own, or a `vector`, `optional` or `OrderedMap` of those.
/// data/README.md tells how references and bindings are written.
class Fields {
public:
    /// `owner` is the object from which paths start; an asset has none.
    Fields(const DataNode& node, DataErrors& errors, SceneObject* owner = nullptr);

    template <class T, std::same_as<FieldRule>... Rules>
    void operator()(std::string_view key, T& value, Rules... rules) {
        const DataNode* node = Begin(key, IsPointer<T>::value, {rules...});
        if (node) Read(*node, value);
        if constexpr (std::is_arithmetic_v<T>) {
            (CheckLimits(key, static_cast<double>(value), rules), ...);
        } else if constexpr (requires { value.empty(); }) {
            (CheckNotEmpty(key, value.empty(), rules), ...);
        }
    }

    /// Whether data sets `key`.
    bool Has(std::string_view key) const { return _node.Find(key) != nullptr; }

    /// Reports a fault at the line of the whole map, of one of its fields, or of any node.
    void Error(std::string_view message) { Error(_node, message); }
    void Error(std::string_view key, std::string_view message);
    void Error(const DataNode& where, std::string_view message);

    /// Reports `node` unless it is of that kind.
    bool Expect(const DataNode& node, DataNode::Kind kind);

    /// Reports the keys that no field asked for.
    void Finish();

    /// Runs `Describe` and `Finish`, and books `OnLoaded`.
    void Load(Described& object);

    DataErrors& Errors() const { return _errors; }

    void Read(const DataNode& node, bool& value);
    void Read(const DataNode& node, int& value);
    void Read(const DataNode& node, float& value);
    void Read(const DataNode& node, double& value);
    void Read(const DataNode& node, std::string& value);
    void Read(const DataNode& node, Vec2& value);
    void Read(const DataNode& node, Color& value);

    /// Keeps the node as it is, for a field that is interpreted later.
    void Read(const DataNode& node, const DataNode*& value) { value = &node; }

    template <NamedEnum Enum>
    void Read(const DataNode& node, Enum& value) {
        value = static_cast<Enum>(ReadEnum(node, EnumNames(value)));
    }

    template <class T>
    void Read(const DataNode& node, Ref<T>& value) {
        value = dynamic_cast<T*>(ReadReference(node, WantedType::Of<T>()));
    }

    template <class T>
    void Read(const DataNode& node, std::unique_ptr<T>& value) {
        value.reset(dynamic_cast<T*>(ReadRecord(node, WantedType::Of<T>()).release()));
    }

    template <class T>
    void Read(const DataNode& node, std::shared_ptr<T>& value) {
        // Owned through its own type, so that `enable_shared_from_this` works.
        value.reset(dynamic_cast<T*>(ReadRecord(node, WantedType::Of<T>()).release()));
    }

    template <class... Args>
    void Read(const DataNode& node, Event<Args...>& event) {
        const std::type_info* const arguments[] = {&typeid(std::remove_cvref_t<Args>*)..., nullptr};
        ReadBindings(node, event, arguments[0]);
    }

    template <class T>
    void Read(const DataNode& node, std::optional<T>& value) {
        value.reset();
        if (node.kind != DataNode::Kind::None) Read(node, value.emplace());
    }

    template <class T>
    void Read(const DataNode& node, std::vector<T>& list) {
        list.clear();
        if (!Expect(node, DataNode::Kind::List)) return;
        for (const DataNode::Entry& entry : node.entries) {
            T element{};
            Read(*entry.value, element);
            list.push_back(std::move(element));
        }
    }

    template <class Key, class Value>
    void Read(const DataNode& node, OrderedMap<Key, Value>& table) {
        table.Clear();
        if (!Expect(node, DataNode::Kind::Map)) return;
        for (const DataNode::Entry& entry : node.entries) {
            Key key{};
            Read(entry.value->Scalar(entry.key), key);
            Read(*entry.value, table[key]);
        }
    }

    template <class T>
    requires requires(T& value, Fields& fields, const DataNode& node) { value.Read(fields, node); }
    void Read(const DataNode& node, T& value) { value.Read(*this, node); }

    /// A struct held by value. It may be moved afterwards, so it gets no `OnLoaded`.
    template <class T>
    requires requires(T& value, Fields& fields) {
        value.Describe(fields);
    } &&(!requires(T & value, Fields& fields, const DataNode& node) {
        value.Read(fields, node);
    }) void Read(const DataNode& node, T& value) {
        Fields inner(node, _errors, _owner);
        value.Describe(inner);
        inner.Finish();
    }

private:
    template <class T>
    struct IsPointer : std::false_type {};
    template <class T>
    struct IsPointer<Ref<T>> : std::true_type {};
    template <class T>
    struct IsPointer<std::unique_ptr<T>> : std::true_type {};
    template <class T>
    struct IsPointer<std::shared_ptr<T>> : std::true_type {};

    const DataNode* Begin(std::string_view key, bool isRequired, std::initializer_list<FieldRule> rules);
    void CheckLimits(std::string_view key, double value, const FieldRule& rule);
    void CheckNotEmpty(std::string_view key, bool isEmpty, const FieldRule& rule);
    bool IsAllowedNone(const DataNode& node);
    int ReadEnum(const DataNode& node, const EnumTable& table);
    Object* ReadReference(const DataNode& node, WantedType wanted);
    std::unique_ptr<Described> ReadRecord(const DataNode& node, WantedType wanted);
    void ReadBindings(const DataNode& node, EventBase& event, const std::type_info* firstArgument);

    const DataNode& _node;
    DataErrors& _errors;
    SceneObject* _owner;
    std::vector<bool> _asked;

    // The rules of the field being read.
    bool _allowsNone = false;
    bool _wantsTemplate = false;
};

}  // namespace Engine
