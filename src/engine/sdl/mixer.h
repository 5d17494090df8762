#pragma once

#include <memory>

namespace engine {

/// Makes the current world audible for as long as it exists; create it after the world. Without a sound device it
/// logs one line and the game stays silent.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool isOpen() const;

    /// In the background nothing is heard, and the music waits.
    void setBackground(bool inBackground);

private:
    class Device;
    std::shared_ptr<Device> device;
};

}  // namespace engine
