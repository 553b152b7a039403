/* Watches the X screen from outside, as a player's eye would: reads the
   area (0, 0, W, H) of the root window every millisecond through shared
   memory (MIT-SHM) and times when its picture changes. The root is black
   (Xvfb -br) and a window's own background is left unpainted, so a window
   shows a picture once nine pixels in ten of the area are not black (a
   picture may hold black text).

     screen_probe start W H N TIMEOUT_MS -- PROGRAM ARGS...
       Puts the pointer at the area's centre, starts PROGRAM and prints the
       milliseconds from just before its exec to each of the first N
       different pictures that cover the area, with the colours of the
       pixel 8 above and left of its lower right corner and of its centre
       (where a game draws its cursor), then ends PROGRAM (SIGTERM):
         picture 1 ms 84.2 corner c8c8c8 centre c8c8c8
     screen_probe click X Y W H WATCH TIMEOUT_MS
       Puts the pointer at (X, Y), lets the screen settle for a second,
       presses the left button (the XTest extension) and prints the
       milliseconds from the press to the first picture in which a pixel of
       the rectangle WATCH ("x,y,w,h" of the area, or "all") differs from
       the picture before the press, and how many do; it lets the button go
       50 ms after the press, or once the change is seen when that is later:
         click ms 41.7 changed 5120
   The exit status is 1 when nothing came within TIMEOUT_MS. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* The XTest calls (the machine may lack the extension's header). */
int XTestFakeMotionEvent(Display* d, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* d, unsigned int button, Bool press, unsigned long delay);

typedef struct {
  Display* display;
  XImage* image;
  XShmSegmentInfo shm;
  int width, height;
} Screen_;

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void SleepUs(long us) {
  struct timespec t = {0, us * 1000};
  nanosleep(&t, NULL);
}

static int Open(Screen_* s, int width, int height) {
  s->display = XOpenDisplay(NULL);
  if (!s->display) {
    fprintf(stderr, "screen_probe: no X display\n");
    return 0;
  }
  if (!XShmQueryExtension(s->display)) {
    fprintf(stderr, "screen_probe: the X server has no MIT-SHM\n");
    return 0;
  }
  const int screen = DefaultScreen(s->display);
  s->width = width;
  s->height = height;
  s->image = XShmCreateImage(s->display, DefaultVisual(s->display, screen), DefaultDepth(s->display, screen),
                             ZPixmap, NULL, &s->shm, width, height);
  if (!s->image || s->image->bits_per_pixel != 32) {
    fprintf(stderr, "screen_probe: the screen must be 24 bits deep\n");
    return 0;
  }
  s->shm.shmid = shmget(IPC_PRIVATE, (size_t)s->image->bytes_per_line * height, IPC_CREAT | 0600);
  s->shm.shmaddr = s->image->data = shmat(s->shm.shmid, NULL, 0);
  s->shm.readOnly = False;
  if (s->shm.shmaddr == (char*)-1 || !XShmAttach(s->display, &s->shm)) {
    fprintf(stderr, "screen_probe: no shared memory\n");
    return 0;
  }
  XSync(s->display, False);
  shmctl(s->shm.shmid, IPC_RMID, NULL); /* gone once both sides detach */
  return 1;
}

/* Reads the area; the pixel (x, y) is then Pixel(s, x, y). */
static void Grab(Screen_* s) {
  XShmGetImage(s->display, DefaultRootWindow(s->display), s->image, 0, 0, AllPlanes);
}

static uint32_t Pixel(const Screen_* s, int x, int y) {
  return *(const uint32_t*)(s->image->data + (size_t)y * s->image->bytes_per_line + (size_t)x * 4) & 0xFFFFFF;
}

/* With SCREEN_PROBE_DUMP=PREFIX set, picture n is written to PREFIXn.ppm. */
static void Dump(const Screen_* s, int n) {
  const char* prefix = getenv("SCREEN_PROBE_DUMP");
  if (!prefix) return;
  char name[512];
  snprintf(name, sizeof name, "%s%d.ppm", prefix, n);
  FILE* f = fopen(name, "wb");
  if (!f) return;
  fprintf(f, "P6\n%d %d\n255\n", s->width, s->height);
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      const uint32_t p = Pixel(s, x, y);
      const unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
      fwrite(rgb, 1, 3, f);
    }
  fclose(f);
}

static int Covered(const Screen_* s) {
  long lit = 0;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) lit += Pixel(s, x, y) != 0;
  return lit * 10 >= (long)s->width * s->height * 9;
}

static int Start(int width, int height, int pictures, double timeout, char** argv) {
  Screen_ s;
  if (!Open(&s, width, height)) return 2;
  const size_t bytes = (size_t)s.image->bytes_per_line * height;
  char* last = calloc(1, bytes);
  XTestFakeMotionEvent(s.display, -1, width / 2, height / 2, 0);
  XSync(s.display, False);
  const double t0 = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv);
    perror(argv[0]);
    _exit(127);
  }
  int seen = 0;
  while (seen < pictures && NowMs() - t0 < timeout) {
    Grab(&s);
    const double t = NowMs() - t0;
    if (Covered(&s) && memcmp(last, s.image->data, bytes) != 0) {
      memcpy(last, s.image->data, bytes);
      printf("picture %d ms %.1f corner %06x centre %06x\n", ++seen, t, Pixel(&s, width - 8, height - 8),
             Pixel(&s, width / 2, height / 2));
      Dump(&s, seen);
      fflush(stdout);
    }
    if (waitpid(child, NULL, WNOHANG) == child) break;
    SleepUs(1000);
  }
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  return seen == pictures ? 0 : 1;
}

static int Click(int x, int y, int width, int height, const char* watch, double timeout) {
  int wx = 0, wy = 0, ww = width, wh = height;
  if (strcmp(watch, "all") != 0 && sscanf(watch, "%d,%d,%d,%d", &wx, &wy, &ww, &wh) != 4) {
    fprintf(stderr, "screen_probe: WATCH is x,y,w,h or all\n");
    return 2;
  }
  if (wx < 0 || wy < 0 || ww < 1 || wh < 1 || wx + ww > width || wy + wh > height) {
    fprintf(stderr, "screen_probe: WATCH lies outside the area\n");
    return 2;
  }
  Screen_ s;
  if (!Open(&s, width, height)) return 2;
  XTestFakeMotionEvent(s.display, -1, x, y, 0);
  XSync(s.display, False);
  SleepUs(1000000);
  Grab(&s);
  const size_t bytes = (size_t)s.image->bytes_per_line * height;
  char* before = malloc(bytes);
  memcpy(before, s.image->data, bytes);
  XTestFakeButtonEvent(s.display, 1, True, 0);
  XSync(s.display, False);
  const double t0 = NowMs();
  int changed = 0;
  double t = 0;
  while (!changed && (t = NowMs() - t0) < timeout) {
    SleepUs(1000);
    Grab(&s);
    t = NowMs() - t0;
    for (int py = wy; py < wy + wh; ++py)
      for (int px = wx; px < wx + ww; ++px) {
        const size_t at = (size_t)py * s.image->bytes_per_line + (size_t)px * 4;
        if (((*(uint32_t*)(before + at) ^ *(uint32_t*)(s.image->data + at)) & 0xFFFFFF) != 0) ++changed;
      }
  }
  const double held = NowMs() - t0;
  if (held < 50) SleepUs((long)((50 - held) * 1000));
  XTestFakeButtonEvent(s.display, 1, False, 0);
  XSync(s.display, False);
  if (!changed) return 1;
  printf("click ms %.1f changed %d\n", t, changed);
  return 0;
}

int main(int argc, char** argv) {
  if (argc >= 7 && strcmp(argv[1], "start") == 0 && strcmp(argv[6], "--") == 0 && argc > 7)
    return Start(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atof(argv[5]), argv + 7);
  if (argc == 8 && strcmp(argv[1], "click") == 0)
    return Click(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), argv[6], atof(argv[7]));
  fprintf(stderr,
          "usage: screen_probe start W H N TIMEOUT_MS -- PROGRAM ARGS...\n"
          "       screen_probe click X Y W H IGNORE TIMEOUT_MS\n");
  return 2;
}
