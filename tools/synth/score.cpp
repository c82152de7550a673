/*
 * Turns the text notation for pitches, chords and note lists into data with times. `ParseNotes`
 * first places the words of a list on beats, then repeats the list to fill the track's room, and
 * only while adding notes turns beats into seconds and words into pitches. Chords have to be in
 * the `Phrasing` before that, as words such as "3" are looked up in them by beat. The first fault
 * throws `ScoreError`, so no partial list is returned.
 */
#include "synth/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/strings.h"

namespace Synth {
namespace {

/// Beats closer than this are the same beat.
constexpr double Tolerance = 1e-3;

[[noreturn]] void Refuse(std::string_view word, std::string_view why) {
    throw ScoreError(fmt::format("'{}' {}", word, why));
}

std::vector<std::string_view> Words(std::string_view text) {
    // Runs of spaces yield empty words, which are dropped below. The words are views, so `text`
    // must outlive them.
    std::vector<std::string_view> words = Engine::Split(Engine::Trim(text), ' ');
    std::erase(words, "");
    return words;
}

/// Takes a letter and its sharp or flat off the front of `name`, and gives their semitones above C.
int TakeLetter(std::string_view& name) {
    const size_t letter = name.empty() || name[0] == '_' ? name.npos : std::string_view("C_D_EF_G_A_B").find(name[0]);
    if (letter == name.npos) Refuse(name, "does not begin with a letter from A to G");
    name.remove_prefix(1);
    // No wrapping into the octave: "Bb" gives 10, "Cb" gives -1 and "B#" gives 12.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

/// Takes `mark` and the number after it off the end of `word`; 1 when there is none.
float TakeFactor(std::string_view& word, char mark) {
    const size_t at = word.find(mark);
    if (at == word.npos) return 1;
    // Text that is no number becomes 0, which the range check refuses. That check is written as a
    // negation so that NaN fails it too.
    const float factor = Engine::ParseNumber<float>(word.substr(at + 1)).value_or(0);
    if (!(factor >= 0.01f && factor <= 256))
        Refuse(word, fmt::format("needs a number from 0.01 to 256 after {}", mark));
    word = word.substr(0, at);
    return factor;
}

Chord ParseChord(std::string_view name, double beat) {
    // Tones are ordered root, third, fifth, and `ChordPitches` picks them by index, so a new kind
    // needs at least these three in this order.
    static const std::map<std::string_view, std::vector<int>> Kinds = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::string_view kind = name;
    const int root = TakeLetter(kind);
    if (!Kinds.contains(kind)) Refuse(name, "is not a known chord");
    return {beat, root, Kinds.at(kind)};
}

/// One word of a list, placed in time.
struct Entry {
    std::string_view sound;
    // Counted from the start of the list, not of the track.
    double beat = 0;
    double beats = 0;
    float strength = 1;
};

std::vector<Entry> ParseEntries(std::string_view text, float step) {
    std::vector<Entry> entries;
    double beat = 0;
    int bars = 0;
    for (std::string_view word : Words(text)) {
        if (word == "|") {
            // The second "|" must fall on beat 8. Beats after the last "|" are not checked.
            if (std::abs(beat - ++bars * BeatsPerBar) > Tolerance)
                throw ScoreError(fmt::format("bar {} is not four beats long", bars));
            continue;
        }
        // The strength comes off the end before the length, so it is written last, as in
        // "C4:2*0.5".
        const float strength = TakeFactor(word, '*');
        const double beats = TakeFactor(word, ':') * step;
        // "-" prolongs the entry before it. With a step of 0.5, "C4 - E4:2" gives C4 one beat from
        // beat 0 and E4 one beat from beat 1. A "-" that comes first is kept as an entry and
        // refused later as a pitch.
        if (word == "-" && !entries.empty())
            entries.back().beats += beats;
        else
            entries.push_back({word, beat, beats, strength});
        beat += beats;
    }
    if (entries.empty()) throw ScoreError("there are no notes");
    return entries;
}

/// The pitches that "1", "3", "5", "8" or "all" stand for at `beat`.
std::vector<int> ChordPitches(std::string_view word, double beat, const Phrasing& phrasing) {
    if (phrasing.chords.empty()) Refuse(word, "needs the recipe to have chords");
    // Searching from the back finds the latest chord begun by `beat`. `ParseChords` puts the first
    // chord at beat 0, so beats from 0 on find one.
    const Chord& chord = *std::find_if(phrasing.chords.rbegin(), phrasing.chords.rend(),
                                       [&](const Chord& each) { return each.beat <= beat + Tolerance; });
    // The lowest pitch from `low` upwards with that tone's name: with `low` 50, a C gives (0 + 132
    // - 50) % 12 = 10, hence 60. Adding 132, a multiple of 12, keeps the remainder from turning
    // negative when `low` exceeds the tone.
    const auto fromLow = [&](int tone) { return phrasing.low + (chord.root + tone + 132 - phrasing.low) % 12; };
    if (word == "8") return {fromLow(0) + 12};
    // '1', '3' and '5' map to indices 0, 1 and 2. These stack above the root, while "all" folds
    // each tone into the octave from `low`: for F with `low` 48, "5" gives 60 but "all" gives 53,
    // 57 and 48.
    if (word != "all") return {fromLow(0) + chord.tones[(word[0] - '1') / 2]};

    std::vector<int> pitches;
    for (int tone : chord.tones) pitches.push_back(fromLow(tone));
    return pitches;
}

double Seconds(double beat, const Phrasing& phrasing) {
    // 0 on the beat and 1 halfway to the next. With swing 0.1 at tempo 120, beat 1.5 is played as
    // 1.6, at 0.8 seconds instead of 0.75.
    const double nearnessToOffbeat = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
    return (beat + phrasing.swing * nearnessToOffbeat) * 60 / phrasing.tempo;
}

void AddNotes(const Entry& entry, double beat, const Phrasing& phrasing, std::vector<Note>& notes) {
    // The length is taken between swung times, plus one millisecond that keeps it above zero even
    // when `hold` is 0, as rendering divides by it. One beat at tempo 120 with `hold` 0.9 gives
    // 0.451 seconds.
    const double start = Seconds(beat, phrasing);
    // Whole milliseconds, so that like notes come out equal and are rendered once.
    const float length = std::round((Seconds(beat + entry.beats, phrasing) - start) * phrasing.hold * 1000 + 1) / 1000;
    const auto add = [&](int from, int to) {
        notes.push_back({start, length, from + phrasing.transpose, to + phrasing.transpose, entry.strength});
    };

    for (std::string_view word : Engine::Split(entry.sound, '+')) {
        // A rest adds no note, but its beats were already counted.
        if (word == ".") continue;
        if (word == "x") {
            add(69, 69);
        } else if (word == "1" || word == "3" || word == "5" || word == "8" || word == "all") {
            for (int pitch : ChordPitches(word, beat, phrasing)) add(pitch, pitch);
        } else if (const size_t slide = word.find('>'); slide != word.npos) {
            add(ParsePitch(word.substr(0, slide)), ParsePitch(word.substr(slide + 1)));
        } else {
            add(ParsePitch(word), ParsePitch(word));
        }
    }
}

}  // namespace

int ParsePitch(std::string_view name) {
    std::string_view octave = name;
    const int letter = TakeLetter(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') Refuse(name, "needs an octave from 0 to 9");
    // Octave 0 starts at 12, so "A4" is 9 + 12 * 5 = 69.
    return letter + 12 * (octave[0] - '0' + 1);
}

std::vector<Chord> ParseChords(std::string_view text) {
    std::vector<Chord> chords;
    double bar = 0;
    for (std::string_view word : Words(text)) {
        const auto names = Engine::Split(word, ',');
        // Chords joined by commas share their bar equally: "C,G" as the second bar starts them at
        // beats 4 and 6.
        for (size_t i = 0; i < names.size(); ++i)
            chords.push_back(ParseChord(names[i], (bar + static_cast<double>(i) / names.size()) * BeatsPerBar));
        ++bar;
    }
    return chords;
}

std::vector<Note> ParseNotes(std::string_view text, const Phrasing& phrasing) {
    const std::vector<Entry> entries = ParseEntries(text, phrasing.step);
    const double beats = entries.back().beat + entries.back().beats;
    const double room = phrasing.end ? *phrasing.end - phrasing.start : beats;
    // A list of 8 beats between start 4 and end 20 plays twice; with end 22 the room is 18 and is
    // refused. An end at or before the start gives less than one repeat.
    const long repeats = std::lround(room / beats);
    if (repeats < 1 || std::abs(repeats * beats - room) > Tolerance)
        throw ScoreError("the notes do not fit a whole number of times between the track's start and end");

    std::vector<Note> notes;
    for (long repeat = 0; repeat < repeats; ++repeat)
        for (const Entry& entry : entries)
            AddNotes(entry, phrasing.start + repeat * beats + entry.beat, phrasing, notes);
    if (notes.empty()) throw ScoreError("there are only rests");
    return notes;
}

}  // namespace Synth
