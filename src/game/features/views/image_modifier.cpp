/*
 * Binds the `Image` that the accessors in the header pass through to.
 */
#include "game/features/views/image_modifier.h"

#include "engine/data/fields.h"

namespace Korvane::Features {

void ImageModifier::Describe(Fields& f) { f("Image", Image, Required); }

}  // namespace Korvane::Features
