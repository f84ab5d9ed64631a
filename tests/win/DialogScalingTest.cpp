// Preferences and About at the DPI that the test's Wine prefix sets
// (VANTREL_DPI names it): their client sizes, and every text inside its box
// and clear of the other controls.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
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
// 96-dpi layouts times DPI / 96, rounded.
constexpr ClientSizes kSizes[] = {
    {96, {287, 207}, {420, 101}},
    {144, {431, 311}, {630, 152}},
    {192, {574, 414}, {840, 202}},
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

// Every text fits its label's box, and no other control (the panel beneath
// aside) covers any of it.
void ExpectEveryTextShows(HWND dialog, int dpi) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!StripedPanel::FromHandle(child)) controls.push_back(child);
  }
  int labels = 0;
  for (HWND label : controls) {
    if (!IsTextLabel(label)) continue;
    ++labels;
    const RECT box = BoundsInParent(label);
    const SIZE extent = DrawnExtent(label, dpi);
    const std::string text = ToUtf8(Text(label));
    EXPECT_LE(extent.cx, box.right - box.left) << text << " at " << dpi;
    EXPECT_LE(extent.cy, box.bottom - box.top) << text << " at " << dpi;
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

TEST_F(DialogScaling, PreferencesScalesWithItsMonitorAndShowsEveryText) {
  const TPrefFrm dialog(&application_);
  const int dpi = WindowDpi(dialog.Handle());
  ASSERT_EQ(dpi, expectedDpi_);
  const SIZE client = ClientSize(dialog.Handle());
  EXPECT_EQ(client.cx, SizesFor(dpi).preferences.cx);
  EXPECT_EQ(client.cy, SizesFor(dpi).preferences.cy);
  // Every control lies inside the client area.
  for (HWND child = GetWindow(dialog.Handle(), GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT box = BoundsInParent(child);
    EXPECT_LE(box.right, client.cx) << GetDlgCtrlID(child);
    EXPECT_LE(box.bottom, client.cy) << GetDlgCtrlID(child);
  }
  ExpectEveryTextShows(dialog.Handle(), dpi);
}

TEST_F(DialogScaling, AboutScalesWithItsMonitorAndShowsEveryText) {
  const TAboutFrm dialog(&application_, "1.0.2.0");
  const int dpi = WindowDpi(dialog.Handle());
  ASSERT_EQ(dpi, expectedDpi_);
  const SIZE client = ClientSize(dialog.Handle());
  EXPECT_EQ(client.cx, SizesFor(dpi).about.cx);
  EXPECT_EQ(client.cy, SizesFor(dpi).about.cy);
  ExpectEveryTextShows(dialog.Handle(), dpi);
}

TEST_F(DialogScaling, TheClockFontFollowsTheDpi) {
  WriteSettings("[System]\r\nDispFontName=Arial\r\nDispFontSize=24\r\n");
  RestartClock();
  MainFrm = &Clock();
  EXPECT_EQ(Clock().timeText->Font().height, MulDiv(24, expectedDpi_, 72));
}

// Windows sends it when a window moves to a monitor with another DPI; Wine
// here has one DPI for all monitors, so the test sends it.
void SendDpiChange(HWND window, int dpi, RECT suggested) {
  SendMessageW(window, kDpiChangedMessage, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
}

TEST_F(DialogScaling, TheClockFollowsAChangeOfDpiWithTheGrabPointUnderThePointer) {
  WriteSettings("[System]\r\nLastPositX=100\r\nLastPositY=100\r\nDispFontSize=20\r\n");
  RestartClock();
  TMainFrm& clock = Clock();
  const int doubled = 2 * expectedDpi_;
  // Not dragged: the clock takes the place offered and the size of its new font.
  SendDpiChange(clock.Hwnd(), doubled, {300, 200, 310, 210});
  EXPECT_EQ(clock.timeText->Font().height, MulDiv(20, doubled, 72));
  EXPECT_EQ(clock.Left(), 300);
  EXPECT_EQ(clock.Top(), 200);
  EXPECT_EQ(clock.Width(), clock.timeText->Width() + 10);
  EXPECT_EQ(clock.Height(), clock.timeText->Height() + 1);
  // Dragged: the grabbed spot, twice as far from the corner, stays under the pointer.
  ASSERT_TRUE(SetCursorPos(500, 400));
  clock.timeText2MouseDown(MouseButton::Left, 40, 12);
  SendDpiChange(clock.Hwnd(), expectedDpi_, {0, 0, 10, 10});
  EXPECT_EQ(clock.timeText->Font().height, MulDiv(20, expectedDpi_, 72));
  EXPECT_EQ(clock.Left(), 500 - 20);
  EXPECT_EQ(clock.Top(), 400 - 6);
}

TEST_F(DialogScaling, PreferencesLaysItselfOutAgainWhenTheDpiChanges) {
  const TPrefFrm dialog(&application_);
  const int doubled = 2 * expectedDpi_;
  SendDpiChange(dialog.Handle(), doubled, {40, 30, 50, 40});
  const SIZE client = ClientSize(dialog.Handle());
  EXPECT_EQ(client.cx, ScaleForDpi(287, doubled));
  EXPECT_EQ(client.cy, ScaleForDpi(207, doubled));
  EXPECT_EQ(dialog.Left(), 40);
  EXPECT_EQ(dialog.Top(), 30);
  const RECT ok = BoundsInParent(dialog.HSNeoBtn1->Handle());
  EXPECT_EQ(ok.left, ScaleForDpi(208, doubled));
  EXPECT_EQ(ok.bottom, ScaleForDpi(200, doubled));
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog.Handle(), WM_GETFONT, 0, 0)), sizeof font,
             &font);
  EXPECT_EQ(-font.lfHeight, MulDiv(9, doubled, 72));
}

}  // namespace
}  // namespace vantrel
