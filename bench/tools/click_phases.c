/* Clicks the left button on a white pixel of a top-level window for SECONDS,
 * released at random moments, and prints each click as "PRESS_NS RELEASE_NS"
 * (CLOCK_REALTIME nanoseconds, just before the press reached the X server and
 * just after the release did) one a line. Most are plain clicks of 10 to
 * 200 ms, every fourth is held up to 3 s. Clicks are further apart than a
 * double-click's time, so that none makes one.
 *   click_phases TITLE SECONDS */
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>

#include "x_windows.h"

#define MS 1000000LL

static void sleep_until(long long ns) {
  const struct timespec until = {(time_t)(ns / 1000000000LL), (long)(ns % 1000000000LL)};
  while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &until, NULL) != 0) {
  }
}

static long long random_between(long long low, long long high) {
  return low + (long long)((double)rand() / ((double)RAND_MAX + 1) * (double)(high - low));
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: click_phases TITLE SECONDS\n");
    return 2;
  }
  srand((unsigned)now_ns());
  Display* display = XOpenDisplay(NULL);
  if (!display) return 2;
  XSetErrorHandler(ignore_error);
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    fprintf(stderr, "the X server has no XTEST extension\n");
    return 2;
  }
  const Window window = find_window(display, argv[1]);
  int x, y;
  Window child;
  if (window == None || !find_white_pixel(display, window, &x, &y) ||
      !XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &x, &y, &child)) {
    fprintf(stderr, "no white pixel in a window %s\n", argv[1]);
    return 1;
  }
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  const long long end = now_ns() + atoll(argv[2]) * 1000 * MS;
  for (int click = 0;; ++click) {
    const long long held =
        click % 4 == 3 ? random_between(200 * MS, 3000 * MS) : random_between(10 * MS, 200 * MS);
    const long long press_at = now_ns() + random_between(700 * MS, 1700 * MS);
    if (press_at + held > end) break;
    sleep_until(press_at);
    /* The span printed holds the moments the server took the two events. */
    const long long pressed = now_ns();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    sleep_until(press_at + held);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    printf("%lld %lld\n", pressed, now_ns());
    fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
