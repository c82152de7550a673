#pragma once

namespace Engine {

namespace Detail {

template <class T>
inline T* perGame = nullptr;

void AtGameEnd(void (*destroy)());

}  // namespace Detail

/// The one `T` of the running game, made at its first use and destroyed when the game ends.
///
/// Everything that would otherwise be a mutable static lives here, so that a second game in the same process starts
/// clean. Instances die in the reverse order of their making; their destructors must not ask for another.
template <class T>
T& PerGame() {
    if (!Detail::perGame<T>) [[unlikely]] {
        Detail::perGame<T> = new T();
        Detail::AtGameEnd([] {
            delete Detail::perGame<T>;
            Detail::perGame<T> = nullptr;
        });
    }
    return *Detail::perGame<T>;
}

/// Destroys every `PerGame` instance.
void ResetPerGameState();

}  // namespace Engine
