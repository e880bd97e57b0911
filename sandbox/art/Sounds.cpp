// Plucked strings, drums and rushes of air, in the five-note scale.
#include <algorithm>
#include <array>
#include <cmath>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

// Five steps make an octave. Step 7 is octave 1 plus 4 semitones, about 370 Hz. A negative step
// that is not a multiple of five makes `at` throw.
double pitch(int step) {
    constexpr std::array SEMITONES = {0, 2, 4, 7, 9};
    constexpr double LOW_D = 146.83;
    const int octave = step / 5;
    return LOW_D * std::exp2(octave + SEMITONES.at(static_cast<std::size_t>(step % 5)) / 12.0);
}

/// A recording that notes are added to. What rings past its end wraps to its start, so music loops cleanly.
struct Track {
    Samples samples;
    Dice dice;

    // The remainder does the wrapping, so the track must have its length before the first note is
    // added.
    void add(std::size_t at, double value) { samples[at % samples.size()] += static_cast<float>(value); }

    /// A burst of noise that circles in a damped delay line sounds like a zither string.
    void pluck(double start, int step, double volume, double seconds) {
        // The line holds one period of the note, so its length sets the pitch: step 0 gives 22050
        // / 146.83, cut to 150 samples.
        std::vector<double> string(sampleAt(1 / pitch(step)));
        double smooth = 0;
        for (double& value : string) value = smooth = 0.6 * smooth + 0.4 * dice.between(-1, 1);
        const std::size_t first = sampleAt(start), length = sampleAt(seconds);
        for (std::size_t i = 0; i < length; ++i) {
            double& value = string[i % string.size()];
            // The linear fade brings the note close to zero at its end, so it does not stop with a
            // click.
            add(first + i, value * volume * static_cast<double>(length - i) / static_cast<double>(length));
            // Averaging neighbours dulls the tone with each round, and 0.499 in place of 0.5 also
            // takes a little volume away.
            value = 0.499 * (value + string[(i + 1) % string.size()]);
        }
    }

    void drum(double start, double volume) {
        for (std::size_t i = 0; i < sampleAt(0.25); ++i) {
            const double time = static_cast<double>(i) / SAMPLE_RATE;
            // The pitch falls from 120 Hz to 55 Hz over the quarter second, while the volume
            // decays to under 1%.
            add(sampleAt(start) + i, volume * std::exp(-time * 20) * std::sin(TURN * (120 - 130 * time) * time));
        }
    }

    void rush(double seconds, double volume) {
        const double brightness = dice.between(0.2, 0.6);
        double smooth = 0;
        for (std::size_t i = 0; i < sampleAt(seconds); ++i) {
            const double swell = std::sin(TURN / 2 * static_cast<double>(i) / static_cast<double>(sampleAt(seconds)));
            // The swell opens the filter as well as the volume, so the noise is brightest at its
            // middle and silent at its start.
            smooth += (dice.between(-1, 1) - smooth) * brightness * swell;
            add(i, smooth * swell * volume);
        }
    }
};

void hit(Track& track) {
    track.rush(0.16, 0.6);
    track.drum(0.12, 0.6);
    track.pluck(0.12, track.dice.pick(std::array{15, 17, 18}), 0.3, 0.3);
}

void click(Track& track) {
    track.pluck(0, 13, 0.6, 0.08);
}

void chime(Track& track) {
    // The last note starts at 0.21 and ends at 0.59 seconds, just inside the 0.6 of `playSound`; a
    // longer one would wrap to the start.
    for (int note = 0; note < 4; ++note) track.pluck(note * 0.07, 10 + note * 2, 0.45, 0.38);
}

}  // namespace

Samples playSound(const Order& order) {
    static const std::map<std::string, void (*)(Track&)> STYLES = {{"hit", hit}, {"click", click}, {"chime", chime}};
    Track track{Samples(sampleAt(0.6)), order.dice()};
    order.choose("style", "hit", STYLES)(track);
    return track.samples;
}

Samples playMusic(const Order& order) {
    static const std::map<std::string, double> BEAT_SECONDS = {{"calm", 0.45}, {"battle", 0.22}};
    constexpr int BEATS = 32, BAR = 4;
    const double beat = order.choose("style", "calm", BEAT_SECONDS);
    const bool drums = order.option("style") == "battle";
    Track track{Samples(sampleAt(beat * BEATS)), order.dice()};
    int step = 7;
    for (int i = 0; i < BEATS; ++i) {
        const bool phraseEnds = i % (2 * BAR) == 2 * BAR - 1;
        // The melody wanders by one or two steps within 4 to 12. Plucks draw from the same dice,
        // so adding or removing a note changes the random choices after it.
        step = std::clamp(step + track.dice.pick(std::array{-2, -1, -1, 1, 1, 2}), 4, 12);
        if (i % BAR == 0) track.pluck(i * beat, i % (2 * BAR) == 0 ? 0 : 3, 0.35, beat * BAR);
        // The melody rests on the last beat of every eight. The note on beat 30 rings for three
        // beats, so its end wraps into the first beat of the loop.
        if (!phraseEnds) track.pluck(i * beat, step, 0.4, beat * 3);
        if (!phraseEnds && track.dice.chance(0.25)) track.pluck((i + 0.5) * beat, step + 1, 0.25, beat);
        // Battle drums skip the second beat of each bar and stress the first.
        if (drums && i % BAR != 1) track.drum(i * beat, i % BAR == 0 ? 0.45 : 0.22);
    }
    return track.samples;
}

}  // namespace ink::sandbox::paint
