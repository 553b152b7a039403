// The real backend's movies, decoded with FFmpeg. The container is read
// through our own I/O over the one file opened (no protocol, no other file:
// playlists and references inside a file are refused). Video frames are
// converted to 32-bit pixels at the native size and shown through the
// window's display; the sound is converted to 16-bit stereo at the mixer's
// rate and fed into a looping streaming buffer a little ahead of the clock.
#pragma once

#include "host/host_movie.h"

// The backend table's entry: a new FFmpeg movie.
CHostMovie* HostCreateFfmpegMovie();
// Makes the backend in use play movies with FFmpeg (the SDL backend does so
// from the start; a headless run that wants movies calls this after
// installing its backend).
void HostUseFfmpegMovies();
