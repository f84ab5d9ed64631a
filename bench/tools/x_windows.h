/* What the benchmark's X tools share: the wall clock, finding a top-level
 * window by its title, and a white pixel in it. */
#ifndef VANTREL_BENCH_X_WINDOWS_H
#define VANTREL_BENCH_X_WINDOWS_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <string.h>
#include <time.h>

/* CLOCK_REALTIME in nanoseconds, as `date +%s%N` gives it. */
static long long now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

/* The top-level window named TITLE, or None. */
static Window find_window(Display* display, const char* title) {
  Window root, parent, *children = NULL, found = None;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return None;
  }
  for (unsigned i = 0; i < count && found == None; ++i) {
    char* name = NULL;
    if (XFetchName(display, children[i], &name) && name) {
      if (strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

/* Whether a mapped window shows a pure white pixel (the clock's digits);
 * puts the first one's place in the window into X and Y. */
static inline int find_white_pixel(Display* display, Window window, int* x, int* y) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
      attributes.width <= 0 || attributes.height <= 0) {
    return 0;
  }
  XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                            (unsigned)attributes.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  int found = 0;
  for (int row = 0; row < attributes.height && !found; ++row) {
    for (int column = 0; column < attributes.width && !found; ++column) {
      found = (XGetPixel(image, column, row) & 0xffffff) == 0xffffff;
      if (found) {
        *x = column;
        *y = row;
      }
    }
  }
  XDestroyImage(image);
  return found;
}

/* A window that goes away between listing and reading is no error here. */
static int ignore_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

#endif
