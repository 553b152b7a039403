#include "host/headless/headless_movie.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "host/host_movie.h"

namespace {

// Held while movies advance, so that a movie taken off the list is never
// advanced after the call that took it off returned.
std::recursive_mutex g_mutex;
std::vector<CHostMovie*> g_movies;

}  // namespace

void HostHeadlessDriveMovie(CHostMovie* movie, bool on) {
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  auto it = std::find(g_movies.begin(), g_movies.end(), movie);
  if (on && it == g_movies.end()) g_movies.push_back(movie);
  if (!on && it != g_movies.end()) g_movies.erase(it);
}

void HostHeadlessMovieClockMoved() {
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  // A copy: a movie may stop (and leave the list) from inside Advance.
  const std::vector<CHostMovie*> movies = g_movies;
  for (CHostMovie* m : movies) {
    if (std::find(g_movies.begin(), g_movies.end(), m) != g_movies.end()) m->Advance();
  }
}
