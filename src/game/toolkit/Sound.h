#pragma once

#include <string>

/// A sound that is not on this machine yet is fetched, and heard from the next call on.
namespace ink {

/// Plays "Sound/<id>.mp3". The empty id and 0 play nothing.
void playEffectSound(const std::string& id, bool loop = false);
void playEffectSound(int id, bool loop = false);

/// Stops the music, whatever the name; the empty name leaves it off.
void playBackgroundMusic(const std::string& name, bool loop = true);

/// Applies the volumes that the player has chosen.
void applyStoredVolumes();

}  // namespace ink
