/*
 * Plays one piece of music and up to sixteen effects at once through SDL_mixer. `Audio` resolves
 * paths, remembers the music's path and both volumes, and works without a device. `Device` exists
 * from a successful `open` until `close` and owns what has been loaded for the mixer.
 */
#include "platform/engine/Audio.h"

#include <array>
#include <map>

#include <SDL_mixer.h>

#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Sdl.h"

namespace ink {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 16;
constexpr std::size_t EFFECTS_KEPT = 64;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;
constexpr int ENDLESSLY = -1;

double validVolume(double volume) {
    // Written so that a NaN, which fails the comparison, becomes silence.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

int mixerVolume(double volume) {
    // Rounds to the nearest step of the mixer's 0 to 128: 0.7 gives 89.6, and with the half added,
    // 90.
    return floorToInt(volume * MIX_MAX_VOLUME + 0.5);
}

bool refuse(std::string_view file) {
    logWarning("cannot play {}: {}", file, SDL_GetError());
    return false;
}

}  // namespace

/// An open sound device and what has been decoded for it.
struct Audio::Device {
    // Members are destroyed only after this body, but music and chunks have to be freed while the
    // mixer is open, so they are let go by hand first.
    ~Device() {
        music.reset();
        effects.clear();
        channels = {};
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& file, bool loop) {
        music.reset(Mix_LoadMUS(file.c_str()));
        // For music the count is the number of plays, so 1 plays it once; for a channel it is the
        // number of repeats, so there 0 does.
        return (music && Mix_PlayMusic(music.get(), loop ? ENDLESSLY : 1) == 0) || refuse(file);
    }

    bool playEffect(const std::string& file, bool loop) {
        if (!effects.contains(file)) {
            // The mixer would leave a file open that is too short to have a format.
            const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                         SDL_RWclose);
            Mix_Chunk* decoded = Mix_LoadWAV_RW(source.get(), 0);
            if (!decoded) return refuse(file);
            // The 65th different file empties the whole store; effects still playing live on
            // through `channels`.
            if (effects.size() >= EFFECTS_KEPT) effects.clear();
            effects[file] = {decoded, Mix_FreeChunk};
        }
        // With every channel busy, one more effect would not be heard anyway.
        const int channel = Mix_PlayChannel(ANY_CHANNEL, effects[file].get(), loop ? ENDLESSLY : 0);
        // The mixer picks a free channel, so the chunk replaced here has finished playing.
        if (channel >= 0) channels.at(channel) = effects[file];
        return true;
    }

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    /// Keeps what is playing alive when `effects` is emptied.
    std::array<std::shared_ptr<Mix_Chunk>, EFFECT_CHANNELS> channels;
};

Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::open() {
    if (device) return true;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BUFFER_SAMPLES) != 0) {
        GAME_LOG("no sound: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Created only once the mixer is open, since its destructor closes the mixer.
    device = std::make_unique<Device>();
    // Has to match the size of `channels`, which is indexed by the mixer's channel number, and to
    // come before the effects volume, which is set on existing channels.
    Mix_AllocateChannels(EFFECT_CHANNELS);
    setMusicVolume(musicLevel);
    setEffectsVolume(effectsLevel);
    return true;
}

void Audio::close() {
    stopMusic();
    device.reset();
}

bool Audio::playMusic(std::string_view path, bool loop) {
    // Copied before stopping, as `path` may be a view of `musicPath`, which `stopMusic` clears.
    std::string wanted(path);
    stopMusic();
    const auto file = assets().resolve(wanted);
    // On failure the earlier music is already stopped and `music()` is empty. Without a device,
    // finding the file is enough to succeed.
    if (!file || (device && !device->playMusic(*file, loop))) return false;
    musicPath = std::move(wanted);
    return true;
}

void Audio::stopMusic() {
    musicPath.clear();
    if (device) device->music.reset();
}

bool Audio::playEffect(std::string_view path, bool loop) {
    const auto file = assets().resolve(path);
    if (!file || (device && !device->playEffect(*file, loop))) return false;
    effectPlayed.emit(std::string(path));
    return true;
}

void Audio::setMusicVolume(double volume) {
    musicLevel = validVolume(volume);
    if (device) Mix_VolumeMusic(mixerVolume(musicLevel));
}

void Audio::setEffectsVolume(double volume) {
    effectsLevel = validVolume(volume);
    if (device) Mix_Volume(ALL_CHANNELS, mixerVolume(effectsLevel));
}

Audio& audio() {
    static Audio instance;
    return instance;
}

}  // namespace ink
