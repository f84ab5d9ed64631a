// Preferences and About at the DPI that the test's Wine prefix sets
// (VANTREL_DPI names it) and after changes of DPI: their client sizes, and
// every text inside its box and clear of the other controls.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "About/TAboutFrm.h"
#include "ClockFixture.h"
#include "Pref/TPrefFrm.h"
#include "framework/UnicodeText.h"
#include "framework/DialogForm.h"
#include "framework/GdiObject.h"
#include "framework/HyperlinkLabel.h"
#include "framework/Label.h"
#include "framework/SelectedObject.h"
#include "framework/ShadowLabel.h"
#include "framework/SkinnedButton.h"
#include "framework/StripedPanel.h"
#include "framework/WindowDC.h"
#include "framework/WindowDpi.h"

namespace vantrel {
namespace {

struct ClientSizes {
  int dpi;
  SIZE preferences;
  SIZE about;
};
// 96-dpi layouts times DPI / 96, rounded: the height, and the least width (a
// layout grows wider where its texts at that DPI need it).
constexpr ClientSizes kSizes[] = {
    {96, {287, 207}, {420, 101}},  {120, {359, 259}, {525, 126}}, {144, {431, 311}, {630, 152}},
    {168, {502, 362}, {735, 177}}, {192, {574, 414}, {840, 202}}, {240, {718, 518}, {1050, 253}},
};

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

RECT BoundsInParent(HWND control) {
  RECT bounds;
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

std::wstring Text(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// The size of `text` as a label draws it: the dialog's font, bold for the
// shadowed labels, whose shadow adds a pixel (scaled) on each axis.
SIZE DrawnExtent(HWND label, int dpi) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof font, &font);
  const bool shadowed = ShadowLabel::FromHandle(label) != nullptr;
  if (shadowed) font.lfWeight = FW_BOLD;
  const GdiObject<HFONT> drawn(CreateFontIndirectW(&font));
  const WindowDC dc(label);
  const SelectedObject selected(dc.Get(), drawn.Get());
  const std::wstring text = Text(label);
  SIZE extent{};
  GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
  if (shadowed) {
    extent.cx += ScaleForDpi(1, dpi);
    extent.cy += ScaleForDpi(1, dpi);
  }
  return extent;
}

bool IsTextLabel(HWND control) {
  return ShadowLabel::FromHandle(control) || HyperlinkLabel::FromHandle(control);
}

// Every text fits its label's or button's box, and no other control (the
// panel beneath aside) covers any of a label's text.
void ExpectEveryTextShows(HWND dialog, int dpi) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!StripedPanel::FromHandle(child)) controls.push_back(child);
  }
  int labels = 0;
  for (HWND label : controls) {
    const bool button = SkinnedButton::FromHandle(label) != nullptr;
    if (!IsTextLabel(label) && !button) continue;
    ++labels;
    const RECT box = BoundsInParent(label);
    const SIZE extent = DrawnExtent(label, dpi);
    const std::string text = ToUtf8(Text(label));
    EXPECT_LE(extent.cx, box.right - box.left) << text << " at " << dpi;
    EXPECT_LE(extent.cy, box.bottom - box.top) << text << " at " << dpi;
    if (button) continue;  // its text is centred, and the button is on top
    const int textTop = box.top + (box.bottom - box.top - extent.cy) / 2;
    const RECT drawn{box.left, textTop, box.left + extent.cx, textTop + extent.cy};
    for (HWND other : controls) {
      if (other == label) continue;
      const RECT otherBox = BoundsInParent(other);
      RECT overlap;
      EXPECT_FALSE(IntersectRect(&overlap, &drawn, &otherBox))
          << text << " runs into " << ToUtf8(Text(other)) << " (" << GetDlgCtrlID(other) << ") at "
          << dpi;
    }
  }
  EXPECT_GT(labels, 0);
}

// The client area is the laid-out one: the panel, laid out over all of it,
// covers it exactly, and every control lies inside it.
void ExpectClientIsTheLayout(HWND dialog, const char* step) {
  const SIZE client = ClientSize(dialog);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT box = BoundsInParent(child);
    if (StripedPanel::FromHandle(child)) {
      EXPECT_EQ(box.right, client.cx) << step;
      EXPECT_EQ(box.bottom, client.cy) << step;
    }
    EXPECT_LE(box.right, client.cx) << GetDlgCtrlID(child) << " " << step;
    EXPECT_LE(box.bottom, client.cy) << GetDlgCtrlID(child) << " " << step;
  }
}

class DialogScaling : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    MainFrm = &Clock();
    if (const char* wanted = std::getenv("VANTREL_DPI")) expectedDpi_ = std::atoi(wanted);
  }
  void TearDown() override {
    MainFrm = nullptr;
    ClockFixture::TearDown();
  }

  const ClientSizes& SizesFor(int dpi) const {
    for (const ClientSizes& sizes : kSizes) {
      if (sizes.dpi == dpi) return sizes;
    }
    ADD_FAILURE() << "no sizes known for " << dpi << " dpi";
    return kSizes[0];
  }

  int expectedDpi_ = 96;
};

void ExpectScaledLayout(HWND dialog, SIZE scaled, int dpi) {
  const SIZE client = ClientSize(dialog);
  EXPECT_GE(client.cx, scaled.cx);
  EXPECT_LE(client.cx, scaled.cx * 11 / 10);  // a few pixels more, not a stretch
  EXPECT_EQ(client.cy, scaled.cy);
  ExpectClientIsTheLayout(dialog, "at start");
  ExpectEveryTextShows(dialog, dpi);
}

TEST_F(DialogScaling, PreferencesScalesWithItsMonitorAndShowsEveryText) {
  const TPrefFrm dialog(&application_);
  const int dpi = WindowDpi(dialog.Handle());
  ASSERT_EQ(dpi, expectedDpi_);
  ExpectScaledLayout(dialog.Handle(), SizesFor(dpi).preferences, dpi);
}

// The version replaces a shorter text after the dialog was laid out.
TEST_F(DialogScaling, AboutScalesWithItsMonitorAndShowsEveryText) {
  const TAboutFrm dialog(&application_, "1.0.2.0");
  const int dpi = WindowDpi(dialog.Handle());
  ASSERT_EQ(dpi, expectedDpi_);
  ExpectScaledLayout(dialog.Handle(), SizesFor(dpi).about, dpi);
}

TEST_F(DialogScaling, TheClockFontFollowsTheDpi) {
  WriteSettings("[System]\r\nDispFontName=Arial\r\nDispFontSize=24\r\n");
  RestartClock();
  MainFrm = &Clock();
  EXPECT_EQ(Clock().timeText->Font().height, MulDiv(24, expectedDpi_, 72));
}

// Puts a handler in front of a window's own procedure for its lifetime; one
// at a time.
class WindowSubclass final {
 public:
  using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

  WindowSubclass(HWND window, Handler handler) : window_(window), handler_(std::move(handler)) {
    instance_ = this;
    original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowSubclass::Procedure)));
  }
  ~WindowSubclass() {
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    instance_ = nullptr;
  }
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;

  // The window's own handling of a message.
  LRESULT Original(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(original_, window_, message, wParam, lParam);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return instance_->handler_(window, message, wParam, lParam);
  }

  static inline WindowSubclass* instance_ = nullptr;
  HWND window_;
  Handler handler_;
  WNDPROC original_ = nullptr;
};

// Windows sends it when a window moves to a monitor with another DPI; Wine
// here has one DPI for all monitors, so the test sends it.
void SendDpiChange(HWND window, int dpi, RECT suggested) {
  SendMessageW(window, kDpiChangedMessage, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
}

SIZE ScaledSizeAnswer(HWND window, int dpi) {
  SIZE size{1, 1};
  EXPECT_TRUE(SendMessageW(window, kGetDpiScaledSizeMessage, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&size)));
  return size;
}

// To a monitor of twice the DPI and back, as Windows does it: first asking
// the size the clock will take, then suggesting a rectangle of that size.
TEST_F(DialogScaling, TheClockFollowsAChangeOfDpiThereAndBack) {
  WriteSettings("[System]\r\nLastPositX=100\r\nLastPositY=100\r\nDispFontSize=20\r\n");
  RestartClock();
  TMainFrm& clock = Clock();
  const RECT start{clock.Left(), clock.Top(), clock.Left() + clock.Width(),
                   clock.Top() + clock.Height()};
  const struct {
    int dpi;
    POINT place;
  } steps[] = {{2 * expectedDpi_, {300, 200}}, {expectedDpi_, {100, 100}}};
  for (const auto& step : steps) {
    const SIZE size = ScaledSizeAnswer(clock.Hwnd(), step.dpi);
    SendDpiChange(clock.Hwnd(), step.dpi,
                  {step.place.x, step.place.y, step.place.x + size.cx, step.place.y + size.cy});
    EXPECT_EQ(clock.timeText->Font().height, MulDiv(20, step.dpi, 72)) << step.dpi;
    EXPECT_EQ(clock.Left(), step.place.x) << step.dpi;
    EXPECT_EQ(clock.Top(), step.place.y) << step.dpi;
    EXPECT_EQ(clock.Width(), size.cx) << step.dpi;
    EXPECT_EQ(clock.Height(), size.cy) << step.dpi;
    EXPECT_EQ(clock.Width(), clock.timeText->Width() + 10) << step.dpi;
    EXPECT_EQ(clock.Height(), clock.timeText->Height() + 1) << step.dpi;
  }
  RECT back;
  GetWindowRect(clock.Hwnd(), &back);
  EXPECT_TRUE(EqualRect(&back, &start));
}

TEST_F(DialogScaling, ADraggedClockFollowsAChangeOfDpiWithTheGrabPointUnderThePointer) {
  WriteSettings("[System]\r\nLastPositX=100\r\nLastPositY=100\r\nDispFontSize=20\r\n");
  RestartClock();
  TMainFrm& clock = Clock();
  SendDpiChange(clock.Hwnd(), 2 * expectedDpi_, {300, 200, 310, 210});
  // The grabbed spot, twice as far from the corner, stays under the pointer.
  ASSERT_TRUE(SetCursorPos(500, 400));
  clock.timeText2MouseDown(MouseButton::Left, 40, 12);
  SendDpiChange(clock.Hwnd(), expectedDpi_, {0, 0, 10, 10});
  EXPECT_EQ(clock.timeText->Font().height, MulDiv(20, expectedDpi_, 72));
  EXPECT_EQ(clock.Left(), 500 - 20);
  EXPECT_EQ(clock.Top(), 400 - 6);
}

// Two monitors as Windows would see a window that straddles them: each time
// the window moves, the other monitor holds more of it, and its DPI is
// announced, from inside the move, with a rectangle on that monitor.
class BouncingMonitors final {
 public:
  BouncingMonitors(HWND window, int dpi, int otherDpi)
      : dpis_{dpi, otherDpi},
        subclass_(window, [this](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
          return Handle(handle, message, wParam, lParam);
        }) {}

  static constexpr int kMostAnnouncements = 20;
  int Announced() const { return announced_; }

 private:
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = subclass_.Original(message, wParam, lParam);
    if (message == WM_WINDOWPOSCHANGED && announced_ < kMostAnnouncements) {
      // The first monitor, then the second, and so on.
      const bool first = announced_++ % 2 == 0;
      const int left = first ? 1000 : 1280;
      SendDpiChange(window, dpis_[first ? 0 : 1], {left, 100, left + 50, 120});
    }
    return result;
  }

  int dpis_[2];
  int announced_ = 0;
  WindowSubclass subclass_;
};

TEST_F(DialogScaling, TheClockTakesOneChangeOfDpiAtATime) {
  WriteSettings("[System]\r\nLastPositX=100\r\nLastPositY=100\r\nDispFontSize=20\r\n");
  RestartClock();
  TMainFrm& clock = Clock();
  const int doubled = 2 * expectedDpi_;
  const BouncingMonitors monitors(clock.Hwnd(), expectedDpi_, doubled);
  SendDpiChange(clock.Hwnd(), doubled, {1280, 100, 1330, 120});
  // The move to the suggested place announced the first monitor again; that
  // change, arriving inside this one, moved nothing.
  EXPECT_EQ(monitors.Announced(), 1);
  EXPECT_EQ(clock.timeText->Font().height, MulDiv(20, doubled, 72));
  EXPECT_EQ(clock.Left(), 1280);
  EXPECT_EQ(clock.Top(), 100);
}

// Windows announces a change of DPI when the clock, placing itself at start,
// lands on a monitor of another DPI; the place it chose stands.
class DpiChangeOnFirstMove final {
 public:
  explicit DpiChangeOnFirstMove(int dpi) : dpi_(dpi) {
    instance_ = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, &DpiChangeOnFirstMove::Hook, nullptr,
                              GetCurrentThreadId());
  }
  ~DpiChangeOnFirstMove() {
    UnhookWindowsHookEx(hook_);
    instance_ = nullptr;
  }
  DpiChangeOnFirstMove(const DpiChangeOnFirstMove&) = delete;
  DpiChangeOnFirstMove& operator=(const DpiChangeOnFirstMove&) = delete;

  bool Announced() const { return announced_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    DpiChangeOnFirstMove& self = *instance_;
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message.message == WM_WINDOWPOSCHANGED && !self.announced_ &&
        ToUtf8(Text(message.hwnd)) == "MainFrm" &&
        !(reinterpret_cast<const WINDOWPOS*>(message.lParam)->flags & SWP_NOMOVE)) {
      self.announced_ = true;
      SendDpiChange(message.hwnd, self.dpi_, {0, 0, 40, 20});
    }
    return CallNextHookEx(self.hook_, code, wParam, lParam);
  }

  static inline DpiChangeOnFirstMove* instance_ = nullptr;
  int dpi_;
  HHOOK hook_ = nullptr;
  bool announced_ = false;
};

TEST_F(DialogScaling, TheClockStartsAtItsPlaceWhenItsMonitorHasAnotherDpi) {
  WriteSettings("[System]\r\nLastPositX=300\r\nLastPositY=200\r\nDispFontSize=20\r\n");
  {
    const DpiChangeOnFirstMove change(2 * expectedDpi_);
    RestartClock();
    ASSERT_TRUE(change.Announced());
  }
  TMainFrm& clock = Clock();
  EXPECT_EQ(clock.Left(), 300);
  EXPECT_EQ(clock.Top(), 200);
  EXPECT_EQ(clock.Width(), clock.timeText->Width() + 10);
  EXPECT_EQ(clock.Height(), clock.timeText->Height() + 1);
}

// Windows draws a window's frame for the DPI of its monitor, and from a
// change of DPI on draws it for the new one; Wine keeps the screen's. This
// gives a dialog Windows' frame: after each WM_DPICHANGED, its next move
// computes the frame for the DPI announced.
class FrameFollowsDpi final {
 public:
  using AdjustForDpi = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

  FrameFollowsDpi(HWND dialog, int dpi)
      : adjust_(reinterpret_cast<AdjustForDpi*>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")))),
        dpi_(dpi),
        subclass_(dialog, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
          return Handle(window, message, wParam, lParam);
        }) {}

  bool Available() const { return adjust_ != nullptr; }

 private:
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDpiChangedMessage) dpi_ = HIWORD(wParam);
    if (message != WM_NCCALCSIZE || !adjust_) return subclass_.Original(message, wParam, lParam);
    RECT frame{0, 0, 0, 0};
    adjust_(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
            static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), static_cast<UINT>(dpi_));
    RECT& area = *reinterpret_cast<RECT*>(lParam);  // the window rectangle first
    area.left -= frame.left;
    area.top -= frame.top;
    area.right -= frame.right;
    area.bottom -= frame.bottom;
    return 0;
  }

  AdjustForDpi* adjust_;
  int dpi_;
  WindowSubclass subclass_;
};

std::vector<RECT> ControlBounds(HWND dialog) {
  std::vector<RECT> bounds;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    bounds.push_back(BoundsInParent(child));
  }
  return bounds;
}

// To a monitor of twice the DPI and back, each time at the corner suggested:
// the client area is the layout for each DPI, nothing cut off, and back where
// it started the dialog is as it was.
void ExpectDialogFollowsDpiThereAndBack(const DialogForm& dialog, int dpi) {
  const HWND handle = dialog.Handle();
  const FrameFollowsDpi frame(handle, dpi);
  if (!frame.Available()) GTEST_SKIP() << "no frame for another DPI on this system";
  const SIZE before = ClientSize(handle);
  const std::vector<RECT> controls = ControlBounds(handle);
  const struct {
    int dpi;
    RECT suggested;
  } steps[] = {{2 * dpi, {40, 30, 50, 40}}, {dpi, {60, 50, 70, 60}}};
  for (const auto& step : steps) {
    const std::string name = "at " + std::to_string(step.dpi);
    SendDpiChange(handle, step.dpi, step.suggested);
    EXPECT_EQ(dialog.Left(), step.suggested.left) << name;
    EXPECT_EQ(dialog.Top(), step.suggested.top) << name;
    ExpectClientIsTheLayout(handle, name.c_str());
    ExpectEveryTextShows(handle, step.dpi);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(-font.lfHeight, MulDiv(9, step.dpi, 72)) << name;
  }
  const SIZE after = ClientSize(handle);
  EXPECT_EQ(after.cx, before.cx);
  EXPECT_EQ(after.cy, before.cy);
  const std::vector<RECT> controlsAfter = ControlBounds(handle);
  ASSERT_EQ(controlsAfter.size(), controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(EqualRect(&controlsAfter[i], &controls[i])) << "control " << i;
  }
}

TEST_F(DialogScaling, PreferencesFollowsAChangeOfDpiThereAndBack) {
  const TPrefFrm dialog(&application_);
  ExpectDialogFollowsDpiThereAndBack(dialog, expectedDpi_);
}

TEST_F(DialogScaling, AboutFollowsAChangeOfDpiThereAndBack) {
  const TAboutFrm dialog(&application_, "1.0.2.0");
  ExpectDialogFollowsDpiThereAndBack(dialog, expectedDpi_);
}

}  // namespace
}  // namespace vantrel
