/*
 * Health lives in a `Resource` and block in a plain float beside it, and neither touches the
 * other: `TakeDamage` bypasses block, so a caller that wants block to count runs `RemoveBlock`
 * first and passes on what it returns.
 */
#include "game/combat/health.h"

namespace Korvane {

Health::Health() { HealthPoint.onDepleted.Add(this, &Health::OnDepleted); }

void Health::OnEnable() {
    _hasDied = false;
    _keepableBlock = 0;
    HealthPoint.Reset();
    _block = 0;
    onBlockChanged.Raise(0);
}

// The flag is set before listeners run, so a depletion signalled again, even from inside one of
// them, raises no second death until `OnEnable` clears it.
void Health::OnDepleted() {
    if (!std::exchange(_hasDied, true)) onDeath.Raise();
}

float Health::TakeDamage(float amount) {
    if (amount <= 0) return 0;
    HealthPoint.Remove(amount);
    return amount;
}

void Health::Heal(float amount) {
    if (amount >= 0 && !IsDead()) HealthPoint.Add(amount);
}

void Health::SetBlock(float block) {
    if (block == _block) return;
    onBlockChanged.Raise(block - std::exchange(_block, block));
}

float Health::RemoveBlock(float amount) {
    // With 5 block, an amount of 8 covers 5, leaves no block and returns 3; an amount of 2 leaves
    // 3 block and returns 0.
    const float covered = std::min(_block, amount);
    SetBlock(_block - covered);
    return amount - covered;
}

void Health::SetKeepableBlock(int amount) {
    if (amount >= 0) _keepableBlock = amount;
}

void Health::ResetBlocks() {
    _block = std::min(_block, static_cast<float>(_keepableBlock));
    onBlockChanged.Raise(0);
}

}  // namespace Korvane
