#include "sound/openal_output.h"

#include <AL/alext.h>

#include <atomic>
#include <utility>

#include "sound/cue_samples.h"

namespace zidolom {

// What the output's thread opens and reads; the game's thread takes the
// handles and the samples once the thread reports the output open.
struct OpenAlOutput::Device {
    explicit Device(const CueFiles& cueFiles) : files(cueFiles) {}

    CueFiles files;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice = nullptr;
    std::vector<CueSamples> samples;
    std::atomic<bool> lost = false;

    bool open() {
        device = alcOpenDevice(nullptr);
        if (device == nullptr) return false;
        context = alcCreateContext(device, nullptr);
        if (context == nullptr) {
            alcCloseDevice(device);
            return false;
        }
        // Without the pause extension the output simply keeps running.
        if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE) {
            pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
                alcGetProcAddress(device, "alcDevicePauseSOFT"));
            resumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(
                alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        }
        for (const std::string& file : files) samples.push_back(loadCueSamples(file));
        return true;
    }

    void pause() {
        if (pauseDevice != nullptr) pauseDevice(device);
        noteConnection();
    }

    void resume() {
        if (resumeDevice != nullptr) resumeDevice(device);
        noteConnection();
    }

    // A server that ended (or a device unplugged) leaves the output for good:
    // only a new one reaches the server that may come in its place.
    void noteConnection() {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
        if (connected != ALC_TRUE) lost = true;
    }

    void close() {
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

DeviceSwitch::Actions OpenAlOutput::actionsOn(const std::shared_ptr<Device>& device) {
    return {[device] { return device->open(); }, [device] { device->pause(); },
            [device] { device->resume(); }, [device] { device->close(); }};
}

OpenAlOutput::OpenAlOutput(const CueFiles& files)
    : device_(std::make_shared<Device>(files)), switch_(actionsOn(device_)) {}

OpenAlOutput::~OpenAlOutput() {
    dropCues();
}

bool OpenAlOutput::isOpen() {
    if (!holdsCues_ && switch_.stage() == DeviceSwitch::Stage::Open && !device_->lost) takeCues();
    return holdsCues_;
}

bool OpenAlOutput::failed() const {
    return device_->lost || switch_.stage() == DeviceSwitch::Stage::Failed;
}

// Copying the samples into the output's own buffers does not wait for the server.
void OpenAlOutput::takeCues() {
    if (!makeCurrent()) return;
    alGenSources(1, &voice_);
    for (const CueSamples& samples : device_->samples) {
        Loaded loaded;
        if (!samples.empty()) {
            alGenBuffers(1, &loaded.buffer);
            alBufferData(loaded.buffer, AL_FORMAT_MONO16, samples.mono.data(),
                         static_cast<ALsizei>(samples.mono.size() * sizeof(samples.mono[0])),
                         samples.rate);
            loaded.milliseconds = samples.milliseconds();
        }
        if (alGetError() != AL_NO_ERROR) loaded = {};
        cues_.push_back(loaded);
    }
    device_->samples.clear();
    holdsCues_ = true;
}

// What the game's thread made in the output goes before its thread closes it.
void OpenAlOutput::dropCues() {
    if (!holdsCues_ || !makeCurrent()) return;
    alDeleteSources(1, &voice_);
    for (const Loaded& loaded : cues_) {
        if (loaded.buffer != 0) alDeleteBuffers(1, &loaded.buffer);
    }
    cues_.clear();
    alcMakeContextCurrent(nullptr);
    holdsCues_ = false;
}

int OpenAlOutput::play(size_t index) {
    if (!isOpen() || index >= cues_.size() || !makeCurrent()) return 0;
    alSourceStop(voice_);
    const Loaded& loaded = cues_[index];
    if (loaded.buffer == 0) return 0;
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(loaded.buffer));
    alSourcePlay(voice_);
    switch_.setRunning(true);
    return loaded.milliseconds;
}

bool OpenAlOutput::isPlaying() {
    if (!holdsCues_ || !makeCurrent()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlOutput::pause() {
    switch_.setRunning(false);
}

bool OpenAlOutput::closeWithin(std::chrono::milliseconds grace) {
    dropCues();
    return switch_.stop(grace);
}

// Another output of the same program may have made its own context current.
bool OpenAlOutput::makeCurrent() const {
    return alcGetCurrentContext() == device_->context ||
           alcMakeContextCurrent(device_->context) == ALC_TRUE;
}

}  // namespace zidolom
