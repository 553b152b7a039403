/*
 * Records message boxes and debug lines and passes them to a backend or to standard error. The
 * histories, the backend and the echo switches are shared by all threads under g_mutex. Each
 * output function copies what it needs under the lock and does the slow part, converting and
 * printing, after letting go of it.
 */
#include "host/host_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "host/host_text.h"

namespace {

std::mutex g_mutex;
std::vector<HostBoxRecord> g_boxes;
std::vector<std::string> g_debug;
HostMessageBoxFn g_backend = nullptr;
bool g_box_echo = true;
// ZAV_DEBUG (set and not "0") echoes the developer's notes from the start.
bool DebugSwitch() {
  const char* v = std::getenv("ZAV_DEBUG");
  return v && *v && std::strcmp(v, "0") != 0;
}
bool g_debug_echo = DebugSwitch();
bool g_problem_echo = true;
std::set<std::string> g_problems_said;
constexpr size_t kHistory = 256;

template <class T>
void Keep(std::vector<T>& v, T item) {
  // The oldest entry makes room, so after 300 boxes without a take the last 256 are left.
  if (v.size() >= kHistory) v.erase(v.begin());
  v.push_back(std::move(item));
}

}  // namespace

int HostMessageBox(const char* caption, const char* text, EHostBoxKind kind) {
  const std::string cap = caption ? caption : "";
  const std::string txt = text ? text : "";
  HostMessageBoxFn backend;
  bool echo;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    Keep(g_boxes, HostBoxRecord{cap, txt, kind});
    // Copied so that the call below runs without the lock: a backend may then use the functions
    // here, which take the same non-recursive mutex.
    backend = g_backend;
    echo = g_box_echo;
  }
  const std::string cap8 = HostSjisToUtf8(cap);
  const std::string txt8 = HostSjisToUtf8(txt);
  // The backend's answer is returned as it is, and such a box is not echoed.
  if (backend) return backend(cap8.c_str(), txt8.c_str(), kind);
  if (echo) std::fprintf(stderr, "[%s] %s\n", cap8.c_str(), txt8.c_str());
  return kind == kHostBoxYesNo ? kHostIdNo : kHostIdOk;
}

void HostDebugOutput(const char* text) {
  const std::string t = text ? text : "";
  bool echo;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    Keep(g_debug, t);
    echo = g_debug_echo;
  }
  if (echo) std::fprintf(stderr, "debug: %s\n", HostSjisToUtf8(t).c_str());
}

std::vector<HostBoxRecord> HostTakeBoxes() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<HostBoxRecord> out;
  // The swap empties the history, so a box is handed out only once.
  out.swap(g_boxes);
  return out;
}

std::vector<std::string> HostTakeDebugLines() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<std::string> out;
  out.swap(g_debug);
  return out;
}

void HostSetMessageBoxBackend(HostMessageBoxFn fn) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_backend = fn;
}

void HostSetBoxEcho(bool echo) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_box_echo = echo;
}

void HostSetDebugEcho(bool echo) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_debug_echo = echo;
}

void HostProblemLine(const std::string& text) {
  bool echo;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    echo = g_problem_echo;
  }
  if (echo) std::fprintf(stderr, "zav: %s\n", HostSjisToUtf8(text).c_str());
}

void HostSetProblemEcho(bool echo) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_problem_echo = echo;
}

void HostProblemLineOnce(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // A repeated text makes insert report false. The text is remembered even while the echo is
    // off, so switching it on later does not bring it back.
    if (!g_problems_said.insert(text).second) return;
  }
  // Called after the block has released g_mutex, since HostProblemLine locks it again.
  HostProblemLine(text);
}
