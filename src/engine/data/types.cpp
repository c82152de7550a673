/*
 * Looks up and stores what data may name, keeping types in a multimap where a name can occur
 * several times and family, or for records the wanted base, tells the entries apart.
 */
#include "engine/data/types.h"

namespace Engine {

const Types::TypeInfo* Types::Find(std::string_view name, Family family) const {
    for (auto [each, end] = _types.equal_range(name); each != end; ++each) {
        if (each->second.family == family) return &each->second;
    }
    return nullptr;
}

const Types::OperationInfo* Types::FindOperation(std::string_view name) const {
    const auto found = _operations.find(name);
    return found == _operations.end() ? nullptr : &found->second;
}

std::unique_ptr<Described> Types::CreateRecord(std::string_view name, WantedType wanted) const {
    for (auto [each, end] = _types.equal_range(name); each != end; ++each) {
        if (each->second.family != Family::Record) continue;
        // Matching needs a live object, so each candidate is constructed, and destroyed again if
        // it does not fit.
        std::unique_ptr<Described> record(each->second.create());
        if (wanted.matches(*record)) return record;
    }
    return nullptr;
}

int Types::OrderOf(const std::type_info& type) const {
    const TypeInfo* info = Find(TypeName(type), Family::Component);
    // The name alone is not enough, as another component type may be registered under it.
    return info && *info->type == type ? info->order : 0;
}

Types::TypeInfo& Types::Insert(std::string name, TypeInfo type) {
    Check(type.family == Family::Record || !Find(name, type.family), "two types are registered as " + name);
    // Map nodes do not move, so the reference returned stays valid as more types are added.
    return _types.emplace(std::move(name), type)->second;
}

void Types::Insert(std::string name, OperationInfo operation) { _operations[std::move(name)] = std::move(operation); }

}  // namespace Engine
