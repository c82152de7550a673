#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "playtest/reports.h"

namespace Playtest {

using namespace Engine;

namespace {

Json FilesIn(std::string_view folder) {
    Json names = Json::Array();
    for (const std::string& name : PerGame<Catalog>().Names(folder)) names.Add(name.substr(folder.size()));
    return names;
}

}  // namespace

Json CatalogReport() { return Json::Object({{"scenes", FilesIn("scenes/")}}); }

}  // namespace Playtest
