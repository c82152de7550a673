/*
 * Enters the interface's component types, and the operations that go by name, into the given
 * `Types`.
 */
#include "engine/data/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"

namespace Engine {

void RegisterInterface(Types& types) {
    types.Add<Canvas>();
    types.Add<Group>();
    types.Add<Mask>();
    types.Add<TouchArea>();
    types.Add<Image>();
    types.Add<Label>();

    types.Add<RowLayout>();
    types.Add<ColumnLayout>();
    types.Add<GridLayout>();
    types.Add<LayoutItem>();
    types.Add<SizeToContent>();

    types.Add<Button>();
    types.Add<Toggle>();
    types.Add<Slider>();
    types.Add<Dropdown>();
    types.Add<InputField>();
    types.Add<ScrollView>();

    // The names are plain strings, so renaming a method in C++ leaves them as they are. `Control`
    // has an operation of its own although it is not added as a type above.
    types.Operation("Image.SetSprite", &Image::SetSprite);
    types.Operation("Control.SetInteractable", &Control::SetInteractable);
    types.Operation("Button.Click", &Button::Click);
}

}  // namespace Engine
