/*
 * Turns parsed data trees into instruments and recipes, adding faults to `errors` and reading on.
 * The map from `ReadInstruments` is handed to `ReadRecipe`, whose tracks look up their instruments
 * in it by name. `ReadRecipe` gathers tempo, swing, chords and default step in one `Phrasing`,
 * then gives each track a copy to adjust before its notes are parsed into absolute times. Each map
 * is read through a `Keys` object that lives as long as the reading does, since its end is what
 * reveals the unknown keys.
 */
#include "synth/recipe_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "synth/score.h"

namespace Synth {
namespace {

using Engine::DataErrors;
using Engine::DataNode;

// Both ends are allowed values.
struct Limits {
    float min;
    float max;
};

constexpr Limits Share{0, 1};
constexpr Limits Gain{0.001f, 10};
constexpr Limits Seconds{0.001f, 10};
constexpr Limits Ratio{0.1f, 50};
constexpr Limits Semitones{-48, 48};
constexpr Limits Step{0.01f, 16};
constexpr Limits Beats{0, 256};

/// Reads the keys of one map, and reports those that were never asked for when it ends.
///
/// The engine's `Fields` does this for the game, but would bring the catalog and the scene into this tool, and with
/// them a new rendering of every sound at each change to the engine.
class Keys {
public:
    Keys(const DataNode& node, DataErrors& errors) : _node(node), _errors(errors) {}

    // Runs when the reading function returns, so a key must have been asked for by then or it is
    // reported as unknown. A node that is not a map gets one error here instead of one for each
    // entry.
    ~Keys() {
        if (_node.kind != DataNode::Kind::Map) {
            _errors.Add(_node, "expected a map");
            return;
        }
        for (const auto& [key, value] : _node.entries)
            if (!_asked.contains(key)) _errors.Add(*value, fmt::format("unknown key '{}'", key));
    }

    const DataNode* Find(std::string_view key) {
        // Marks the key as known even when the map lacks it. Only a view is stored, so `key` must
        // outlive this object; string literals do.
        _asked.insert(key);
        return _node.Find(key);
    }

    const DataNode* Require(std::string_view key) {
        const DataNode* node = Find(key);
        // The error goes to the map itself, as an absent key has no node to point at.
        if (!node) _errors.Add(_node, fmt::format("'{}' is missing", key));
        return node;
    }

    template <class T>
    void Number(std::string_view key, T& value, Limits limits) {
        // An absent key leaves `value` as it was, which is how defaults and the recipe's own
        // settings survive. `T` may also be an optional, which then becomes set.
        if (const DataNode* node = Find(key)) value = ToNumber(*node, limits);
    }

    template <class T>
    void Pair(std::string_view key, T& pair, Limits firstLimits, Limits secondLimits) {
        const DataNode* node = Find(key);
        if (!node) return;
        // A pair is taken whole or not at all: one number, or three, leaves the old pair in place.
        if (node->entries.size() != 2) return _errors.Add(*node, fmt::format("'{}' takes two numbers", key));
        pair = {ToNumber(*node->entries[0].value, firstLimits), ToNumber(*node->entries[1].value, secondLimits)};
    }

    /// `names` are in the order of the enumeration.
    template <class Enum>
    void Choice(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) {
        const DataNode* node = Find(key);
        if (!node) return;
        const auto found = std::find(names.begin(), names.end(), node->text);
        if (found == names.end())
            return _errors.Add(*node, fmt::format("'{}' is not one of {}", node->text, fmt::join(names, ", ")));
        // The position in `names` becomes the enumerator: "saw" is fourth in the list of waves, so
        // it gives the value 3. A new enumerator needs its name at the same position.
        value = static_cast<Enum>(found - names.begin());
    }

    /// Sets `value` to what `parse` makes of the text of `node`, if there is one.
    template <class T, class Parse>
    void Notation(const DataNode* node, T& value, Parse parse) {
        try {
            // `parse` runs before the assignment, so `value` keeps its old content when it throws.
            // It runs only when there is a node, so the handler below has one to report.
            if (node) value = parse(node->text);
        } catch (const ScoreError& error) {
            _errors.Add(*node, error.what());
        }
    }

private:
    float ToNumber(const DataNode& node, Limits limits) {
        const auto number = Engine::ParseNumber<float>(node.text);
        // A NaN fails both comparisons and is refused like a number out of range.
        if (number && *number >= limits.min && *number <= limits.max) return *number;
        _errors.Add(node, fmt::format("'{}' is not a number from {} to {}", node.text, limits.min, limits.max));
        return std::clamp(1.0f, limits.min, limits.max);
    }

    const DataNode& _node;
    DataErrors& _errors;
    std::set<std::string_view> _asked;
};

template <class Read>
auto ReadList(const DataNode& node, DataErrors& errors, Read read) {
    // The element type is whatever `read` returns; the call inside `decltype` is never run.
    std::vector<decltype(read(node))> list;
    if (node.kind != DataNode::Kind::List || node.entries.empty())
        errors.Add(node, "expected a list that is not empty");
    else
        for (const DataNode::Entry& entry : node.entries) list.push_back(read(*entry.value));
    return list;
}

Layer ReadLayer(const DataNode& node, DataErrors& errors) {
    Layer layer;
    Keys keys(node, errors);
    keys.Choice("wave", layer.wave, {"sine", "triangle", "square", "saw", "noise", "pluck"});
    keys.Number("gain", layer.gain, Gain);
    keys.Number("ratio", layer.ratio, Ratio);
    // Once set, this replaces the note's pitch when the layer is rendered, though `ratio` still
    // multiplies it.
    keys.Number("hertz", layer.hertz, {20, 20000});
    keys.Pair("bend", layer.bend, Semitones, Seconds);
    keys.Pair("vibrato", layer.vibrato, {0, 200}, Semitones);
    keys.Pair("tremolo", layer.tremolo, {0, 200}, Share);
    keys.Pair("fm", layer.fm, {0, 20}, Seconds);
    keys.Number("fmRatio", layer.fmRatio, Ratio);
    keys.Choice("filter", layer.filter, {"none", "low", "band", "high"});
    // A multiple of the layer's current frequency, not hertz, so the filter follows the pitch.
    keys.Number("cutoff", layer.cutoff, Ratio);
    keys.Number("resonance", layer.resonance, Ratio);
    keys.Pair("sweep", layer.sweep, {-8, 8}, Seconds);
    keys.Number("attack", layer.attack, Seconds);
    keys.Number("decay", layer.decay, Seconds);
    // At 0 the layer ends after its attack and decay, however long the note is.
    keys.Number("sustain", layer.sustain, Share);
    keys.Number("release", layer.release, Seconds);
    return layer;
}

Instrument ReadLayers(const DataNode& node, DataErrors& errors) {
    return ReadList(node, errors, [&](const DataNode& layer) { return ReadLayer(layer, errors); });
}

Instrument ReadInstrument(const DataNode& node, const Instruments& instruments, DataErrors& errors) {
    // Anything but a scalar is read as layers written in place; a scalar is the name of a shared
    // instrument.
    if (node.kind != DataNode::Kind::Scalar) return ReadLayers(node, errors);
    if (instruments.contains(node.text)) return instruments.at(node.text);
    errors.Add(node, fmt::format("unknown instrument '{}'", node.text));
    return {};
}

// `phrasing` is a copy, so what one track changes does not reach the next.
Track ReadTrack(const DataNode& node, Phrasing phrasing, const Instruments& instruments, DataErrors& errors) {
    Track track;
    Keys keys(node, errors);
    if (const DataNode* name = keys.Require("instrument"))
        track.instrument = ReadInstrument(*name, instruments, errors);
    keys.Number("gain", track.gain, Gain);
    keys.Number("pan", track.pan, {-1, 1});
    keys.Number("echo", track.echo, Share);
    keys.Number("reverb", track.reverb, Share);

    keys.Number("step", phrasing.step, Step);
    keys.Number("start", phrasing.start, Beats);
    keys.Number("end", phrasing.end, Beats);
    keys.Number("hold", phrasing.hold, Share);
    keys.Number("transpose", phrasing.transpose, Semitones);
    keys.Notation(keys.Find("low"), phrasing.low, ParsePitch);
    // Must come after the other phrasing keys, because the notes are parsed at once with
    // `phrasing` as it stands.
    keys.Notation(keys.Require("notes"), track.notes, [&](auto& text) { return ParseNotes(text, phrasing); });
    return track;
}

}  // namespace

Instruments ReadInstruments(const DataNode& root, DataErrors& errors) {
    Instruments instruments;
    for (const auto& [name, layers] : root.entries) instruments[name] = ReadLayers(*layers, errors);
    return instruments;
}

Recipe ReadRecipe(const DataNode& root, const Instruments& instruments, DataErrors& errors) {
    Recipe recipe;
    Phrasing phrasing;
    // In beats: 0.11 seconds at tempo 60, 0.055 at 120.
    float echoBeats = 0.11f;
    Keys keys(root, errors);
    keys.Number("loudness", recipe.loudness, {-60, 0});
    keys.Number("tempo", phrasing.tempo, {30, 300});
    keys.Number("swing", phrasing.swing, {0, 0.25f});
    keys.Number("step", phrasing.step, Step);
    // Serves as the default end of each track and as the length of the loop. When absent, `end`
    // stays empty and a track without its own end plays its list once.
    keys.Number("loop", phrasing.end, {1, Beats.max});
    keys.Number("echoTime", echoBeats, Step);
    keys.Notation(keys.Find("chords"), phrasing.chords, ParseChords);

    // Needs the tempo read above. At tempo 120 a beat is 0.5 seconds, so a loop of 16 beats lasts
    // 8.
    const double secondsPerBeat = 60.0 / phrasing.tempo;
    recipe.echoSeconds = echoBeats * secondsPerBeat;
    if (phrasing.end) recipe.loopSeconds = *phrasing.end * secondsPerBeat;
    if (const DataNode* tracks = keys.Require("tracks")) {
        recipe.tracks = ReadList(
            *tracks, errors, [&](const DataNode& track) { return ReadTrack(track, phrasing, instruments, errors); });
    }
    return recipe;
}

}  // namespace Synth
