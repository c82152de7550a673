#pragma once

#include "play/play_test.h"
#include "playtest/sight.h"

/// The first launch's run, at the moment when its first claw waits for the player.
class FirstTurnTest : public PlayTest {
protected:
    void SetUp() override {
        Boot();
        ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    }
};
