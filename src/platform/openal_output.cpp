#include "platform/openal_output.h"

#include "platform/cue_samples.h"

namespace zidolom {

namespace {

// How long closing the output waits for a pause or wake still under way.
constexpr std::chrono::milliseconds kSwitchGrace(500);

}  // namespace

OpenAlOutput::OpenAlOutput() : device_(alcOpenDevice(nullptr)) {
    if (device_ == nullptr) return;
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || !makeCurrent()) {
        if (context_ != nullptr) alcDestroyContext(context_);
        context_ = nullptr;
        return;
    }
    alGenSources(1, &voice_);
    // Without the pause extension the output simply keeps running.
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") != ALC_TRUE) return;
    auto* pauseDevice =
        reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    auto* resumeDevice =
        reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    if (pauseDevice == nullptr || resumeDevice == nullptr) return;
    ALCdevice* device = device_;
    switch_ = std::make_unique<DeviceSwitch>([pauseDevice, device] { pauseDevice(device); },
                                             [resumeDevice, device] { resumeDevice(device); });
}

OpenAlOutput::~OpenAlOutput() {
    // A device that a stalled server still holds in a pause or wake cannot be
    // closed: it is left to the end of the process.
    if (switch_ && !switch_->stop(kSwitchGrace)) return;
    if (isOpen() && makeCurrent()) {
        alDeleteSources(1, &voice_);
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
}

OpenAlOutput::Cue OpenAlOutput::add(const CueSamples& samples) {
    if (!isOpen() || samples.empty() || !makeCurrent()) return kSilence;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.mono.data(),
                 static_cast<ALsizei>(samples.mono.size() * sizeof(samples.mono[0])), samples.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return kSilence;
    }
    buffers_.push_back(buffer);
    return buffer;
}

void OpenAlOutput::play(Cue cue) {
    if (!isOpen() || !makeCurrent()) return;
    alSourceStop(voice_);
    if (cue == kSilence) return;
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(cue));
    alSourcePlay(voice_);
    if (switch_) switch_->setRunning(true);
}

bool OpenAlOutput::isPlaying() {
    if (!isOpen() || !makeCurrent()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlOutput::pause() {
    if (isOpen() && switch_) switch_->setRunning(false);
}

// Another output of the same program may have made its own context current.
bool OpenAlOutput::makeCurrent() const {
    return alcGetCurrentContext() == context_ || alcMakeContextCurrent(context_) == ALC_TRUE;
}

}  // namespace zidolom
