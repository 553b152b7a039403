#include "host/sdl/sdl_sound.h"

#include <SDL.h>

#include <cstdio>

CSdlSoundDevice* CSdlSoundDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio output (%s)\n", SDL_GetError());
    return nullptr;
  }
  auto* device = new CSdlSoundDevice();
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = device;
  SDL_AudioSpec have{};
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->device_ == 0) {
    std::fprintf(stderr, "sound: cannot open the audio output (%s)\n", SDL_GetError());
    delete device;
    // The audio subsystem stays up: shutting it down waits for SDL's
    // device-watch thread, up to 100 ms of a start without sound.
    return nullptr;
  }
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

CSdlSoundDevice::~CSdlSoundDevice() {
  if (device_ != 0) {
    // Waits for a running callback, so the mixer is not in use below.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void CSdlSoundDevice::Callback(void* self, uint8_t* stream, int length) {
  static_cast<CSdlSoundDevice*>(self)->Render(reinterpret_cast<int16_t*>(stream), length / 4);
}
