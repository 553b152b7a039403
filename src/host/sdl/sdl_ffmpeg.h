// FFmpeg's functions as the movies use them, taken from its shared libraries
// the first time a movie is made. A game that shows no movie never maps the
// libraries, nor the many they bring along, which keeps its start quick and
// its memory small.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// (library, function) for every function the movies call.
#define ZAV_FFMPEG_FUNCTIONS(X)                                                                        \
  X(avutil, av_channel_layout_copy)                                                                     \
  X(avutil, av_channel_layout_default)                                                                  \
  X(avutil, av_channel_layout_uninit)                                                                   \
  X(avutil, av_frame_alloc)                                                                             \
  X(avutil, av_frame_free)                                                                              \
  X(avutil, av_frame_move_ref)                                                                          \
  X(avutil, av_frame_unref)                                                                             \
  X(avutil, av_free)                                                                                    \
  X(avutil, av_freep)                                                                                   \
  X(avutil, av_log_set_level)                                                                           \
  X(avutil, av_malloc)                                                                                  \
  X(avutil, av_rescale)                                                                                 \
  X(avutil, av_rescale_q)                                                                               \
  X(swresample, swr_alloc_set_opts2)                                                                    \
  X(swresample, swr_convert)                                                                            \
  X(swresample, swr_free)                                                                               \
  X(swresample, swr_get_out_samples)                                                                    \
  X(swresample, swr_init)                                                                               \
  X(swscale, sws_freeContext)                                                                           \
  X(swscale, sws_getCachedContext)                                                                      \
  X(swscale, sws_scale)                                                                                 \
  X(avcodec, av_packet_alloc)                                                                           \
  X(avcodec, av_packet_free)                                                                            \
  X(avcodec, avcodec_alloc_context3)                                                                    \
  X(avcodec, avcodec_find_decoder)                                                                      \
  X(avcodec, avcodec_free_context)                                                                      \
  X(avcodec, avcodec_open2)                                                                             \
  X(avcodec, avcodec_parameters_to_context)                                                             \
  X(avcodec, avcodec_receive_frame)                                                                     \
  X(avcodec, avcodec_send_packet)                                                                       \
  X(avformat, av_guess_frame_rate)                                                                      \
  X(avformat, av_read_frame)                                                                            \
  X(avformat, avformat_alloc_context)                                                                   \
  X(avformat, avformat_close_input)                                                                     \
  X(avformat, avformat_find_stream_info)                                                                \
  X(avformat, avformat_open_input)                                                                      \
  X(avformat, avio_alloc_context)                                                                       \
  X(avformat, avio_context_free)

// Each pointer has the name of its function, so a call reads ff->av_frame_alloc(). The list above
// alone decides which exist: a function the movies newly call needs one new line there, with the
// library that exports it, and both the member and its lookup follow from that. The pointers start
// null and are filled by Load; HostFfmpegLibrary hands the table out as const and only when every
// name was found, so code that holds a non-null table need not test single members.
struct HostFfmpeg {
// The type comes from the declaration in FFmpeg's headers, so the compiler checks a call through
// the pointer like a direct one. decltype does not use the function itself, so the program needs
// no link to the library. X(avutil, av_malloc) becomes decltype(&::av_malloc) av_malloc = nullptr,
// where :: picks the global function and not the member of the same name. The types fit only the
// major versions of these headers, which is why the loader puts those numbers in the file names.
#define ZAV_FFMPEG_MEMBER(lib, name) decltype(&::name) name = nullptr;
  // The order of the members carries no meaning, since the loader fills them by name. It expands
  // this same list with a macro of its own, so the two cannot drift apart. One name that cannot be
  // found makes the whole table unavailable, and with it all movies, not just the call that needed
  // it.
  ZAV_FFMPEG_FUNCTIONS(ZAV_FFMPEG_MEMBER)
#undef ZAV_FFMPEG_MEMBER
};

// The functions, loaded on the first call (safe from any thread); null, with
// a line on standard error once, when a library or a function is missing.
const HostFfmpeg* HostFfmpegLibrary();
