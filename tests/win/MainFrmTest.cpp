/*
 * Tests the clock's main form through ClockFixture, which the tests use for a settable time in
 * clock_.now, a settings file they write and read back as raw text, and RestartClock to start
 * again from that file. Handlers are called directly or reached with SendMessageW on the clock's
 * window, and positions are checked against the work area from SPI_GETWORKAREA. The tests cover
 * reading and saving settings, placing the window, its width on ticks and font changes, and text
 * formats and styles. They also cover font faces, dragging, system time and power messages,
 * activation, and the context menu. Two tests need the system ANSI code page to be 932.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "ClockFixture.h"
#include "config/EConvertError.h"
#include "config/EIniFileException.h"
#include "LayeredForm/TLayeredForm.h"
#include "framework/Label.h"
#include "framework/Win32Color.h"
#include "framework/OwnedWindow.h"
#include "framework/SecondTimer.h"
#include "framework/UnicodeText.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

using MainFrmTest = ClockFixture;

// Style code 2 gives underline without bold. The window is as wide as the label plus 10 and as
// tall as the label plus 1, and starting creates no settings file.
TEST_F(MainFrmTest, StartsWithDefaultsWithoutASettingsFile) {
  TMainFrm& clock = Clock();
  EXPECT_EQ(clock.Left(), 0);
  EXPECT_EQ(clock.Top(), 0);
  EXPECT_EQ(clock.dispFormat, 0);
  EXPECT_EQ(clock.dispFontName, "Terminal");
  EXPECT_EQ(clock.dispFontSize, 14);
  EXPECT_EQ(clock.dispFontColor, "clWhite");
  EXPECT_EQ(clock.dispFontStyle, 2);
  EXPECT_EQ(clock.timeText->Caption(), "9:05:03");
  const LabelFont& font = clock.timeText->Font();
  EXPECT_EQ(font.face, "Terminal");
  EXPECT_EQ(font.color, 0xFFFFFF);
  EXPECT_TRUE(font.underline);
  EXPECT_FALSE(font.bold);
  EXPECT_EQ(clock.Width(), clock.timeText->Width() + 10);
  EXPECT_EQ(clock.Height(), clock.timeText->Height() + 1);
  EXPECT_TRUE(clock.Clock_Timer->Enabled());
  EXPECT_FALSE(SettingsExist());
}

TEST_F(MainFrmTest, ReadsEverySettingAndBringsAPlaceOnNoMonitorOntoOne) {
  // Section and key names match in any case. DispFontSize=0x10 reads as 16, and $0000FF reads as
  // the COLORREF 0x0000FF. Style 4 gives neither bold nor underline.
  WriteSettings(
      "[system]\r\nlastpositx=-300\r\nLastPositY=5000\r\nDispFormat=2\r\n"
      "DispFontName=Arial\r\nDispFontSize=0x10\r\nDispFontColor=$0000FF\r\nDispFontStyle=4\r\n");
  clock_.now = {2026, 12, 11, 21, 5, 3};
  TMainFrm& clock = Clock();
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // The place (-300, 5000) is on no monitor, so the window is moved to the work area's left edge
  // and onto its bottom edge.
  EXPECT_EQ(clock.Left(), work.left);
  EXPECT_EQ(clock.Top(), work.bottom - clock.Height());
  // Saves keep the place read until the clock is dragged.
  EXPECT_EQ(clock.PlaceToSave(), (ScreenPosition{-300, 5000}));
  EXPECT_EQ(clock.dispFontSize, 16);
  // Format 2 shows 21:05:03 as 9:05:03 PM.
  EXPECT_EQ(clock.timeText->Caption(), "9:05:03 PM");
  EXPECT_EQ(clock.timeText->Font().face, "Arial");
  EXPECT_EQ(clock.timeText->Font().color, 0x0000FF);
  EXPECT_FALSE(clock.timeText->Font().underline);
  EXPECT_FALSE(clock.timeText->Font().bold);
}

// A window only partly off screen is not moved, and its read place is what will be saved.
TEST_F(MainFrmTest, AClockPartlyOnTheScreenStaysWhereItIs) {
  WriteSettings("[System]\r\nLastPositX=-20\r\nLastPositY=-5\r\n");
  TMainFrm& clock = Clock();
  EXPECT_EQ(clock.Left(), -20);
  EXPECT_EQ(clock.Top(), -5);
  EXPECT_EQ(clock.PlaceToSave(), (ScreenPosition{-20, -5}));
}

TEST_F(MainFrmTest, ADisplayChangeBringsTheClockBackAndADragSavesItsNewPlace) {
  WriteSettings("[System]\r\nLastPositX=100\r\nLastPositY=100\r\n");
  TMainFrm& clock = Clock();
  // Where a monitor was that is gone now.
  clock.SetBounds(4000, 300, clock.Width(), clock.Height());
  // The display change moves only x, to the work area's right edge, and keeps y at 300. The place
  // to save stays where SetBounds put it until a drag's release replaces it and writes the file.
  SendMessageW(clock.Hwnd(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 800));
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(clock.Left(), work.right - clock.Width());
  EXPECT_EQ(clock.Top(), 300);
  EXPECT_EQ(clock.PlaceToSave(), (ScreenPosition{4000, 300}));
  clock.timeText2MouseDown(MouseButton::Left, 5, 5);
  clock.timeText2MouseUp(MouseButton::Left, 15, 5);
  EXPECT_EQ(clock.PlaceToSave(), (ScreenPosition{clock.Left(), clock.Top()}));
  EXPECT_NE(ReadSettings().find("LastPositX=" + std::to_string(clock.Left()) + "\r\n"),
            std::string::npos);
}

TEST_F(MainFrmTest, DigitsInTheKeyColourStayVisible) {
  // The key pixel's own colour, and clNone itself, as the display colour.
  for (const char* color : {"197121", "clNone"}) {
    WriteSettings(std::string("[System]\r\nDispFontColor=") + color + "\r\n");
    // Each colour needs a restart, so the clock reads it from the file.
    RestartClock();
    TMainFrm& clock = Clock();
    const COLORREF digits = ColorRefFor(clock.timeText->Font().color);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(clock.Hwnd(), &key, &alpha, &flags)) << color;
    EXPECT_TRUE(flags & LWA_COLORKEY) << color;
    // The digits' colour differs from the window's key colour, so the digits are not keyed out.
    EXPECT_NE(key, digits) << color;
    // The background is filled with the key, so only the digits show.
    EXPECT_EQ(ColorRefFor(clock.LayeredForm1->ColorKey()), key) << color;
  }
}

TEST_F(MainFrmTest, ResetsTheWidthOnlyAtMidnight) {
  clock_.now = {2026, 12, 11, 23, 59, 59};
  TMainFrm& clock = Clock();
  const int lateWidth = clock.Width();
  clock_.now = {2026, 12, 12, 0, 0, 0};
  // The tick at 0:00:00 sets the width from the text again, so the window can shrink.
  clock.UpdateTime();
  EXPECT_EQ(clock.timeText->Caption(), "0:00:00");
  EXPECT_EQ(clock.Width(), clock.timeText->Width() + 10);
  EXPECT_LT(clock.Width(), lateWidth);  // shrinks

  clock.SetWidth(500);
  clock_.now.second = 1;
  // The tick one second later also resets the width, even after SetWidth(500). The tick at 0:00:02
  // keeps 500.
  clock.UpdateTime();
  EXPECT_EQ(clock.Width(), clock.timeText->Width() + 10);

  clock.SetWidth(500);
  clock_.now.second = 2;
  clock.UpdateTime();
  EXPECT_EQ(clock.Width(), 500);
}

TEST_F(MainFrmTest, KeepsItsWidthWhenTheTextGrowsOnAnOrdinaryTick) {
  clock_.now = {2026, 12, 11, 9, 59, 59};
  TMainFrm& clock = Clock();
  const int width = clock.Width();
  clock_.now = {2026, 12, 11, 10, 0, 0};
  // At 10:00:00 the text needs more room than the window has, and an ordinary tick still does not
  // widen the window.
  clock.UpdateTime();
  EXPECT_EQ(clock.timeText->Caption(), "10:00:00");
  EXPECT_GT(clock.timeText->Width() + 10, width);
  EXPECT_EQ(clock.Width(), width);
}

TEST_F(MainFrmTest, TheLabelTakesTheRoomOfItsTextAndNoneWhenEmpty) {
  Label& label = *Clock().timeText;
  const int height = label.Height();
  // An empty caption takes no room at all, while a single space takes a full line's height.
  label.SetCaption("");
  EXPECT_EQ(label.Width(), 0);
  EXPECT_EQ(label.Height(), 0);
  label.SetCaption(" ");
  EXPECT_GT(label.Width(), 0);
  EXPECT_EQ(label.Height(), height);  // a line of the font, whatever the text
}

TEST_F(MainFrmTest, TwelveHourTexts) {
  TMainFrm& clock = Clock();
  clock.dispFormat = 1;
  // Format 1 shows hour 0 as 12 AM and hour 12 as 12 PM.
  const std::pair<LocalDateTime, const char*> cases[] = {
      {{2026, 1, 1, 0, 0, 0}, "12:00:00 AM"},
      {{2026, 1, 1, 12, 0, 0}, "12:00:00 PM"},
      {{2026, 1, 1, 23, 59, 59}, "11:59:59 PM"},
  };
  for (const auto& [at, text] : cases) {
    clock_.now = at;
    clock.UpdateTime();
    EXPECT_EQ(clock.timeText->Caption(), text);
  }
}

TEST_F(MainFrmTest, AppliesStyleCodes) {
  TMainFrm& clock = Clock();
  struct Case {
    int code;
    bool bold;
    bool underline;
  };
  // Codes 1 to 3 act as bits: 1 for bold and 2 for underline. Codes 4, 7 and -1 give neither, even
  // though 7 has both bits set.
  const Case cases[] = {{0, false, false}, {1, true, false},  {2, false, true},  {3, true, true},
                        {4, false, false}, {7, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    clock.dispFontStyle = c.code;
    clock.ApplyFont();
    EXPECT_EQ(clock.timeText->Font().bold, c.bold) << c.code;
    EXPECT_EQ(clock.timeText->Font().underline, c.underline) << c.code;
  }
}

TEST_F(MainFrmTest, FontChangesGrowTheWindowButNeverShrinkIt) {
  TMainFrm& clock = Clock();
  const int width = clock.Width();
  const int height = clock.Height();
  clock.dispFontName = "Arial";
  clock.dispFontSize = 8;
  // A smaller font leaves the window as it is.
  clock.ApplyFont();
  EXPECT_EQ(clock.Width(), width);
  EXPECT_EQ(clock.Height(), height);

  clock.dispFontSize = 40;
  clock.ApplyFont();
  // Growing for a font adds a margin of 5 in both directions, not the 10 of a tick.
  EXPECT_EQ(clock.Width(), clock.timeText->Width() + 5);
  EXPECT_EQ(clock.Height(), clock.timeText->Height() + 5);

  // An empty face keeps the one the label has; a long one is cut to the 31
  // UTF-16 units of a font description, in whole characters.
  clock.dispFontName.clear();
  clock.ApplyFont();
  EXPECT_EQ(clock.timeText->Font().face, "Arial");
  std::string kanji;
  for (int i = 0; i < 40; ++i) kanji += "字";
  // Each kanji is one UTF-16 unit and three UTF-8 bytes, so 31 of them keep 93 bytes. The last
  // character of the third face lies outside the Basic Multilingual Plane and takes two UTF-16
  // units. Thirty F's plus those two make 32 units, so the whole character is dropped.
  const std::pair<std::string, std::string> faces[] = {
      {std::string(40, 'F'), std::string(31, 'F')},
      {kanji, kanji.substr(0, 31 * std::string("字").size())},
      {std::string(30, 'F') + "🕐", std::string(30, 'F')},
  };
  for (const auto& [name, applied] : faces) {
    clock.dispFontName = name;
    clock.ApplyFont();
    EXPECT_EQ(clock.timeText->Font().face, applied);
  }
}

TEST_F(MainFrmTest, UnusableColourFailsAfterFaceAndSize) {
  TMainFrm& clock = Clock();
  clock.dispFontName = "Arial";
  clock.dispFontSize = 30;
  clock.dispFontColor = "White";
  clock.dispFontStyle = 3;
  try {
    // White without the cl prefix is neither a colour name nor an integer, so ApplyFont throws
    // after the face and size are applied.
    clock.ApplyFont();
    FAIL() << "accepted White";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'White' は整数ではありません");
  }
  const LabelFont& font = clock.timeText->Font();
  EXPECT_EQ(font.face, "Arial");
  EXPECT_EQ(font.color, 0xFFFFFF);  // colour and style keep their values
  EXPECT_TRUE(font.underline);
  // Style 3 would have set bold, so false here shows the style was never applied.
  EXPECT_FALSE(font.bold);
}

TEST_F(MainFrmTest, FirstSaveWritesEightLinesInOrder) {
  TMainFrm& clock = Clock();
  // SaveConfig takes the place as arguments and writes the eight keys in a fixed order into a new
  // file.
  clock.SaveConfig(-12, 34);
  EXPECT_EQ(ReadSettings(),
            "[System]\r\nLastPositX=-12\r\nLastPositY=34\r\nDispFontName=Terminal\r\n"
            "DispFontSize=14\r\nDispFontColor=clWhite\r\nDispFontStyle=2\r\nDispFormat=0\r\n");
  EXPECT_EQ(clock.posX, 0);  // the start-up position is not touched
}

TEST_F(MainFrmTest, SaveKeepsOtherContentAndAnyCaseColourNames) {
  WriteSettings("; mine\r\n[System]\r\nDispFontColor=CLRED\r\nExtra=1\r\n[Other]\r\nA=b\r\n");
  TMainFrm& clock = Clock();
  clock.SaveConfig(1, 2);
  const std::string content = ReadSettings();
  // The save keeps the comment line, the unknown key, the other section and the file's own
  // spelling of the colour name.
  EXPECT_NE(content.find("; mine\r\n[System]\r\nDispFontColor=CLRED\r\nExtra=1\r\n"),
            std::string::npos)
      << content;
  EXPECT_NE(content.find("[Other]\r\nA=b"), std::string::npos) << content;
}

TEST_F(MainFrmTest, NeverSavesAColourThatCannotBeReadBack) {
  WriteSettings("[System]\r\nDispFontColor=clRed\r\n");
  TMainFrm& clock = Clock();
  for (const char* unusable : {"", "White"}) {
    clock.dispFontColor = unusable;
    clock.dispFontSize = 30;
    // For an empty or unreadable colour, the save leaves the file's clRed in place and still
    // writes the other settings.
    clock.SaveConfig(5, 6);
    const std::string content = ReadSettings();
    EXPECT_NE(content.find("DispFontColor=clRed\r\n"), std::string::npos) << content;
    EXPECT_NE(content.find("DispFontSize=30\r\n"), std::string::npos) << content;
  }
  RestartClock();  // and the next start works
  EXPECT_EQ(Clock().timeText->Font().color, 0x0000FF);
}

// A file that the Shift-JIS build before this one wrote on code page 932,
// with a face name in double-byte characters: the face reads the same, and a
// save of the same settings leaves every byte as it was.
TEST_F(MainFrmTest, ReadsAndSavesAFileOfTheShiftJisBuildByteForByte) {
  // The file and the expected bytes depend on the ANSI code page, so the test stops on any other.
  ASSERT_EQ(GetACP(), 932u);
  std::ostringstream fixture;
  // Read in binary, so the CRLFs and the double-byte face reach WriteSettings unchanged.
  fixture << std::ifstream(VANTREL_TEST_FIXTURES "/settings-written-on-932.ini", std::ios::binary)
                 .rdbuf();
  ASSERT_FALSE(fixture.str().empty());
  WriteSettings(fixture.str());
  TMainFrm& clock = Clock();
  EXPECT_EQ(clock.dispFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(clock.posX, 300);
  // Saving the same settings must reproduce the file byte for byte. Moving x by one must change
  // that line while the face stays encoded in code page 932.
  clock.SaveConfig(clock.posX, clock.posY);
  EXPECT_EQ(ReadSettings(), fixture.str());
  clock.SaveConfig(clock.posX + 1, clock.posY);
  const std::string moved = ReadSettings();
  EXPECT_NE(moved.find("LastPositX=301\r\n"), std::string::npos) << moved;
  EXPECT_NE(moved.find(FromWide(L"DispFontName=ＭＳ Ｐゴシック\r\n", 932)), std::string::npos);
}

// A face the file's code page cannot hold leaves the file's face as it was;
// the other settings are saved.
TEST_F(MainFrmTest, KeepsTheFilesFaceWhenItsCodePageCannotHoldTheNewOne) {
  ASSERT_EQ(GetACP(), 932u);
  WriteSettings(FromWide(L"[System]\r\nDispFontName=ＭＳ ゴシック\r\n", 932));
  TMainFrm& clock = Clock();
  // This face cannot be encoded in code page 932.
  clock.dispFontName = "맑은 고딕";
  clock.dispFontSize = 30;
  clock.SaveConfig(5, 6);
  const std::string content = ReadSettings();
  EXPECT_NE(content.find(FromWide(L"DispFontName=ＭＳ ゴシック\r\n", 932)), std::string::npos);
  EXPECT_NE(content.find("DispFontSize=30\r\n"), std::string::npos) << content;
  EXPECT_EQ(clock.dispFontName, "맑은 고딕");  // still shown until the program ends
}

TEST_F(MainFrmTest, DragMovesInStepsAndSavesOnRelease) {
  TMainFrm& clock = Clock();
  clock.SetLeft(100);
  clock.SetTop(100);
  // The right button works as well as the left, and pressing it stops the timer for the length of
  // the drag.
  clock.timeText2MouseDown(MouseButton::Right, 10, 5);
  EXPECT_FALSE(clock.Clock_Timer->Enabled());
  for (int i = 0; i < 6; ++i) clock.timeText2MouseMove(20, 25);
  EXPECT_EQ(clock.Left(), 100);
  clock.timeText2MouseMove(20, 25);
  // The seventh move applies the offset from the press: 100 + (20 - 10) = 110 and 100 + (25 - 5) =
  // 120.
  EXPECT_EQ(clock.Left(), 110);
  EXPECT_EQ(clock.Top(), 120);
  clock.timeText2MouseUp(MouseButton::Right, -5, 0);
  // The release moves by its offset as well: 110 + (-5 - 10) = 95 and 120 + (0 - 5) = 115. The
  // timer starts again, and the place is saved.
  EXPECT_EQ(clock.Left(), 95);
  EXPECT_EQ(clock.Top(), 115);
  EXPECT_TRUE(clock.Clock_Timer->Enabled());
  EXPECT_NE(ReadSettings().find("LastPositX=95\r\nLastPositY=115\r\n"), std::string::npos);
}

TEST_F(MainFrmTest, ATimeChangeOrAWakeUpShowsTheTimeAtOnceButNotDuringADrag) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM kind;
    bool catchesUp;
  };
  const Case cases[] = {
      {"the time was set", WM_TIMECHANGE, 0, true},
      {"woke up by itself", WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, true},
      {"woken up by the user", WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, true},
      {"going to sleep", WM_POWERBROADCAST, PBT_APMSUSPEND, false},
  };
  TMainFrm& clock = Clock();
  for (const Case& c : cases) {
    clock_.now = {2026, 12, 11, 9, 5, 3};
    clock.UpdateTime();
    clock_.now = {2026, 12, 11, 14, 0, 0, 250};
    // WM_TIMECHANGE and the two resume notices show the new time at once. PBT_APMSUSPEND leaves
    // the old text.
    SendMessageW(clock.Hwnd(), c.message, c.kind, 0);
    EXPECT_EQ(clock.timeText->Caption(), c.catchesUp ? "14:00:00" : "9:05:03") << c.what;
  }
  clock.timeText2MouseDown(MouseButton::Left, 0, 0);
  const std::string paused = clock.timeText->Caption();
  clock_.now = {2026, 12, 11, 15, 0, 0};
  // While a drag holds, the time change does not touch the caption.
  SendMessageW(clock.Hwnd(), WM_TIMECHANGE, 0, 0);
  EXPECT_EQ(clock.timeText->Caption(), paused);
  clock_.now = {2026, 12, 11, 15, 0, 1, 700};
  clock.timeText2MouseUp(MouseButton::Left, 0, 0);
  EXPECT_EQ(clock.timeText->Caption(), "15:00:01") << "the release shows the time at once";
}

TEST_F(MainFrmTest, RefusedSaveAfterADragLeavesTheClockTickingAtItsNewPlace) {
  WriteSettings("[System]\r\nLastPositX=0\r\n");
  // A read-only settings file makes the save at the drag's release fail.
  SetFileAttributesW(SettingsFilePath().c_str(), FILE_ATTRIBUTE_READONLY);
  TMainFrm& clock = Clock();
  clock.timeText2MouseDown(MouseButton::Left, 0, 0);
  try {
    clock.timeText2MouseUp(MouseButton::Left, 30, 40);
    FAIL() << "the save was not refused";
  } catch (const EIniFileException& error) {
    EXPECT_EQ(error.Message(), SettingsFile() + " に書き込めません");
  }
  // Even though the save threw, the move has been applied, the timer runs again and the drag has
  // ended.
  EXPECT_EQ(clock.Left(), 30);
  EXPECT_EQ(clock.Top(), 40);
  EXPECT_TRUE(clock.Clock_Timer->Enabled());
  EXPECT_FALSE(clock.Drag().dragging());
}

// Another program's window in the background, counting how often it is made
// the active window.
class BystanderWindow {
 public:
  BystanderWindow() {
    // Has its own window procedure, so the window can count its activations.
    static const WindowClass windowClass(L"VantrelTestBystander", &Procedure);
    window_ = OwnedWindow(CreateWindowExW(0, windowClass.Name(), L"bystander", WS_OVERLAPPEDWINDOW,
                                          500, 400, 120, 80, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr));
    ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
    // Reset after the window is shown, so only activations caused by the test count.
    activations = 0;
  }
  // Static because the window procedure is static and has no instance to reach.
  static inline int activations = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Counts WA_ACTIVE and WA_CLICKACTIVE, any state but WA_INACTIVE.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) ++activations;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  OwnedWindow window_;
};

// The application window stands for the program until the clock shows; the
// clock then takes over as the active window and the application window goes,
// without handing activation to another program on the way, which would keep
// the clock from being activated.
TEST_F(MainFrmTest, ShowingTheClockHidesTheApplicationWindowAndKeepsActivation) {
  TMainFrm& clock = Clock();
  const BystanderWindow bystander;
  // The application window must be the active one before the clock is shown.
  ShowWindow(application_.Handle(), SW_SHOWNORMAL);
  ASSERT_EQ(GetActiveWindow(), application_.Handle());
  clock.Show();
  EXPECT_TRUE(IsWindowVisible(clock.Hwnd()));
  EXPECT_FALSE(IsWindowVisible(application_.Handle()));
  EXPECT_EQ(GetActiveWindow(), clock.Hwnd());
  EXPECT_EQ(BystanderWindow::activations, 0);
}

TEST_F(MainFrmTest, ContextMenuOpensAtThePointerOrFromTheKeyboardAtTheCorner) {
  TMainFrm& clock = Clock();
  clock.SetLeft(120);
  clock.SetTop(80);
  POINT openedAt{-1, -1};
  clock.onContextPopup = [&](int x, int y) { openedAt = {x, y}; };
  // A pointer request carries its screen position in lParam, and the menu opens there.
  SendMessageW(clock.Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clock.Hwnd()),
               MAKELPARAM(130, 90));
  EXPECT_EQ(openedAt.x, 130);
  EXPECT_EQ(openedAt.y, 90);
  // A request from the keyboard carries no position.
  SendMessageW(clock.Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clock.Hwnd()), -1);
  EXPECT_EQ(openedAt.x, 120);
  EXPECT_EQ(openedAt.y, 80);
}

}  // namespace
}  // namespace vantrel
