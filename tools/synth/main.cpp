/*
 * Renders a folder of YAML recipes into WAV files, in parallel. The shared instruments are read
 * first, and an error in them ends the run before any job starts. Each job then returns its errors
 * instead of printing them, and main reports them one job after another.
 */
#include <fmt/core.h>

#include <cmath>
#include <future>

#include "synth/mix.h"
#include "synth/recipe_reader.h"

namespace {

namespace fs = std::filesystem;
using Engine::DataErrors;

/// One decibel below full scale, which leaves room for what resampling adds.
constexpr float HighestPeak = 0.89f;

DataErrors Render(const fs::path& source, const fs::path& target, const Synth::Instruments& instruments) {
    DataErrors errors;
    const auto root = Engine::ReadYaml(source, source, errors);
    if (errors.Any()) return errors;
    const Synth::Recipe recipe = Synth::ReadRecipe(*root, instruments, errors);
    if (errors.Any()) return errors;

    const Synth::Stereo sound = Synth::Mix(recipe);
    // In decibels, and rounded up in the message: a peak of 1.2 is about 2.6 dB over, so the
    // advice is to lower the loudness by 3.
    const float excess = 20 * std::log10(Synth::Peak(sound) / HighestPeak);
    if (sound[0].empty())
        errors.Add(*root, "nothing can be heard");
    else if (excess > 0)
        errors.Add(*root, fmt::format("it would clip: lower 'loudness' by {}", std::ceil(excess)));
    else if (!Synth::WriteWav(sound, target))
        errors.Add(*root, fmt::format("cannot write {}", target.string()));
    return errors;
}

/// Returns whether there was anything to report.
bool Report(const DataErrors& errors) {
    for (const std::string& line : errors.Lines()) fmt::print(stderr, "{}\n", line);
    return errors.Any();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !fs::is_directory(argv[1])) {
        fmt::print(stderr, "usage: synth RECIPE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path recipes = argv[1];
    const fs::path instrumentFile = recipes / "instruments.yaml";

    DataErrors errors;
    const auto instruments = Synth::ReadInstruments(*Engine::ReadYaml(instrumentFile, instrumentFile, errors), errors);
    if (Report(errors)) return 1;

    std::map<fs::path, std::future<DataErrors>> jobs;
    for (const fs::path& source : fs::recursive_directory_iterator(recipes)) {
        if (source.extension() != ".yaml" || source == instrumentFile) continue;
        // The folders below the recipes are kept: "ui/tap.yaml" becomes "ui/tap.wav" in the output
        // folder.
        const fs::path target = argv[2] / source.lexically_relative(recipes).replace_extension(".wav");
        // The jobs hold a reference to the instruments, which therefore have to outlive them.
        jobs[source] = std::async(std::launch::async, Render, source, target, std::cref(instruments));
    }

    bool failed = false;
    // The map is sorted by path, so messages come in the same order however the jobs finish.
    for (auto& [source, job] : jobs) failed |= Report(job.get());
    return failed ? 1 : 0;
}
