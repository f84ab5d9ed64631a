// The About dialog as the user meets it: its stored layout, what it paints,
// its controls' reactions, and its modal run driven by a timer while
// ShowModal turns the application's message loop.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "About/TAboutFrm.h"
#include "texts/UiTexts.h"
#include "forms/ResourceIds.h"
#include "framework/Application.h"
#include "framework/DialogControls.h"
#include "framework/GdiObject.h"
#include "framework/HyperlinkLabel.h"
#include "framework/IconPicture.h"
#include "framework/MemoryDC.h"
#include "framework/MessageWindow.h"
#include "framework/SelectedObject.h"
#include "framework/ShadowLabel.h"
#include "framework/SkinnedButton.h"
#include "framework/StripedPanel.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDC.h"
#include "version/TProjectRcVersion.h"

namespace vantrel {
namespace {

constexpr DWORD kScriptDeadlineMs = 20000;

// Converts a control's window rectangle from screen coordinates to its parent's client
// coordinates, so results compare directly with the dialog's stored layout.
RECT BoundsInClient(HWND control) {
  RECT bounds;
  GetWindowRect(control, &bounds);
  // Passing the RECT as two POINTs maps its top-left and bottom-right corners in one call.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

// Mouse messages carry client coordinates packed as low word x and high word y. For example, (36,
// 12) is the middle of the 72 x 24 OK button.
LPARAM ClientPoint(int x, int y) { return MAKELPARAM(x, y); }

// Runs a dialog modally while a timer plays steps in order. A step runs on a
// tick and returns true when it is done, false to be tried again on the next
// tick; messages it posts are handled before the next tick. When the steps
// stall past the deadline, the test fails and the run is closed.
class ModalScript final {
 public:
  using Step = std::function<bool()>;

  // The steps are moved into the object because the timer callback reads them while ShowModal runs
  // the message loop. Run returns whatever ShowModal returns.
  ModalResult Run(DialogForm& dialog, std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    const DWORD start = GetTickCount();
    // The ticker is a hidden message window whose callback sees its WM_TIMER. It captures start,
    // dialog and this by reference, so it must not outlive this call.
    MessageWindow ticker([&](UINT message, WPARAM, LPARAM, LRESULT&) {
      // While a step is running, a nested modal loop (as in the two-dialog test) still dispatches
      // this timer. The guard makes those ticks do nothing, so a step is never entered twice.
      if (message != WM_TIMER || busy_) return false;
      busy_ = true;  // a step may run a nested modal loop that ticks again
      // A step that returns false stays current and is retried on the next tick, roughly 10 ms
      // later.
      if (next_ < steps_.size() && steps_[next_]()) ++next_;
      // The subtraction is unsigned, so it stays correct when GetTickCount wraps. The deadline is
      // checked only while steps remain, so a finished script never fails late.
      if (next_ < steps_.size() && GetTickCount() - start > kScriptDeadlineMs) {
        ADD_FAILURE() << "the script stalled at step " << next_;
        // Jumping to the end stops further steps and makes the check after the run pass. The stall
        // is then reported once, and Close ends ShowModal.
        next_ = steps_.size();
        dialog.Close();
      }
      busy_ = false;
      return true;
    });
    // The timer is set before ShowModal, so its first tick arrives inside the modal loop once the
    // dialog is shown.
    SetTimer(ticker.Handle(), 1, 10, nullptr);
    const ModalResult result = dialog.ShowModal();
    // The timer is killed before the ticker window is destroyed at the end of the scope.
    KillTimer(ticker.Handle(), 1);
    // This catches a dialog that closed, by any means, before its last step ran.
    EXPECT_EQ(next_, steps_.size()) << "the run ended before the script did";
    return result;
  }

 private:
  // These are the script's steps, in order.
  std::vector<Step> steps_;
  // This indexes the step now being tried.
  std::size_t next_ = 0;
  // This is true while a step runs.
  bool busy_ = false;
};

// The program icon is the first icon group, so the shell shows it for the
// executable, with a 32 x 32 and a 16 x 16 image of 16 colours each, and
// 32-bit images at the sizes that scaled displays ask for.
BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  *reinterpret_cast<const wchar_t**>(found) = name;
  // Returning FALSE stops the enumeration after the first name. EnumResourceNamesW then reports
  // failure, and the test ignores that.
  return FALSE;
}

TEST(ProgramIcon, IsTheFirstIconGroupWithBothSizes) {
  const wchar_t* first = nullptr;
  // A null module means the test executable itself.
  EnumResourceNamesW(nullptr, RT_GROUP_ICON, &KeepFirstName, reinterpret_cast<LONG_PTR>(&first));
  // An integer ID rather than a string name is required before the pointer is compared as a
  // number.
  ASSERT_TRUE(IS_INTRESOURCE(first));
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(first), static_cast<ULONG_PTR>(IDI_MAINICON));

  const HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(IDI_MAINICON), RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  // This is the group-icon directory: a 6-byte header (reserved, type, 16-bit count) followed by
  // 14-byte entries.
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
  // The image count is the little-endian 16-bit field at offset 4.
  const int count = directory[4] | directory[5] << 8;
  std::vector<std::vector<int>> images;  // width, height, colours, bits per pixel
  for (int i = 0; i < count; ++i) {
    // Entry i starts after the header. For example, the third image (i = 2) starts at 6 + 28 = 34.
    const BYTE* entry = directory + 6 + 14 * i;
    // The entry fields read are width, height, colour count, and the 16-bit bit count at offsets 6
    // and 7. A colour count of 0 goes with the 32-bit images.
    images.push_back({entry[0], entry[1], entry[2], entry[6] | entry[7] << 8});
  }
  EXPECT_EQ(images, (std::vector<std::vector<int>>{{32, 32, 16, 4},
                                                   {16, 16, 16, 4},
                                                   {20, 20, 0, 32},
                                                   {24, 24, 0, 32},
                                                   {28, 28, 0, 32},
                                                   {32, 32, 0, 32},
                                                   {36, 36, 0, 32},
                                                   {40, 40, 0, 32},
                                                   {48, 48, 0, 32},
                                                   {56, 56, 0, 32},
                                                   {64, 64, 0, 32}}));
}

// Each test gets a freshly initialised application and a new About dialog, built with the version
// string read from the program's own version resource.
class AboutDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application_.Initialize();
    application_.SetTitle("Vantrel");
    // The version string as the clock window reads it at start-up.
    TProjectRcVersion reader;
    // The reader writes at most the buffer's 256 bytes. The buffer stays zeroed if nothing is
    // read.
    reader.GetFileVersion(versionText_, sizeof versionText_);
    // The application is passed as owner, which the layout test checks through GW_OWNER.
    about_ = std::make_unique<TAboutFrm>(&application_, versionText_);
  }

  // A visible top-level window of the program, as the clock is.
  HWND ShowOtherWindow() {
    // This is a plain visible popup. Its enabled state shows whether the modal run disabled and
    // then re-enabled the program's other windows.
    other_ = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    return other_;
  }

  void TearDown() override {
    // The dialog is destroyed before the other window, undoing the setup in reverse order.
    about_.reset();
    if (other_) DestroyWindow(other_);
  }

  Application application_;
  // The buffer must outlive the dialog, which is given a pointer to it.
  char versionText_[256] = {};
  std::unique_ptr<TAboutFrm> about_;
  HWND other_ = nullptr;
};

TEST_F(AboutDialogTest, IsBuiltFromItsStoredLayout) {
  const HWND dialog = about_->Handle();
  // The caption is compared as UTF-8 text.
  EXPECT_EQ(about_->Caption(), "Vantrelのバージョン情報");
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 420);
  EXPECT_EQ(client.bottom, 101);
  const LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), application_.Handle());
  // A non-zero WM_GETICON answer means a small icon is attached for the caption bar.
  EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);

  LOGFONTW font{};
  // WM_GETFONT gives the HFONT; GetObjectW fills its LOGFONTW.
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック");
  // A negative lfHeight gives the character height without internal leading, here 12 pixels.
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
  // Every control draws with it.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    EXPECT_EQ(SendMessageW(child, WM_GETFONT, 0, 0), SendMessageW(dialog, WM_GETFONT, 0, 0));
  }

  struct Row {
    HWND control;
    RECT bounds;
    const char* text;
  };
  // Each row holds the control, its expected client-coordinate rectangle {left, top, right,
  // bottom}, and its window text.
  const Row rows[] = {
      {about_->AdvPanel1->Handle(), {0, 0, 420, 101}, ""},
      {about_->Image1->Handle(), {8, 8, 40, 40}, "#1"},
      {about_->LMDSimpleLabel1->Handle(), {48, 8, 193, 23}, "Vantrel Version"},
      {about_->strVers->Handle(), {197, 9, 247, 24}, VANTREL_FILE_VERSION_TEXT},
      {about_->LMDSimpleLabel3->Handle(), {64, 24, 417, 39}, VANTREL_COPYRIGHT},
      {about_->HTMLabel1->Handle(), {150, 44, 287, 61}, VANTREL_WEB_ADDRESS},
      {about_->HSNeoBtn1->Handle(), {192, 64, 264, 88}, "OK"},
  };
  for (const Row& row : rows) {
    // The trace labels any failure with the row's text, so a wrong rectangle names its control.
    SCOPED_TRACE(row.text);
    const RECT bounds = BoundsInClient(row.control);
    EXPECT_EQ(bounds.left, row.bounds.left);
    EXPECT_EQ(bounds.top, row.bounds.top);
    EXPECT_EQ(bounds.right, row.bounds.right);
    EXPECT_EQ(bounds.bottom, row.bounds.bottom);
    EXPECT_EQ(WindowTextOf(row.control), row.text);
  }
  // The panel lies beneath every other control.
  EXPECT_EQ(GetWindow(about_->AdvPanel1->Handle(), GW_HWNDNEXT), nullptr);
  // The link opens the same address it shows.
  EXPECT_EQ(about_->HTMLabel1->Target(), VANTREL_WEB_ADDRESS);
  ASSERT_NE(about_->Image1->Icon(), nullptr);
}

// This builds a second dialog with an empty version string and checks that the version label stays
// blank.
TEST_F(AboutDialogTest, ShowsAnEmptyVersionWhenNoneWasRead) {
  TAboutFrm about(&application_, "");
  EXPECT_EQ(WindowTextOf(about.strVers->Handle()), "");
}

// The pixels of the dialog's client area while it is shown.
class ClientPixels final {
 public:
  // The pixels are copied from the window's screen DC. The dialog must therefore be shown and
  // uncovered, which is why this class is only used inside a modal run or on a visible window.
  explicit ClientPixels(HWND dialog) {
    // This forces the dialog and all its children to paint now, so the copy sees finished drawing
    // rather than stale pixels.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(dialog, &client);
    width_ = client.right;
    // The buffer holds one 32-bit value per client pixel, width times height.
    pixels_.resize(static_cast<std::size_t>(client.right * client.bottom));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const WindowDC window(dialog);
    const MemoryDC memory(window.Get());
    void* bits = nullptr;
    const GdiObject<HBITMAP> bitmap(
        CreateDIBSection(window.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const SelectedObject selected(memory.Get(), bitmap.Get());
    // This copies the on-screen client area into the DIB section selected into the memory DC.
    BitBlt(memory.Get(), 0, 0, client.right, client.bottom, window.Get(), 0, 0, SRCCOPY);
    // The flush makes sure GDI has finished the copy before the bits are read through the raw
    // pointer.
    GdiFlush();
    // The copy takes four bytes per pixel, matching the 32-bit DIB.
    std::memcpy(pixels_.data(), bits, pixels_.size() * 4);
  }

  // 0xRRGGBB at (x, y).
  unsigned At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF;
  }
  // The area is half-open: right and bottom are excluded, as with client rectangles. The test
  // counts exact colour matches only.
  int CountIn(const RECT& area, unsigned colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour;
    }
    return count;
  }

 private:
  int width_ = 0;
  std::vector<unsigned> pixels_;
};

// This repeats one level in all three channels. For example, 0xC3 becomes 0xC3C3C3.
unsigned Grey(unsigned level) { return level << 16 | level << 8 | level; }

// The drawing is checked from inside a modal run because ClientPixels reads what is on screen.
TEST_F(AboutDialogTest, PaintsStripesIconShadowedLabelsLinkAndButton) {
  ModalScript script;
  script.Run(*about_, {[&] {
    const ClientPixels pixels(about_->Handle());
    // Stripes where nothing covers the panel, the same in every tile.
    for (int y : {0, 1, 2, 3, 20, 21, 22, 23, 96, 97, 98, 99}) {
      SCOPED_TRACE(y);
      // The stripes repeat every four rows. For example, row 21 must have the grey at index 21 % 4
      // = 1, at both x = 400 and x = 5.
      EXPECT_EQ(pixels.At(400, y), Grey(StripedPanel::kStripeGreys[y % 4]));
      EXPECT_EQ(pixels.At(5, y), Grey(StripedPanel::kStripeGreys[y % 4]));
    }
    // The icon: transparent corner, navy rim, white dial.
    EXPECT_EQ(pixels.At(8, 8), Grey(StripedPanel::kStripeGreys[0]));
    // This is 15 pixels into the top row of the icon, which sits at (8, 8).
    EXPECT_EQ(pixels.At(8 + 15, 8), 0x000080u);
    EXPECT_EQ(pixels.At(8 + 10, 8 + 20), 0xFFFFFFu);
    // Each label: its text in black over its grey shadow.
    for (const ShadowLabel* label :
         {about_->LMDSimpleLabel1, about_->strVers, about_->LMDSimpleLabel3}) {
      const RECT bounds = BoundsInClient(label->Handle());
      // Counting pixels, rather than checking positions, checks text and shadow without depending
      // on glyph shapes.
      EXPECT_GT(pixels.CountIn(bounds, 0x000000), 10);
      EXPECT_GT(pixels.CountIn(bounds, 0xC3C3C3), 10);
    }
    // This checks that the link text is drawn in pure blue.
    EXPECT_GT(pixels.CountIn(BoundsInClient(about_->HTMLabel1->Handle()), 0x0000FF), 40);
    // The button: the stripes show through its rounded corner; the
    // bar left of the caption is cyan.
    EXPECT_EQ(pixels.At(192, 64), Grey(StripedPanel::kStripeGreys[0]));
    const unsigned bar = pixels.At(192 + 10, 64 + 12);
    // The top byte was already masked off by At, so shifting by 16 leaves red alone.
    const unsigned red = bar >> 16, green = bar >> 8 & 0xFF, blue = bar & 0xFF;
    // The bar counts as cyan when green and blue each exceed red by more than 60.
    EXPECT_LT(red + 60, green);
    EXPECT_LT(red + 60, blue);
    // Closing ends ShowModal, so the script finishes after this single step.
    about_->Close();
    return true;
  }});
}

// The first step checks centring and sends Enter and Escape. The second checks that the dialog is
// still open and clicks OK. The messages posted in each step are handled by the modal loop before
// the next tick.
TEST_F(AboutDialogTest, EnterAndEscapeLeaveItOpenAndOkClosesIt) {
  const HWND other = ShowOtherWindow();
  const HWND dialog = about_->Handle();
  ModalScript script;
  const ModalResult result = script.Run(
      *about_,
      {[&] {
         EXPECT_TRUE(IsWindowVisible(dialog));
         EXPECT_FALSE(IsWindowEnabled(other));  // the standard modal behaviour
         RECT bounds;
         GetWindowRect(dialog, &bounds);
         // The dialog is centred on the screen. For example, on a 1024-pixel-wide screen a
         // 430-pixel-wide window must have left = 297.
         EXPECT_EQ(bounds.left, (GetSystemMetrics(SM_CXSCREEN) - (bounds.right - bounds.left)) / 2);
         EXPECT_EQ(bounds.top, (GetSystemMetrics(SM_CYSCREEN) - (bounds.bottom - bounds.top)) / 2);
         for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
           // An lParam of 1 is a repeat count of one.
           PostMessageW(dialog, WM_KEYDOWN, key, 1);
           // 0xC0000001 sets the previous-state and transition bits that mark a key release, with
           // a repeat count of one.
           PostMessageW(dialog, WM_KEYUP, key, 0xC0000001);
         }
         return true;
       },
       [&] {
         EXPECT_TRUE(IsWindowVisible(dialog));
         // ModalResult::None means neither key ended the run.
         EXPECT_EQ(about_->GetModalResult(), ModalResult::None);
         const HWND ok = about_->HSNeoBtn1->Handle();
         // (36, 12) is the centre of the 72 x 24 OK button.
         PostMessageW(ok, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(36, 12));
         PostMessageW(ok, WM_LBUTTONUP, 0, ClientPoint(36, 12));
         return true;
       }});
  // Pressing OK ends the run with ModalResult::Cancel, and the test requires exactly that.
  EXPECT_EQ(result, ModalResult::Cancel);
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_TRUE(IsWindowEnabled(other));
}

// Where the close box of a window is, in screen pixels.
POINT CloseBoxPoint(HWND window) {
  // The window rectangle is in screen coordinates, which is what WM_NCHITTEST expects.
  RECT bounds;
  GetWindowRect(window, &bounds);
  // The scan covers rows from the top downward, each from the right edge leftward, over at most 40
  // rows and 79 columns.
  for (int y = bounds.top; y < bounds.top + 40; ++y) {
    for (int x = bounds.right - 1; x > bounds.right - 80; --x) {
      // The first HTCLOSE hit is near the close box's top-right corner. Moving two pixels left and
      // two down lands the click inside it.
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x - 2, y + 2};
    }
  }
  // This returns {-1, -1} when no close box was found, and the caller asserts on it.
  return {-1, -1};
}

// The click is real input through SendInput, so it reaches the window through the message queue,
// as a user's click would.
void ClickAt(POINT point, DWORD down, DWORD up) {
  SetCursorPos(point.x, point.y);
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = down;
  inputs[1].mi.dwFlags = up;
  // Neither event carries MOUSEEVENTF_MOVE, so the button press and release happen at the position
  // set by SetCursorPos.
  SendInput(2, inputs, sizeof inputs[0]);
}

// Both ways close the same dialog one after the other, so the second run shows it again after the
// first hid it.
TEST_F(AboutDialogTest, TheCloseBoxAndAltF4CloseIt) {
  const HWND dialog = about_->Handle();
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"Alt+F4",
       [&] {
         // The lParam sets a repeat count of one plus the context-code bit meaning Alt is held.
         // Default handling turns Alt+F4 into a close command.
         PostMessageW(dialog, WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(1 | KF_ALTDOWN << 16));
       }},
      {"close box",
       [&] {
         const POINT box = CloseBoxPoint(dialog);
         // If this assertion fails, the lambda returns without clicking, and the run then ends
         // only at the script deadline.
         ASSERT_GE(box.x, 0) << "no close box";
         ClickAt(box, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ModalScript script;
    // The close is triggered from inside the run, so the dialog is shown and the modal loop
    // handles the message.
    const ModalResult result = script.Run(*about_, {[&] {
      way.close();
      return true;
    }});
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(result, ModalResult::Cancel);
  }
}

TEST_F(AboutDialogTest, TerminationEndsTheRunAsCancelled) {
  const HWND other = ShowOtherWindow();
  ModalScript script;
  const ModalResult result = script.Run(*about_, {[&] {
    // Terminating from inside the modal run must end ShowModal with Cancel and restore the other
    // window.
    application_.Terminate();
    return true;
  }});
  EXPECT_EQ(result, ModalResult::Cancel);
  EXPECT_TRUE(application_.Terminated());
  EXPECT_FALSE(IsWindowVisible(about_->Handle()));
  EXPECT_TRUE(IsWindowEnabled(other));
  // Left for a loop that is not ours, such as a message box's.
  MSG quit;
  // Removing the WM_QUIT left in the queue keeps it from ending a later message loop in the same
  // test program.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The inner run happens inside the outer run's first step. The outer script's busy flag holds back
// its own ticks until the inner run returns. Each script has its own timer window, so both can use
// timer ID 1.
TEST_F(AboutDialogTest, ASecondDialogRunsOnTopOfTheFirst) {
  TAboutFrm second(&application_, versionText_);
  ModalScript outer;
  ModalScript inner;
  const ModalResult result =
      outer.Run(*about_, {[&] {
                            const ModalResult innerResult =
                                inner.Run(second, {[&] {
                                            // While the second dialog runs, the first one is
                                            // disabled, just like other windows during a modal
                                            // run.
                                            EXPECT_FALSE(IsWindowEnabled(about_->Handle()));
                                            // The handler is called directly rather than through a
                                            // mouse click.
                                            second.HSNeoBtn1Click();
                                            return true;
                                          }});
                            EXPECT_EQ(innerResult, ModalResult::Cancel);
                            return true;
                          },
                          [&] {
                            // The first is enabled again and still running.
                            EXPECT_TRUE(IsWindowEnabled(about_->Handle()));
                            EXPECT_TRUE(IsWindowVisible(about_->Handle()));
                            // The first dialog still ends through its own handler once the second
                            // is gone.
                            about_->HSNeoBtn1Click();
                            return true;
                          }});
  EXPECT_EQ(result, ModalResult::Cancel);
}

// The OK button: pressed image only while held over it, a click only when
// released over it, no hover image, no keyboard focus.
TEST_F(AboutDialogTest, TheButtonShowsThePressAndClicksOnReleaseOverIt) {
  using Look = SkinnedButton::Look;
  // The button is 72 x 24 pixels, so (70, 23) is just inside its bottom-right corner, while (100,
  // 10) and (30, -3) lie outside it.
  SkinnedButton* button = about_->HSNeoBtn1;
  const HWND handle = button->Handle();
  int clicks = 0;
  // Replacing onClick counts clicks in place of the dialog's own handler.
  button->onClick = [&] { ++clicks; };
  struct Input {
    UINT message;
    int x;
    int y;
    Look look;
  };
  struct Sequence {
    const char* name;
    std::vector<Input> inputs;
    int clicks;
  };
  // Each input lists the look expected right after it is handled. The sequences run in order on
  // the same button, and each one ends with the button released.
  const Sequence sequences[] = {
      {"hover shows nothing", {{WM_MOUSEMOVE, 30, 10, Look::Normal}}, 0},
      {"click", {{WM_LBUTTONDOWN, 30, 10, Look::Pressed}, {WM_LBUTTONUP, 30, 10, Look::Normal}}, 1},
      {"leave and come back",
       {{WM_LBUTTONDOWN, 30, 10, Look::Pressed},
        {WM_MOUSEMOVE, 100, 10, Look::Normal},
        {WM_MOUSEMOVE, 70, 23, Look::Pressed},
        {WM_LBUTTONUP, 70, 23, Look::Normal}},
       1},
      {"released outside",
       {{WM_LBUTTONDOWN, 30, 10, Look::Pressed},
        {WM_MOUSEMOVE, 30, -3, Look::Normal},
        {WM_LBUTTONUP, 30, -3, Look::Normal}},
       0},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    // The count is reset so that each sequence is judged on its own clicks.
    clicks = 0;
    for (const Input& input : sequence.inputs) {
      // Every message except the release carries MK_LBUTTON, including the move in the hover
      // sequence. SendMessageW returns only after the button has handled it, so the look can be
      // checked at once.
      SendMessageW(handle, input.message, input.message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                   ClientPoint(input.x, input.y));
      EXPECT_EQ(button->CurrentLook(), input.look);
    }
    EXPECT_EQ(clicks, sequence.clicks);
  }
  // Without WS_TABSTOP, the button cannot be reached with Tab.
  EXPECT_FALSE(GetWindowLongPtrW(handle, GWL_STYLE) & WS_TABSTOP);
  // Disabling the window must switch the button to its disabled look.
  EnableWindow(handle, FALSE);
  EXPECT_EQ(button->CurrentLook(), Look::Disabled);
}

TEST_F(AboutDialogTest, APressOnTheLinkOpensItsTarget) {
  HyperlinkLabel* link = about_->HTMLabel1;
  std::vector<std::string> opened;
  link->onAnchorClick = [&](const std::string& target) {
    opened.push_back(target);
    return false;  // the test opens nothing
  };
  // The address is shown whole, and only a press on it opens it.
  const RECT text = link->LinkBounds();
  // This guards the x positions used below: the link text must have real width.
  ASSERT_GT(text.right, 20);
  // The link text must end more than two pixels before the label's edge, so the second press lands
  // on the label but off the text.
  ASSERT_LT(text.right + 2, link->Width());
  // One press lands two pixels into the text and one two pixels past its end. Only the first
  // should reach the handler.
  for (int x : {text.left + 2, text.right + 2}) {
    SendMessageW(link->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, 5));
    SendMessageW(link->Handle(), WM_LBUTTONUP, 0, ClientPoint(x, 5));
  }
  // Exactly one target is recorded, and it is the address.
  EXPECT_EQ(opened, std::vector<std::string>{VANTREL_WEB_ADDRESS});

  // The hand shows over the link text.
  ShowWindow(about_->Handle(), SW_SHOWNA);
  // The cursor is moved to the link text on screen before WM_SETCURSOR is sent, so the label sees
  // the pointer over its text.
  POINT onText{text.left + 2, 5};
  ClientToScreen(link->Handle(), &onText);
  SetCursorPos(onText.x, onText.y);
  // Returning TRUE tells the caller that the label set the cursor itself.
  EXPECT_TRUE(SendMessageW(link->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(link->Handle()),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
}

// Settings of the dialog controls that the About dialog leaves off and the
// Preferences dialog uses: the panel's bevel, the hover image, a label's click.
class DialogControlsTest : public ::testing::Test {
 protected:
  // Each test gets a visible 300 x 200 popup that parents the controls it creates.
  void SetUp() override {
    application_.Initialize();
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  void TearDown() override { DestroyWindow(parent_); }

  // This turns a rectangle into position and size. Every control gets the text "Caption".
  HWND Create(const wchar_t* className, DWORD style, const RECT& bounds) {
    return CreateWindowExW(0, className, L"Caption", WS_CHILD | WS_VISIBLE | style, bounds.left,
                           bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                           parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
  }

  Application application_;
  HWND parent_ = nullptr;
};

// This turns a system colour into the 0xRRGGBB form that ClientPixels::At returns.
unsigned SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  // A COLORREF is stored as 0x00BBGGRR, so its bytes are reordered. For example, 0x00804020
  // becomes 0x204080.
  return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// On a 60 x 40 panel, the corners show the bevel's highlight and shadow only when the bevel style
// is set. Otherwise they show stripe rows 0 and 39 % 4 = 3, and (5, 5) shows row 5 % 4 = 1 either
// way.
TEST_F(DialogControlsTest, ThePanelBevelIsRaisedAndOptional) {
  for (bool bevel : {false, true}) {
    SCOPED_TRACE(bevel);
    const HWND panel =
        Create(StripedPanel::Register(), bevel ? STRIPED_PANEL_BEVEL : 0, {0, 0, 60, 40});
    const ClientPixels pixels(panel);
    EXPECT_EQ(pixels.At(0, 0),
              bevel ? SystemColour(COLOR_BTNHIGHLIGHT) : Grey(StripedPanel::kStripeGreys[0]));
    EXPECT_EQ(pixels.At(59, 39),
              bevel ? SystemColour(COLOR_BTNSHADOW) : Grey(StripedPanel::kStripeGreys[3]));
    EXPECT_EQ(pixels.At(5, 5), Grey(StripedPanel::kStripeGreys[1]));
    DestroyWindow(panel);
  }
}

// Handles messages until `done` holds or five seconds have passed.
bool PumpUntil(const std::function<bool()>& done) {
  // The deadline of five seconds is measured with unsigned arithmetic, so it holds across a
  // GetTickCount wrap.
  const DWORD start = GetTickCount();
  while (!done()) {
    // This returns false when the condition did not hold in time, and the caller asserts on it.
    if (GetTickCount() - start > 5000) return false;
    // The wait is up to 50 ms for any input, so the loop sleeps instead of spinning between
    // checks.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return true;
}

TEST_F(DialogControlsTest, TheHoverImageFollowsThePointerWhenAskedFor) {
  using Look = SkinnedButton::Look;
  // The button gets both the red and the hover style, at 72 x 24 pixels.
  const HWND handle = Create(SkinnedButton::Register(), SKINNED_BUTTON_RED | SKINNED_BUTTON_HOVER,
                             {10, 10, 82, 34});
  SkinnedButton* button = SkinnedButton::FromHandle(handle);
  ASSERT_NE(button, nullptr);
  POINT over{30, 12};
  ClientToScreen(handle, &over);
  // The real cursor is put over the button too, not only the message coordinates.
  SetCursorPos(over.x, over.y);
  SendMessageW(handle, WM_MOUSEMOVE, 0, ClientPoint(30, 12));
  EXPECT_EQ(button->CurrentLook(), Look::Hover);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(30, 12));
  EXPECT_EQ(button->CurrentLook(), Look::Pressed);
  SendMessageW(handle, WM_LBUTTONUP, 0, ClientPoint(30, 12));
  EXPECT_EQ(button->CurrentLook(), Look::Hover);
  // The pointer moves off the button without a message being sent. The normal look must then come
  // from messages that the pump dispatches.
  SetCursorPos(0, 0);
  EXPECT_TRUE(PumpUntil([&] { return button->CurrentLook() == Look::Normal; }));
}

// A label without an onClick handler must not capture the mouse. With a handler, it captures on
// press and counts only a release over itself.
TEST_F(DialogControlsTest, ALabelTracksClicksOnlyWithAHandler) {
  const HWND handle = Create(ShadowLabel::Register(), 0, {10, 40, 70, 55});
  ShadowLabel* label = ShadowLabel::FromHandle(handle);
  ASSERT_NE(label, nullptr);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(5, 5));
  // No handler is set yet, so the press must leave the capture free.
  EXPECT_EQ(GetCapture(), nullptr);
  SendMessageW(handle, WM_LBUTTONUP, 0, ClientPoint(5, 5));

  int clicks = 0;
  label->onClick = [&] { ++clicks; };
  // The label is 60 pixels wide, so a release at x = 200 is off it and must not count.
  for (int releaseX : {5, 200}) {  // over the label, then off it
    SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(5, 5));
    EXPECT_EQ(GetCapture(), handle);
    SendMessageW(handle, WM_LBUTTONUP, 0, ClientPoint(releaseX, 5));
  }
  EXPECT_EQ(clicks, 1);
  // The capture must be released after the last release, even when it ended off the label.
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace vantrel
