#include "engine/core/object.h"

#include <vector>

#include "engine/core/check.h"

namespace Engine {

namespace {

// Slot 0 is never handed out and never at generation 0, which makes an empty handle a dead one.
uint32_t emptySlot = 1;

struct Slots {
    std::vector<uint32_t> generations{emptySlot};
    std::vector<uint32_t> free;
};

// Outlives every game and every static object: a handle must be able to tell that its object is long gone.
Slots& AllSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

uint32_t* Detail::generations = &emptySlot;

void Detail::FailDeadRef() { throw CheckFailure("used a reference that is empty or whose object is destroyed"); }

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Detail::generations = slots.generations.data();
    }
    _identity = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    ++Detail::generations[_identity.slot];
    AllSlots().free.push_back(_identity.slot);
}

}  // namespace Engine
