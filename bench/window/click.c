/* Clicks the left button at a point of the X screen, as a player would
   (the XTest extension, whose header the machine may lack). */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int XTestFakeMotionEvent(Display* d, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* d, unsigned int button, Bool press, unsigned long delay);

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: click X Y\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  XTestFakeMotionEvent(d, -1, atoi(argv[1]), atoi(argv[2]), 0);
  XTestFakeButtonEvent(d, 1, True, 0);
  XTestFakeButtonEvent(d, 1, False, 20);
  XCloseDisplay(d);
  return 0;
}
