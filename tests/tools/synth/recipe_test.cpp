/*
 * Checks the synthesizer from text to sound. Some tests read a recipe and compare its notes or its
 * error messages; others mix it to stereo samples and measure their pitch and level. Both Read
 * helpers know a single named instrument, beep.
 */
#include <gmock/gmock.h>

#include "support/heard.h"
#include "synth/mix.h"
#include "synth/recipe_reader.h"

using namespace Synth;
using namespace testing;

namespace {

Recipe Read(std::string_view yaml, Engine::DataErrors& errors) {
    return ReadRecipe(*Engine::ParseYaml(yaml, "tune.yaml", errors), {{"beep", {Layer()}}}, errors);
}

// For recipes that must be free of faults: any error fails the test.
Recipe Read(std::string_view yaml) {
    Engine::DataErrors errors;
    Recipe recipe = Read(yaml, errors);
    EXPECT_THAT(errors.Lines(), IsEmpty());
    return recipe;
}

TEST(Recipe, NotesFollowTheChordsAndRepeatToFillALoop) {
    // At tempo 120 a beat lasts 0.5 s, so 8 beats make 4 s, or two bars. In the pattern, 1 and 3
    // are notes of the current chord, and the 3 falls on beat 3.5, at 1.75 s. Bar one is C: 48 and
    // 52. Bar two starts on Am, whose root is 45, but has reached F by its 3, which is 41 + 4 =
    // 45.
    const Recipe recipe = Read(R"(
tempo: 120
loop: 8
chords: C Am,F
tracks: [{instrument: beep, low: E2, notes: "1 - .:1.5 3:0.5*0.5 |"}])");
    const auto is = [](double start, float pitch, float strength) {
        return AllOf(Field(&Note::start, start), Field(&Note::pitch, pitch), Field(&Note::strength, strength));
    };
    EXPECT_EQ(recipe.loopSeconds, 4);
    EXPECT_THAT(recipe.tracks.at(0).notes,
                ElementsAre(is(0, 48, 1), is(1.75, 52, 0.5f), is(2, 45, 1), is(3.75, 45, 0.5f)));
}

TEST(Recipe, FaultsAreRefusedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{instrument: boop, notes: C4}", "unknown instrument 'boop'"},
        {"{instrument: beep}", "'notes' is missing"},
        {"{instrument: beep, notes: C4, gian: 1}", "unknown key 'gian'"},
        {"{instrument: beep, notes: C4, pan: 2}", "'2' is not a number from -1 to 1"},
        {"{instrument: [{wave: sinus}], notes: C4}", "'sinus' is not one of"},
        {"{instrument: beep, notes: H4}", "'H4' does not begin with a letter"},
        {"{instrument: beep, notes: C4*0}", "'C4*0' needs a number"},
        {"{instrument: beep, notes: C4 D4 E4 |}", "bar 1 is not four beats long"},
        {"{instrument: beep, notes: C4 D4 E4, end: 4}", "the notes do not fit"},
        {"{instrument: beep, notes: all}", "'all' needs the recipe to have chords"},
        {"{instrument: beep, notes: . .}", "there are only rests"},
    };
    for (const auto& [track, message] : cases) {
        Engine::DataErrors errors;
        // The track always lands on the second line, hence the same position in every message.
        // ElementsAre also demands that one fault gives one error.
        Read("tracks:\n  - " + track, errors);
        EXPECT_THAT(errors.Lines(), ElementsAre(StartsWith("tune.yaml:2: " + message))) << track;
    }
}

TEST(Recipe, EveryWaveIsInTuneAndAsLoudAsAsked) {
    for (const std::string wave : {"sine", "triangle", "square", "saw", "pluck"}) {
        // A3 is an octave below 440 Hz, a semitone that StrongestTone tries exactly.
        const Stereo sound = Mix(Read("loudness: -20\ntracks: [{instrument: [{wave: " + wave + "}], notes: A3}]"));
        EXPECT_FLOAT_EQ(StrongestTone(sound[0]), 220) << wave;
        // A level of 0.07 in each of two channels is -20 dB; the ear's weighting moves that a little.
        EXPECT_NEAR(Level(std::span(sound[0]).first(8820)), 0.07f, 0.01f) << wave;
    }
}

TEST(Recipe, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    // Nine steps of rest put the only note in the last tenth of the loop.
    const Stereo sound = Mix(Read("loop: 1\nstep: 0.1\ntracks: [{instrument: beep, notes: '.:9 A3'}]"));
    ASSERT_EQ(sound[0].size(), 44100u);
    // Nothing is played here, so any sound in these first 441 samples is the note's tail carried
    // round.
    EXPECT_GT(Level(std::span(sound[0]).first(441)), 0.01f);
    // The two ends must nearly meet, or the loop would click each time it repeats.
    EXPECT_NEAR(sound[0].front(), sound[0].back(), 0.005f);
}

}  // namespace
