#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Signal.h"

namespace ink {

/// Music and sound effects, found through `Assets`. Until `open` succeeds everything plays silently.
class Audio {
public:
    Audio();
    ~Audio();

    /// False on a machine with no sound device.
    bool open();
    void close();

    /// Replaces the music. False when the file is missing or broken.
    bool playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    /// The path of the music last started; empty once stopped.
    const std::string& music() const { return musicPath; }

    bool playEffect(std::string_view path, bool loop = false);

    /// 0 to 1.
    double musicVolume() const { return musicLevel; }
    double effectsVolume() const { return effectsLevel; }
    void setMusicVolume(double volume);
    void setEffectsVolume(double volume);

    /// The path of each effect that starts, heard or not.
    Signal<const std::string&> effectPlayed;

private:
    struct Device;

    std::unique_ptr<Device> device;
    std::string musicPath;
    double musicLevel = 1;
    double effectsLevel = 1;
};

Audio& audio();

}  // namespace ink
