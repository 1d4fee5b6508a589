#pragma once
// Where the mixed sound goes: a device that pulls buffers on its own thread, or nowhere.

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Once a frame with the real seconds since the last one.
    virtual void OnFrame(double realSeconds) = 0;
};

}  // namespace engine
