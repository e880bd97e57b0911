#include "game/toolkit/Sound.h"

#include <fmt/format.h>

#include "game/toolkit/Download.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

template <typename Play>
void playOrFetch(const std::string& path, Play play) {
    if (assets().resolve(path).has_value() && play()) return;
    // A cached file that does not play is a broken download: it goes, and is fetched again like a missing one, to be
    // heard from the next call on.
    Download::discard(path);
    Download::downloadFile(path);
}

}  // namespace

void playEffectSound(const std::string& id, bool loop) {
    if (id.empty()) return;
    const std::string path = fmt::format("Sound/{}.mp3", id);
    playOrFetch(path, [&] { return audio().playEffect(path, loop); });
}

void playEffectSound(int id, bool loop) {
    if (id != 0) playEffectSound(std::to_string(id), loop);
}

void playBackgroundMusic(const std::string& name, bool loop) {
    audio().stopMusic();
    if (!name.empty()) playOrFetch(name, [&] { return audio().playMusic(name, loop); });
}

void applyStoredVolumes() {
    audio().setMusicVolume(preferences().getFloat(pref::MUSIC_VOLUME, 1));
    audio().setEffectsVolume(preferences().getFloat(pref::EFFECT_VOLUME, 1));
}

}  // namespace ink
