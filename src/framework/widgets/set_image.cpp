/*
 * Passes a sprite or a colour on to an image; the argument's type picks the overload.
 */
#include "framework/widgets/set_image.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"

namespace Korvane {

void SetImage::Describe(Fields& f) { f("image", _image); }

void SetImage::Set(Sprite sprite) { _image->SetSprite(sprite); }

void SetImage::Set(Color color) { _image->color = color; }

}  // namespace Korvane
