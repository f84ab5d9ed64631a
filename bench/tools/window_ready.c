/* Waits until a top-level window with the given title is mapped and shows a
 * pure white pixel (the clock's digits drawn), polling every 2 ms, and
 * prints the milliseconds since START_NS (CLOCK_REALTIME nanoseconds, as
 * `date +%s%N` gives them). Exits 1 after TIMEOUT_S seconds without it.
 *   window_ready TITLE START_NS TIMEOUT_S */
#include <stdio.h>
#include <stdlib.h>

#include "x_windows.h"

int main(int argc, char **argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: window_ready TITLE START_NS TIMEOUT_S\n");
    return 2;
  }
  const long long start = atoll(argv[2]);
  const long long deadline = start + atoll(argv[3]) * 1000000000LL;
  Display *display = XOpenDisplay(NULL);
  if (!display) return 2;
  XSetErrorHandler(ignore_error);
  /* Light on the X server, which draws the program meanwhile: the tree is
     searched until the window exists, then only its pixels are read. */
  const struct timespec pause = {0, 2000000};
  Window window = None;
  int x, y;
  while (window == None || !find_white_pixel(display, window, &x, &y)) {
    if (now_ns() > deadline) return 1;
    nanosleep(&pause, NULL);
    if (window == None) window = find_window(display, argv[1]);
  }
  printf("%lld\n", (now_ns() - start) / 1000000);
  XCloseDisplay(display);
  return 0;
}
