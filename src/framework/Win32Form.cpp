/*
 * Wraps a top-level window as a Form whose handle is made on first use, from the bounds, caption
 * and layering stored beforehand. Procedure finds the object through the window's user data, which
 * is set at WM_NCCREATE, and hands messages to WndProc while catching exceptions. Invalidations
 * are tracked so that repeated requests reach the system once until the next paint. Painting and
 * hit-testing walk the Label controls in opposite orders, so the newest control is drawn on top
 * and hit first. Capture keeps one mouse target from press to release.
 */
#include "framework/Win32Form.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/Application.h"
#include "framework/Exception.h"
#include "framework/GdiObject.h"
#include "framework/Label.h"
#include "framework/UnicodeText.h"
#include "framework/Win32Color.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

// Any message that is not a right or middle button message gives Left, including the left button's
// own messages.
MouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

}  // namespace

Win32Form::Win32Form(Component* owner) : Form(owner) {}

Win32Form::~Win32Form() {
  // The drawing context is released before the window it belongs to is destroyed.
  canvas_ = WindowDC();
  if (handle_) {
    // Cleared first, so the messages DestroyWindow sends find no object in Procedure and go to
    // DefWindowProcW.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
}

HWND Win32Form::Hwnd() {
  if (!handle_) CreateHandle();
  return handle_;
}

WindowId Win32Form::Handle() { return reinterpret_cast<WindowId>(Hwnd()); }

SurfaceId Win32Form::CanvasHandle() {
  // Made once and kept, so each call returns the same context until the destructor replaces it.
  if (!canvas_) canvas_ = WindowDC(Hwnd());
  return reinterpret_cast<SurfaceId>(canvas_.Get());
}

int Win32Form::ClientWidth() {
  RECT client{};
  GetClientRect(Hwnd(), &client);
  return client.right - client.left;
}

int Win32Form::ClientHeight() {
  RECT client{};
  GetClientRect(Hwnd(), &client);
  return client.bottom - client.top;
}

void Win32Form::Update() {
  if (handle_) UpdateWindow(handle_);
}

void Win32Form::CreateParams(WindowParams&) {}

void Win32Form::CreateHandle() {
  // Registered once, when the first window is made. CS_DBLCLKS lets the window receive the
  // double-click messages that RouteMouse handles.
  static const WindowClass windowClass(L"VantrelForm", &Win32Form::Procedure, CS_DBLCLKS);
  WindowParams params;
  CreateParams(params);
  // Layered from the start: turning it on later makes the window system
  // rework a window it has just made.
  if (alphaBlend_ || transparentColor_) params.exStyle |= WS_EX_LAYERED;
  // The return value is not used. Procedure stores the handle in handle_ when WM_NCCREATE arrives
  // with `this` as the creation parameter.
  CreateWindowExW(params.exStyle, windowClass.Name(), ToWide(caption_).c_str(), params.style,
                  bounds_.left, bounds_.top, bounds_.right - bounds_.left,
                  bounds_.bottom - bounds_.top, params.owner, nullptr, GetModuleHandleW(nullptr),
                  this);
  if (!handle_) throw Exception("Error creating window");
  // A new window starts with nothing marked, so older tracking would suppress requests the new
  // window needs.
  ForgetInvalidation();
  ApplyOwnLayering();
}

void Win32Form::ApplyOwnLayering() {
  if (!handle_) return;
  const LONG exStyle = GetWindowLongW(handle_, GWL_EXSTYLE);
  if (alphaBlend_ || transparentColor_) {
    if (!(exStyle & WS_EX_LAYERED)) SetWindowLongW(handle_, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    // With alpha only, the flags are LWA_ALPHA; with both, LWA_ALPHA | LWA_COLORKEY. The key
    // colour and alpha value are passed either way, and each is used only where its flag is set.
    const DWORD flags = (alphaBlend_ ? LWA_ALPHA : 0u) | (transparentColor_ ? LWA_COLORKEY : 0u);
    SetLayeredWindowAttributes(handle_, ColorRefFor(transparentColorValue_), alphaBlendValue_,
                               flags);
  } else {
    // Once the layered style is off, the window, its frame and all its children are marked for
    // erasing and repainting.
    SetWindowLongW(handle_, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    RedrawWindow(handle_, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

int Win32Form::Left() const { return bounds_.left; }
int Win32Form::Top() const { return bounds_.top; }
int Win32Form::Width() const { return bounds_.right - bounds_.left; }
int Win32Form::Height() const { return bounds_.bottom - bounds_.top; }
void Win32Form::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void Win32Form::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void Win32Form::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void Win32Form::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void Win32Form::SetClientSize(int width, int height) {
  // Before the window exists no frame is added, so the client size is stored as the whole window's
  // size. Once there is a window, AdjustWindowRectEx grows {0,0,width,height} outward by the frame
  // its styles give. For a 300 x 200 client, the stored size is then 300 and 200 plus the frame's
  // sides.
  RECT frame{0, 0, width, height};
  if (handle_) {
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(handle_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(handle_, GWL_EXSTYLE)));
  }
  SetBounds(Left(), Top(), frame.right - frame.left, frame.bottom - frame.top);
}

void Win32Form::SetBounds(int left, int top, int width, int height) {
  // Kept even when there is no window yet, because CreateHandle makes the window at these bounds.
  bounds_ = {left, top, left + width, top + height};
  if (handle_) {
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Win32Form::Show() { ShowWindow(Hwnd(), SW_SHOW); }

void Win32Form::Hide() {
  if (handle_) ShowWindow(handle_, SW_HIDE);
}

bool Win32Form::Visible() const { return handle_ && IsWindowVisible(handle_); }

void Win32Form::Close() {
  Hide();
  // Only the main form ends the application; any other form is just hidden.
  if (App().MainForm() == this) App().Terminate();
}

void Win32Form::Invalidate() {
  // Once the whole window is marked, further requests add nothing until Paint clears the flag. The
  // background is erased, so WM_ERASEBKGND fills it again.
  if (!handle_ || wholeInvalid_) return;
  InvalidateRect(handle_, nullptr, TRUE);
  wholeInvalid_ = true;
}

void Win32Form::InvalidateArea(const RECT& area) {
  if (!handle_ || wholeInvalid_) return;
  // An area inside one already marked is skipped. Only containment in a single marked rectangle
  // counts, not coverage by several together. Areas are marked without erasing the background.
  const bool covered = std::any_of(invalidAreas_.begin(), invalidAreas_.end(), [&](const RECT& r) {
    return area.left >= r.left && area.top >= r.top && area.right <= r.right &&
           area.bottom <= r.bottom;
  });
  if (covered) return;
  InvalidateRect(handle_, &area, FALSE);
  invalidAreas_.push_back(area);
}

void Win32Form::ForgetInvalidation() {
  wholeInvalid_ = false;
  invalidAreas_.clear();
}

void Win32Form::SetColor(TColor color) {
  color_ = color;
  Invalidate();
}

void Win32Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (handle_) SetWindowTextOf(handle_, caption_);
}

void Win32Form::SetTransparentColor(bool on) {
  transparentColor_ = on;
  ApplyOwnLayering();
}

void Win32Form::SetTransparentColorValue(TColor key) {
  transparentColorValue_ = key;
  ApplyOwnLayering();
}

void Win32Form::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  ApplyOwnLayering();
}

void Win32Form::SetAlphaBlendValue(std::uint8_t alpha) {
  alphaBlendValue_ = alpha;
  ApplyOwnLayering();
}

Win32Form::MouseTarget Win32Form::TargetAt(int x, int y) {
  // The newest control on top.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Label* control = *it;
    // Bounds are half-open: a control at left 10 with width 20 takes x from 10 to 29.
    if (x >= control->Left() && x < control->Left() + control->Width() && y >= control->Top() &&
        y < control->Top() + control->Height()) {
      // The control's origin is returned with its events, so RouteMouse can pass coordinates
      // relative to the control.
      return {&control->mouse, control->Left(), control->Top()};
    }
  }
  return {&mouse, 0, 0};
}

void Win32Form::RouteMouse(UINT message, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // Every button captures the pointer, so its release always comes back here.
      captured_ = TargetAt(x, y);
      SetCapture(handle_);
      const bool doubleClick =
          message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
      // A double-click raises onDoubleClick before the onDown of the same press.
      if (doubleClick && captured_.events->onDoubleClick) captured_.events->onDoubleClick();
      if (captured_.events->onDown) {
        captured_.events->onDown(ButtonOf(message), x - captured_.left, y - captured_.top);
      }
      break;
    }
    case WM_MOUSEMOVE: {
      // While the pointer is captured, moves go to the target of the press, even outside its
      // bounds.
      const MouseTarget target = GetCapture() == handle_ ? captured_ : TargetAt(x, y);
      if (target.events->onMove) target.events->onMove(x - target.left, y - target.top);
      break;
    }
    default: {  // a release
      // The target is read before ReleaseCapture, because after that call GetCapture no longer
      // names this window.
      const MouseTarget target = GetCapture() == handle_ ? captured_ : TargetAt(x, y);
      if (GetCapture() == handle_) ReleaseCapture();
      if (target.events->onUp) {
        target.events->onUp(ButtonOf(message), x - target.left, y - target.top);
      }
      break;
    }
  }
}

void Win32Form::Paint() {
  PAINTSTRUCT paint;
  // Cleared before BeginPaint, so invalidations made while painting are tracked again.
  ForgetInvalidation();
  const HDC dc = BeginPaint(handle_, &paint);
  // Controls paint oldest first, so later ones paint over earlier ones.
  for (Label* control : controls_) control->Paint(dc);
  EndPaint(handle_, &paint);
}

LRESULT Win32Form::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(handle_, &client);
      const GdiObject<HBRUSH> brush(CreateSolidBrush(ColorRefFor(color_)));
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush.Get());
      // A nonzero result tells the system the background has been erased.
      return 1;
    }
    case WM_PAINT:
      Paint();
      return 0;
    case WM_WINDOWPOSCHANGED: {
      // The show handler runs once the window is visible and active: a window
      // it hides meanwhile then hands activation to this one, not elsewhere.
      if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) && onShow) onShow();
      RECT window{};
      GetWindowRect(handle_, &window);
      // A new size may drop marked areas outside it from the update region.
      if (window.right - window.left != bounds_.right - bounds_.left ||
          window.bottom - window.top != bounds_.bottom - bounds_.top) {
        ForgetInvalidation();
      }
      // Taken from the window itself, so size and position changes made by the user or the system
      // reach Left, Width and the rest. The break lets DefWindowProcW send WM_SIZE and WM_MOVE.
      bounds_ = window;
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
      RouteMouse(message, lParam);
      // Mouse messages handled here skip DefWindowProcW.
      return 0;
    case WM_RBUTTONUP:
      // The default handling turns the release into a context-menu request,
      // also when the release's own handler fails.
      try {
        RouteMouse(message, lParam);
      } catch (...) {
        App().HandleException();
      }
      break;
    case WM_CONTEXTMENU:
      // Without a handler, the request goes to DefWindowProcW.
      if (onContextPopup) {
        // For a mouse request, the coordinates are already in screen terms.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == -1) {  // from the keyboard: the client area's top-left corner
          at = {0, 0};
          ClientToScreen(handle_, &at);
        }
        onContextPopup(at.x, at.y);
        return 0;
      }
      break;
    case WM_CLOSE:
      // Hides the form instead of letting DefWindowProcW destroy the window.
      Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Win32Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_NCCREATE find no object and get default handling.
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<Win32Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!form) return DefWindowProcW(window, message, wParam, lParam);
  // Exceptions must not pass back into the system, so they are handled here and 0 is returned.
  try {
    return form->WndProc(message, wParam, lParam);
  } catch (...) {
    App().HandleException();
    return 0;
  }
}

}  // namespace vantrel
