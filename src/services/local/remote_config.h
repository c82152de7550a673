#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/data/data_node.h"

namespace Services {

class RemoteRecord;

/// The values of the remote records, by record type and field name: the data's defaults under the player's overrides.
class RemoteConfig {
public:
    /// Mistakes in the defaults are data errors.
    void ReadDefaults(const Engine::DataNode& root, Engine::DataErrors& errors);

    /// Lays the fields of `file`, if it exists, over the defaults. A bad one is logged and costs only itself.
    void ReadOverrides(const std::filesystem::path& file);

    void Fill(RemoteRecord& record) const;

private:
    void Override(const std::string& type, const Engine::DataNode::Entry& field);

    std::map<std::string, Engine::DataNode, std::less<>> _records;
};

}  // namespace Services
