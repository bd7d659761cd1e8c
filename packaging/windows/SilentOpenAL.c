/* A silent OpenAL32.dll: the calls the game's audio library makes, each doing
 * nothing. Built by scripts/windows.sh only when the OpenAL Soft source package
 * cannot be fetched, so that the Windows build still runs, without sound.
 * No device opens (the audio library reports it once); sources report that they
 * play, so that streamed music waits instead of restarting in a busy loop. */
#define AL_API __declspec(dllexport)
#define ALC_API __declspec(dllexport)
#include <AL/al.h>
#include <AL/alc.h>

static ALuint nextName = 1;

static void name(ALsizei n, ALuint* names)
{
    for (ALsizei i = 0; i < n; ++i)
        names[i] = nextName++;
}

AL_API ALenum AL_APIENTRY alGetError(void) { return AL_NO_ERROR; }
AL_API ALboolean AL_APIENTRY alIsExtensionPresent(const ALchar* extname) { (void)extname; return AL_FALSE; }
AL_API ALenum AL_APIENTRY alGetEnumValue(const ALchar* ename) { (void)ename; return 0; }
AL_API void AL_APIENTRY alListenerf(ALenum param, ALfloat value) { (void)param; (void)value; }
AL_API void AL_APIENTRY alListener3f(ALenum param, ALfloat v1, ALfloat v2, ALfloat v3)
{ (void)param; (void)v1; (void)v2; (void)v3; }
AL_API void AL_APIENTRY alListenerfv(ALenum param, const ALfloat* values) { (void)param; (void)values; }
AL_API void AL_APIENTRY alGenSources(ALsizei n, ALuint* sources) { name(n, sources); }
AL_API void AL_APIENTRY alDeleteSources(ALsizei n, const ALuint* sources) { (void)n; (void)sources; }
AL_API void AL_APIENTRY alSourcef(ALuint source, ALenum param, ALfloat value) { (void)source; (void)param; (void)value; }
AL_API void AL_APIENTRY alSource3f(ALuint source, ALenum param, ALfloat v1, ALfloat v2, ALfloat v3)
{ (void)source; (void)param; (void)v1; (void)v2; (void)v3; }
AL_API void AL_APIENTRY alSourcei(ALuint source, ALenum param, ALint value) { (void)source; (void)param; (void)value; }
AL_API void AL_APIENTRY alGetSourcef(ALuint source, ALenum param, ALfloat* value) { (void)source; (void)param; *value = 0.f; }
AL_API void AL_APIENTRY alGetSource3f(ALuint source, ALenum param, ALfloat* v1, ALfloat* v2, ALfloat* v3)
{ (void)source; (void)param; *v1 = *v2 = *v3 = 0.f; }
AL_API void AL_APIENTRY alGetSourcei(ALuint source, ALenum param, ALint* value)
{
    (void)source;
    *value = param == AL_SOURCE_STATE ? AL_PLAYING : 0;
}
AL_API void AL_APIENTRY alSourcePlay(ALuint source) { (void)source; }
AL_API void AL_APIENTRY alSourceStop(ALuint source) { (void)source; }
AL_API void AL_APIENTRY alSourcePause(ALuint source) { (void)source; }
AL_API void AL_APIENTRY alSourceQueueBuffers(ALuint source, ALsizei nb, const ALuint* buffers)
{ (void)source; (void)nb; (void)buffers; }
AL_API void AL_APIENTRY alSourceUnqueueBuffers(ALuint source, ALsizei nb, ALuint* buffers)
{ (void)source; for (ALsizei i = 0; i < nb; ++i) buffers[i] = 0; }
AL_API void AL_APIENTRY alGenBuffers(ALsizei n, ALuint* buffers) { name(n, buffers); }
AL_API void AL_APIENTRY alDeleteBuffers(ALsizei n, const ALuint* buffers) { (void)n; (void)buffers; }
AL_API void AL_APIENTRY alBufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq)
{ (void)buffer; (void)format; (void)data; (void)size; (void)freq; }
AL_API void AL_APIENTRY alGetBufferi(ALuint buffer, ALenum param, ALint* value) { (void)buffer; (void)param; *value = 0; }

ALC_API ALCdevice* ALC_APIENTRY alcOpenDevice(const ALCchar* devicename) { (void)devicename; return 0; }
ALC_API ALCboolean ALC_APIENTRY alcCloseDevice(ALCdevice* device) { (void)device; return ALC_TRUE; }
ALC_API ALCcontext* ALC_APIENTRY alcCreateContext(ALCdevice* device, const ALCint* attrlist)
{ (void)device; (void)attrlist; return 0; }
ALC_API ALCboolean ALC_APIENTRY alcMakeContextCurrent(ALCcontext* context) { (void)context; return ALC_FALSE; }
ALC_API void ALC_APIENTRY alcDestroyContext(ALCcontext* context) { (void)context; }
ALC_API ALCboolean ALC_APIENTRY alcIsExtensionPresent(ALCdevice* device, const ALCchar* extname)
{ (void)device; (void)extname; return ALC_FALSE; }
ALC_API const ALCchar* ALC_APIENTRY alcGetString(ALCdevice* device, ALCenum param)
{ (void)device; (void)param; return "\0"; }
ALC_API void ALC_APIENTRY alcGetIntegerv(ALCdevice* device, ALCenum param, ALCsizei size, ALCint* values)
{ (void)device; (void)param; for (ALCsizei i = 0; i < size; ++i) values[i] = 0; }
ALC_API ALCdevice* ALC_APIENTRY alcCaptureOpenDevice(const ALCchar* name, ALCuint frequency, ALCenum format, ALCsizei size)
{ (void)name; (void)frequency; (void)format; (void)size; return 0; }
ALC_API ALCboolean ALC_APIENTRY alcCaptureCloseDevice(ALCdevice* device) { (void)device; return ALC_FALSE; }
ALC_API void ALC_APIENTRY alcCaptureStart(ALCdevice* device) { (void)device; }
ALC_API void ALC_APIENTRY alcCaptureStop(ALCdevice* device) { (void)device; }
ALC_API void ALC_APIENTRY alcCaptureSamples(ALCdevice* device, ALCvoid* buffer, ALCsizei samples)
{ (void)device; (void)buffer; (void)samples; }
