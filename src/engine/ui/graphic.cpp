/*
 * Registers the colour that graphics share as a data field.
 */
#include "engine/ui/graphic.h"

#include "engine/data/fields.h"

namespace Engine {

void Graphic::Describe(Fields& f) { f("color", color); }

}  // namespace Engine
