/*
 * Fills a table of function pointers by looking up SDL_mixer's exported names in the library at
 * run time.
 */
#include "platform/audio/mixer_api.h"

namespace tw {

MixerApi MixerApi::Load() {
    MixerApi api;
    SharedLibrary lib("libSDL2_mixer-2.0.so.0");
    // The pointer types come from SDL_mixer's header, but the compiler cannot check the name
    // strings, so each must match its member.
    lib.Bind(api.OpenAudioDevice, "Mix_OpenAudioDevice");
    lib.Bind(api.AllocateChannels, "Mix_AllocateChannels");
    lib.Bind(api.QuerySpec, "Mix_QuerySpec");
    lib.Bind(api.CloseAudio, "Mix_CloseAudio");
    lib.Bind(api.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    lib.Bind(api.FreeChunk, "Mix_FreeChunk");
    lib.Bind(api.PlayChannelTimed, "Mix_PlayChannelTimed");
    lib.Bind(api.HaltChannel, "Mix_HaltChannel");
    lib.Bind(api.Volume, "Mix_Volume");
    lib.Bind(api.Playing, "Mix_Playing");
    api.Loaded(lib, "SDL_mixer");
    return api;
}

}  // namespace tw
