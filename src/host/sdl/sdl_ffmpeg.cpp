/*
 * Opens FFmpeg's shared libraries at run time and fills one table of function pointers that all
 * callers share. Load opens the five libraries first, then looks up each name of
 * ZAV_FFMPEG_FUNCTIONS in the library listed with it. The outcome is kept for the rest of the run,
 * so after a failure later calls get null without a new try.
 */
#include "host/sdl/sdl_ffmpeg.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {

// Two steps are needed: # alone would give the version macro's name, while the outer macro expands
// it first, so a major of 59 gives "libavutil.so.59".
#define ZAV_STR2(x) #x
#define ZAV_STR(x) ZAV_STR2(x)
// The libraries by the major versions the program was built against; in the
// order they depend on each other.
struct Library {
  const char* key;
  const char* file;
  void* handle;
};

bool Load(HostFfmpeg* ff) {
  Library libs[] = {
      {"avutil", "libavutil.so." ZAV_STR(LIBAVUTIL_VERSION_MAJOR), nullptr},
      {"swresample", "libswresample.so." ZAV_STR(LIBSWRESAMPLE_VERSION_MAJOR), nullptr},
      {"swscale", "libswscale.so." ZAV_STR(LIBSWSCALE_VERSION_MAJOR), nullptr},
      {"avcodec", "libavcodec.so." ZAV_STR(LIBAVCODEC_VERSION_MAJOR), nullptr},
      {"avformat", "libavformat.so." ZAV_STR(LIBAVFORMAT_VERSION_MAJOR), nullptr},
  };
  for (Library& l : libs) {
    l.handle = dlopen(l.file, RTLD_NOW | RTLD_LOCAL);
    if (!l.handle) {
      std::fprintf(stderr, "zav: no movies: cannot load %s: %s\n", l.file, dlerror());
      return false;
    }
  }
  auto find = [&](const char* key, const char* name) -> void* {
    for (const Library& l : libs)
      if (std::string(l.key) == key) {
        void* f = dlsym(l.handle, name);
        if (!f) std::fprintf(stderr, "zav: no movies: %s lacks %s\n", l.file, name);
        return f;
      }
    return nullptr;
  };
  bool ok = true;
#define ZAV_FFMPEG_LOAD(lib, name)                                              \
  ff->name = reinterpret_cast<decltype(&::name)>(find(#lib, #name));             \
  ok = ok && ff->name != nullptr;
  ZAV_FFMPEG_FUNCTIONS(ZAV_FFMPEG_LOAD)
#undef ZAV_FFMPEG_LOAD
  // The libraries stay loaded to the end of the program.
  return ok;
}

}  // namespace

const HostFfmpeg* HostFfmpegLibrary() {
  static HostFfmpeg ff;
  static const bool loaded = Load(&ff);
  return loaded ? &ff : nullptr;
}
