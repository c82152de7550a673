#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Engine {

class Component;

/// A data file that is neither an object nor an asset, such as a table of texts.
struct Document {
    std::string name;
    const DataNode& root;
};

/// Everything that data may name: components, assets, records, and the operations that events can be bound to.
class Types {
public:
    enum class Family { Component, Asset, Record };

    struct TypeInfo {
        /// Components of a lower execution order wake, start and update first.
        void Order(int executionOrder) { order = executionOrder; }

        Family family;
        const std::type_info* type;
        Described* (*create)();
        int order = 0;
    };

    struct OperationInfo {
        WantedType target;
        std::function<void(Object&, void* argument)> call;
        /// The pointer type of its parameter, if it has one.
        const std::type_info* parameter = nullptr;
        std::shared_ptr<void> (*readArgument)(Fields&, const DataNode&) = nullptr;
    };

    using DocumentReader = std::function<void(std::span<const Document>, DataErrors&)>;

    /// A file that code opens by its name, and what it must hold.
    struct OpenedFile {
        std::string name;
        WantedType wanted;
    };

    /// Registers `T` under its own name. Records of different bases may share a name.
    template <std::derived_from<Described> T>
    TypeInfo& Add(std::string name = TypeName(typeid(T))) {
        constexpr Family family = std::is_base_of_v<Component, T> ? Family::Component
                                  : std::is_base_of_v<Asset, T>   ? Family::Asset
                                                                  : Family::Record;
        return Insert(std::move(name), {family, &typeid(T), []() -> Described* { return new T(); }});
    }

    /// Lets data bind an event to a method. `name` is "Type.Method".
    template <class T, class Result>
    void Operation(std::string name, Result (T::*method)()) {
        Insert(std::move(name),
               {WantedType::Of<T>(), [method](Object& target, void*) { (dynamic_cast<T&>(target).*method)(); }});
    }

    /// The method gets the argument written in the binding, or else the event's first one.
    template <class T, class Result, class Parameter>
    void Operation(std::string name, Result (T::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        const auto call = [method](Object& target, void* argument) {
            (dynamic_cast<T&>(target).*method)(*static_cast<Value*>(argument));
        };
        OperationInfo operation{WantedType::Of<T>(), call, &typeid(Value*)};
        if constexpr (requires(Fields & fields, const DataNode& node, Value& value) { fields.Read(node, value); }) {
            operation.readArgument = [](Fields& fields, const DataNode& node) -> std::shared_ptr<void> {
                auto value = std::make_shared<Value>();
                fields.Read(node, *value);
                return value;
            };
        }
        Insert(std::move(name), std::move(operation));
    }

    /// Hands the data files whose names start with `prefix` to `reader`, before any other file is loaded.
    void Documents(const std::string& prefix, DocumentReader reader) { _documents[prefix] = std::move(reader); }

    /// Asks the data for the file `name`, which code opens as a `T` with no reference to it in the data.
    template <class T>
    void Opens(std::string name) {
        _opened.push_back({std::move(name), WantedType::Of<T>()});
    }

    const TypeInfo* Find(std::string_view name, Family family) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    std::unique_ptr<Described> CreateRecord(std::string_view name, WantedType wanted) const;
    const OrderedMap<std::string, DocumentReader>& DocumentReaders() const { return _documents; }
    const std::vector<OpenedFile>& OpenedFiles() const { return _opened; }

    /// The execution order of a component type; 0 for one that is not registered.
    int OrderOf(const std::type_info& type) const;

private:
    TypeInfo& Insert(std::string name, TypeInfo type);
    void Insert(std::string name, OperationInfo operation);

    std::multimap<std::string, TypeInfo, std::less<>> _types;
    std::map<std::string, OperationInfo, std::less<>> _operations;
    OrderedMap<std::string, DocumentReader> _documents;
    std::vector<OpenedFile> _opened;
};

}  // namespace Engine
