/*
 * Checks the order of turns and the events the turn manager raises when participants finish, leave
 * or are cancelled. The fixture enrols three of them and starts a round at once, so each test
 * begins with the hero's turn open. Events are logged as "+Name", "-Name" and "end", and compared
 * as one sequence.
 */
#include "game/run/turn_manager.h"

#include "support/scene_test.h"

using namespace Korvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Holds its turn until the test completes it.
class Participant final : public Component, public ITurnEntity {
public:
    // The callback is kept after the turn is over, which lets a test complete the same turn too
    // late.
    void PlayTurn(Callback onComplete) override { complete = std::move(onComplete); }
    void WaitForTurn(Ref<ITurnEntity> entity) override { waitsFor = entity; }
    void Cancel() override {}

    Callback complete;
    Ref<ITurnEntity> waitsFor;
};

class Turns : public SceneTest {
protected:
    Turns() {
        Register<Participant>();
        LoadScene(R"(
Turns: managers/turns
A: {Participant: {}, TurnEntity: {Priority: 5}}
B: {Participant: {}, TurnEntity: {Priority: 5}}
Hero: {Participant: {}, TurnEntity: {Priority: 10}}
)");
        turns = At<TurnManager>("Turns");
        const auto note = [this](const std::string& sign) {
            // Captures the sign by copy, since the listener outlives this call.
            return [=, this](Ref<ITurnEntity> entity) {
                _events.push_back(sign + entity.As<Component>()->Owner().Name());
            };
        };
        turns->onTurnStarted.Add(turns.Get(), note("+"));
        turns->onTurnEnded.Add(turns.Get(), note("-"));
        turns->onRoundEnded.Add(turns.Get(), [this] { _events.push_back("end"); });
        turns->StartRound();
    }

    void Complete(std::string_view name) { Call(At<Participant>(name).complete); }
    // Empties the log, so the next call returns just what came after this one.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    Ref<TurnManager> turns;

private:
    std::vector<std::string> _events;
};

TEST_F(Turns, GoByPriorityAndThenByEnrolment) {
    EXPECT_EQ(At<Participant>("B").waitsFor.Get(), &At<Participant>("Hero"));
    for (const char* name : {"Hero", "A", "B"}) Complete(name);
    EXPECT_THAT(TakeEvents(), ElementsAre("+Hero", "-Hero", "+A", "-A", "+B", "-B", "end"));
}

// A leaves before its turn and gets no events. B leaves during its own, which counts as ending it
// and so ends the round.
TEST_F(Turns, SkipWhoeverLeftAndEndTheTurnOfWhoeverLeavesInIt) {
    At("A").SetActive(false);
    Complete("Hero");
    At("B").SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("+Hero", "-Hero", "+B", "-B", "end"));
}

TEST_F(Turns, IgnoreTheCompletionOfATurnThatHasEnded) {
    Complete("Hero");
    // Leaving ends A's turn and passes it to B, so the completion that follows is stale and must
    // not end B's turn.
    At<TurnEntity>("A").Unsubscribe();
    Complete("A");
    TakeEvents();

    At("A").SetActive(false);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Complete("B");
    At("B").SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("-B", "end"));
}

TEST_F(Turns, EndTheRoundOnceAfterACancel) {
    turns->Cancel();
    Complete("Hero");
    // The end of the hero's turn is reported twice over the cancel and the late completion, but
    // the end of the round once.
    EXPECT_THAT(TakeEvents(), ElementsAre("+Hero", "-Hero", "end", "-Hero"));

    turns->StartRound();
    Complete("Hero");
    EXPECT_THAT(TakeEvents(), ElementsAre("+Hero", "-Hero", "+A"));
}

}  // namespace
