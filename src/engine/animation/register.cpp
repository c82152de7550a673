/*
 * Adds the animator and its trigger operation to the given types.
 */
#include "engine/animation/animator.h"
#include "engine/data/types.h"

namespace Engine {

void RegisterAnimation(Types& types) {
    types.Add<Animator>();
    types.Operation("Animator.SetTrigger", &Animator::SetTrigger);
}

}  // namespace Engine
