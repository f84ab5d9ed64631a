/* Prints when a top-level window is repainted, as CLOCK_REALTIME nanoseconds
 * one a line, for SECONDS: the X server reports each drawing into the window
 * through its DAMAGE extension. Drawing within SAME_MS (100 unless given) of
 * the previous one is part of the same repaint (a paint may reach the server
 * as several requests); with 0 every drawing is printed.
 *   repaint_times TITLE SECONDS [SAME_MS] */
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>

#include "x_windows.h"

int main(int argc, char **argv) {
  if (argc != 3 && argc != 4) {
    fprintf(stderr, "usage: repaint_times TITLE SECONDS [SAME_MS]\n");
    return 2;
  }
  const long long same_repaint_ns = (argc == 4 ? atoll(argv[3]) : 100) * 1000000LL;
  Display *display = XOpenDisplay(NULL);
  if (!display) return 2;
  XSetErrorHandler(ignore_error);
  int event_base, error_base;
  if (!XDamageQueryExtension(display, &event_base, &error_base)) {
    fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 2;
  }
  const Window window = find_window(display, argv[1]);
  if (window == None) {
    fprintf(stderr, "no window %s\n", argv[1]);
    return 1;
  }
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
  const long long end = now_ns() + atoll(argv[2]) * 1000000000LL;
  struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  long long now, last = 0;
  while ((now = now_ns()) < end) {
    if (!XPending(display)) {
      poll(&connection, 1, (int)((end - now) / 1000000) + 1);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != event_base + XDamageNotify) continue;
    if (same_repaint_ns == 0 || now - last > same_repaint_ns) printf("%lld\n", now);
    last = now;
  }
  XCloseDisplay(display);
  return 0;
}
