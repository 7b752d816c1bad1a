#pragma once
// The sound library (PortAudio), loaded at run time. Linking it would pull
// its ALSA, JACK and database libraries into every start, doubling the time
// to the menu, and a machine without it could not run the game at all.
//
// The few types and functions used are declared here, after the library's
// stable C interface (version 19), so the game builds the same whether the
// library's development files are installed or not.
namespace zelvaro::portaudio {

using PaError = int;
using PaDeviceIndex = int;
using PaTime = double;
using PaSampleFormat = unsigned long;
using PaStreamFlags = unsigned long;
using PaStreamCallbackFlags = unsigned long;
using PaStream = void;

inline constexpr PaError paNoError = 0;
inline constexpr PaDeviceIndex paNoDevice = -1;
inline constexpr PaSampleFormat paFloat32 = 0x00000001;
inline constexpr PaStreamFlags paNoFlag = 0;
inline constexpr int paContinue = 0;
inline constexpr unsigned long paFramesPerBufferUnspecified = 0;

struct PaDeviceInfo {
  int structVersion;
  const char* name;
  int hostApi;
  int maxInputChannels;
  int maxOutputChannels;
  PaTime defaultLowInputLatency;
  PaTime defaultLowOutputLatency;
  PaTime defaultHighInputLatency;
  PaTime defaultHighOutputLatency;
  double defaultSampleRate;
};

struct PaStreamParameters {
  PaDeviceIndex device;
  int channelCount;
  PaSampleFormat sampleFormat;
  PaTime suggestedLatency;
  void* hostApiSpecificStreamInfo;
};

struct PaStreamCallbackTimeInfo {
  PaTime inputBufferAdcTime;
  PaTime currentTime;
  PaTime outputBufferDacTime;
};

using PaStreamCallback = int(const void* input, void* output, unsigned long frameCount,
                             const PaStreamCallbackTimeInfo* timeInfo,
                             PaStreamCallbackFlags statusFlags, void* userData);

// The library's entry points; Load gives them all or nothing.
struct Library {
  PaError (*Initialize)();
  PaError (*Terminate)();
  PaDeviceIndex (*GetDeviceCount)();
  PaDeviceIndex (*GetDefaultOutputDevice)();
  const PaDeviceInfo* (*GetDeviceInfo)(PaDeviceIndex device);
  PaError (*OpenStream)(PaStream** stream, const PaStreamParameters* input,
                        const PaStreamParameters* output, double sampleRate,
                        unsigned long framesPerBuffer, PaStreamFlags flags,
                        PaStreamCallback* callback, void* userData);
  PaError (*StartStream)(PaStream* stream);
  PaError (*AbortStream)(PaStream* stream);
  PaError (*CloseStream)(PaStream* stream);
  PaError (*IsStreamActive)(PaStream* stream);
};

// Loads the library once (never unloaded: its threads may outlive a stream);
// nullptr when it is not installed or lacks an entry point.
const Library* Load();

}  // namespace zelvaro::portaudio
