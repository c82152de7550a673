#pragma once

#include "app/sight/sight.h"
#include "play/play_test.h"

/// The first launch's run, at the moment when its first claw waits for the player. Its tutorials are done.
class FirstTurnTest : public PlayTest {
protected:
    void SetUp() override {
        EditSaves(&SkipTutorials);
        Boot();
        ASSERT_TRUE(WaitUntil(Playtest::Sight::IsSteering));
    }
};
