#pragma once

#include "framework/tools/buffers.h"
#include "game/run/level_data.h"

namespace Korvane {

/// The sequence of levels: a main list that is played once, and then a list that repeats without end.
struct LevelListSO final : Asset {
    void Describe(Fields& f) override { f("Levels", Levels, Required); }

    SequentialBuffer<Ref<LevelData>> Levels;
};

}  // namespace Korvane
