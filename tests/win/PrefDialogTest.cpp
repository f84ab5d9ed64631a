/*
 * Tests the preferences dialog against a live clock window. Each test writes a settings file,
 * restarts the clock and builds a TPrefFrm over it through Open, then checks layout, loaded
 * values, saving and error reporting. Runs of ShowModal are driven by ModalScript, whose timer
 * runs its steps inside the dialog's own modal loop. ErrorBoxWatcher records and dismisses error
 * boxes. MainFrm points at the fixture's clock while a dialog exists, and the tests read the
 * clock's applied values through it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "ClockFixture.h"
#include "PrefTestSupport.h"
#include "Pref/TPrefFrm.h"
#include "forms/ResourceIds.h"
#include "framework/CheckBox.h"
#include "framework/ColorComboBox.h"
#include "framework/FontComboBox.h"
#include "framework/FontEnumeration.h"
#include "framework/FontSizeComboBox.h"
#include "framework/Label.h"
#include "framework/RadioButton.h"
#include "framework/ShadowLabel.h"
#include "framework/SkinnedButton.h"

namespace vantrel {
namespace {

// Runs steps inside a modal run, one per timer tick; a step that returns
// false is tried again on the next tick. After the last step the dialog is
// closed by its close box, so no run outlives its script.
class ModalScript final {
 public:
  using Step = std::function<bool()>;

  // Ticks start when the object is built, so building it just before ShowModal, with no message
  // pumping in between, makes every step run inside the modal loop.
  ModalScript(HWND dialog, std::initializer_list<Step> steps) : dialog_(dialog), steps_(steps) {}

  // Also true after a step timed out and the script was cleared, so tests pair this check with the
  // failure that Tick reports.
  bool Finished() const { return steps_.empty(); }

 private:
  // One step runs per 20 ms tick. tries_ counts the ticks spent on the current step, so a step
  // that keeps returning false fails the test on its 101st tick (about two seconds), and the
  // cleared script then closes the dialog on the next tick.
  void Tick() {
    if (steps_.empty()) {
      // Posted again on every tick after the last step, until the modal run ends.
      PostMessageW(dialog_, WM_CLOSE, 0, 0);
    } else if (++tries_ > 100) {
      ADD_FAILURE() << "a step of the script never came true";
      steps_.clear();
    } else if (steps_.front()()) {
      steps_.pop_front();
      // The next step gets its own 100 tries.
      tries_ = 0;
    }
  }

  HWND dialog_;
  std::deque<Step> steps_;
  int tries_ = 0;
  // Declared last, so it is built after dialog_ and steps_ and destroyed before them: no tick can
  // reach a half-built or destroyed script.
  ThreadTimer timer_{20, [this] { Tick(); }};
};

// A face the screen offers whose name has small letters.
std::string InstalledFace() {
  // Upper-cases only ASCII a to z, so a name differs from its copy only if it has a small ASCII
  // letter. For example, "Arial" qualifies, while an all-capital or wholly non-ASCII name does
  // not.
  for (const FontFace& face : ScreenFontFaces()) {
    std::string upper = face.name;
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // Only scalable faces are taken; an empty result means none qualifies.
    if (IsScalable(face.kind) && upper != face.name) return face.name;
  }
  return {};
}

class PrefDialog : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    face_ = InstalledFace();
    // Every test loads or selects this face, so none can run without it.
    ASSERT_FALSE(face_.empty());
  }
  void TearDown() override {
    // The dialog was built while MainFrm pointed at the clock, so it is destroyed first, then the
    // pointer is cleared, and only then is the clock torn down.
    dialog_.reset();
    MainFrm = nullptr;
    ClockFixture::TearDown();
  }

  // The clock from `settings`, and the dialog over it.
  TPrefFrm& Open(const std::string& settings) {
    // A second Open in one test would otherwise leave the old dialog alive over a restarted clock.
    dialog_.reset();
    // The settings are written before the restart, so the clock starts from them.
    WriteSettings(settings);
    RestartClock();
    // Set before the dialog is built, because the tests check the dialog's boxes and position
    // against the clock straight after construction.
    MainFrm = &Clock();
    dialog_ = std::make_unique<TPrefFrm>(&application_);
    return *dialog_;
  }
  std::string Settings(int format, const std::string& face, int size, const std::string& color,
                       int style) const {
    // Writes a [System] section with CR LF line ends in this key order. For example, Settings(0,
    // face, 12, "CLRED", 3) gives DispFormat=0 … DispFontStyle=3. A whole saved file matches this
    // only when the save keeps the keys in this order.
    return "[System]\r\nLastPositX=100\r\nLastPositY=50\r\nDispFormat=" + std::to_string(format) +
           "\r\nDispFontName=" + face + "\r\nDispFontSize=" + std::to_string(size) +
           "\r\nDispFontColor=" + color + "\r\nDispFontStyle=" + std::to_string(style) + "\r\n";
  }
  // Sends the press and release straight to the control at its client centre, so the click's
  // effects are done when Click returns. A 72 by 24 button is clicked at (36, 12).
  static void Click(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(control, WM_LBUTTONUP, 0, centre);
  }
  static bool TabStop(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) != 0; }
  // The dialog control that `window` belongs to.
  int ControlId(HWND window) const {
    while (window && GetParent(window) != dialog_->Handle()) window = GetParent(window);
    // The loop climbs to the direct child of the dialog, so focus in a combo box's edit reports
    // the combo box's ID. A null window, or one outside the dialog, gives 0.
    return window ? GetDlgCtrlID(window) : 0;
  }

  std::string face_;
  std::unique_ptr<TPrefFrm> dialog_;
};

TEST_F(PrefDialog, IsLaidOutAsDesigned) {
  TPrefFrm& dialog = Open("");
  EXPECT_EQ(dialog.Caption(), "Preferences");
  RECT client;
  GetClientRect(dialog.Handle(), &client);
  // 287 by 207 is also the panel's rectangle below, so the panel fills the client area.
  EXPECT_EQ(client.right, 287);
  EXPECT_EQ(client.bottom, 207);
  const LONG style = GetWindowLongW(dialog.Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

  struct Placed {
    int id;
    RECT bounds;
    const char* caption;
  };
  const Placed controls[] = {
      {IDC_PREF_FORMAT_LABEL, {8, 16, 74, 31}, "表示方法："},
      {IDC_PREF_DISP12, {81, 16, 97, 33}, ""},
      {IDC_PREF_DISP12_LABEL, {99, 17, 148, 32}, "12時間"},
      {IDC_PREF_DISP24, {82, 36, 97, 53}, ""},
      {IDC_PREF_DISP24_LABEL, {100, 38, 149, 53}, "24時間"},
      {IDC_PREF_FONT_LABEL, {8, 56, 74, 71}, "フォント："},
      {IDC_PREF_FONT, {76, 56, 237, 77}, ""},
      {IDC_PREF_COLOR_LABEL, {8, 82, 61, 97}, "カラー："},
      {IDC_PREF_COLOR, {76, 80, 237, 100}, ""},
      {IDC_PREF_SIZE_LABEL, {8, 106, 61, 121}, "サイズ："},
      {IDC_PREF_SIZE, {76, 104, 125, 124}, ""},
      {IDC_PREF_STYLE_LABEL, {8, 130, 74, 145}, "スタイル："},
      {IDC_PREF_BOLD, {76, 128, 93, 146}, ""},
      {IDC_PREF_BOLD_LABEL, {94, 131, 147, 146}, "ボールド"},
      {IDC_PREF_UNDERLINE, {76, 145, 93, 163}, ""},
      {IDC_PREF_UNDERLINE_LABEL, {94, 147, 186, 162}, "アンダーライン"},
      {IDC_PREF_APPLY, {0, 176, 72, 200}, "更新"},
      {IDC_PREF_CANCEL, {136, 176, 208, 200}, "Cancel"},
      {IDC_PREF_OK, {208, 176, 280, 200}, "Ok"},
      {IDC_PREF_PANEL, {0, 0, 287, 207}, ""},
  };
  for (const Placed& control : controls) {
    const HWND window = GetDlgItem(dialog.Handle(), control.id);
    ASSERT_NE(window, nullptr) << control.id;
    RECT bounds;
    GetWindowRect(window, &bounds);
    // Treats the RECT as its two corner POINTs and maps them from screen to dialog client
    // coordinates, the frame the table uses.
    MapWindowPoints(nullptr, dialog.Handle(), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_TRUE(EqualRect(&bounds, &control.bounds)) << control.id;
    EXPECT_EQ(TextOf(window), control.caption) << control.id;
  }
  // The closed boxes are exactly as high as their places.
  RECT closed;
  GetWindowRect(dialog.fontName->Combo(), &closed);
  // 21 is the font box's slot in the table, from 56 to 77.
  EXPECT_EQ(closed.bottom - closed.top, 21);
}

TEST_F(PrefDialog, LoadsTheClockSettingsInTwentyFourHourFormat) {
  // Format 0 loads as 24-hour, style 3 sets both bold and underline, and the upper-case "CLRED" is
  // shown as "clRed".
  TPrefFrm& dialog = Open(Settings(0, face_, 12, "CLRED", 3));
  EXPECT_TRUE(dialog.disp_24->Checked());
  EXPECT_FALSE(dialog.disp_12->Checked());
  EXPECT_TRUE(TabStop(dialog.disp_24->Handle()));
  EXPECT_FALSE(TabStop(dialog.disp_12->Handle()));
  EXPECT_EQ(dialog.fontName->GetSelectedFont(), face_);
  EXPECT_EQ(dialog.sizeFont->Text(), "12");
  EXPECT_EQ(dialog.sizeFont->ItemIndex(), 4);
  EXPECT_EQ(dialog.colorFont->GetSelectedColorName(), "clRed");
  EXPECT_TRUE(dialog.styleBold->Checked());
  EXPECT_TRUE(dialog.styleUnderline->Checked());

  // The focus starts on the checked radio button; Tab goes on to the
  // colour, face and size boxes and back.
  std::vector<int> order;
  ModalScript script(dialog.Handle(), {[&] {
                       HWND focus = GetFocus();
                       // Retried each tick until the dialog has put the focus on the 24-hour radio
                       // button.
                       if (ControlId(focus) != IDC_PREF_DISP24) return false;
                       // Five steps from the first control: the fifth wraps back to it, which
                       // shows a cycle of four stops that skips disp_12, which is not a tab stop.
                       for (int i = 0; i < 5; ++i) {
                         order.push_back(ControlId(focus));
                         focus = GetNextDlgTabItem(dialog.Handle(), focus, FALSE);
                       }
                       return true;
                     }});
  // The script closes the dialog with WM_CLOSE, which ends the run as Cancel.
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(order, (std::vector<int>{IDC_PREF_DISP24, IDC_PREF_COLOR, IDC_PREF_FONT, IDC_PREF_SIZE,
                                     IDC_PREF_DISP24}));
}

TEST_F(PrefDialog, TwelveHourFormatAndUnknownStyleBitsAreSavedAsTheBoxesShowThem) {
  // Format 2 shows as 12-hour, and style 5 shows bold only, since the underline bit (2) is clear.
  TPrefFrm& dialog = Open(Settings(2, face_, 12, "CLWHITE", 5));
  EXPECT_TRUE(dialog.disp_12->Checked());
  EXPECT_FALSE(dialog.disp_24->Checked());
  EXPECT_TRUE(dialog.styleBold->Checked());
  EXPECT_FALSE(dialog.styleUnderline->Checked());
  // Calls the Ok handler directly, without a click or a modal run.
  dialog.HSNeoBtn1Click();
  EXPECT_EQ(dialog.GetModalResult(), ModalResult::Ok);
  EXPECT_EQ(MainFrm->dispFormat, 1);
  EXPECT_EQ(MainFrm->dispFontStyle, 1);
  EXPECT_EQ(MainFrm->dispFontColor, "clWhite");
  // Saved as the boxes show them: format 1 and style 1, with bit 4 of the style dropped. The whole
  // file matches because the save kept the keys in place.
  EXPECT_EQ(ReadSettings(), Settings(1, face_, 12, "clWhite", 1));
}

TEST_F(PrefDialog, OkWritesAllSevenKeysWithTheSizeAsTyped) {
  TPrefFrm& dialog = Open("");
  // The save must create the file afresh; the expected key order below is the order it writes into
  // a new file.
  RemoveSettings();
  dialog.fontName->SetSelectedFont(face_);
  dialog.colorFont->SetItemIndex(12);  // clBlue
  const auto typeZero = [&] {
    // The step returns true only once the focus has reached the size edit, and is retried until
    // then.
    SetFocus(dialog.sizeFont->Edit());
    SetWindowTextW(dialog.sizeFont->Combo(), L"");
    // Typed straight into the edit. The saved size is this text, 0, even though 0 is not a listed
    // size.
    SendMessageW(dialog.sizeFont->Edit(), WM_CHAR, '0', 0);
    return GetFocus() == dialog.sizeFont->Edit();
  };
  const auto clickLabelsAndOk = [&] {
    Click(GetDlgItem(dialog.Handle(), IDC_PREF_DISP12_LABEL));
    Click(GetDlgItem(dialog.Handle(), IDC_PREF_UNDERLINE_LABEL));  // off: the default is on
    Click(dialog.HSNeoBtn1->Handle());
    EXPECT_EQ(GetFocus(), dialog.sizeFont->Edit());  // the buttons take no focus
    return true;
  };
  ModalScript script(dialog.Handle(), {typeZero, clickLabelsAndOk});
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Ok);
  // The position written is wherever the clock is now.
  const std::string expected = "[System]\r\nLastPositX=" + std::to_string(MainFrm->Left()) +
                               "\r\nLastPositY=" + std::to_string(MainFrm->Top()) +
                               "\r\nDispFontName=" + face_ +
                               "\r\nDispFontSize=0\r\nDispFontColor=clBlue\r\nDispFontStyle=0"
                               "\r\nDispFormat=1\r\n";
  EXPECT_EQ(ReadSettings(), expected);
}

TEST_F(PrefDialog, WithAFaceThatIsNotInstalledOkKeepsTheClockAsItWas) {
  // With the face unknown, the face box is empty and the size list has no items.
  TPrefFrm& dialog = Open(Settings(0, "No Such Face", 14, "clWhite", 2));
  EXPECT_EQ(dialog.fontName->GetSelectedFont(), "");
  EXPECT_EQ(dialog.sizeFont->Text(), "");
  EXPECT_EQ(dialog.sizeFont->ItemCount(), 0);
  // The typed digit is refused, so the size text stays empty.
  SendMessageW(dialog.sizeFont->Edit(), WM_CHAR, '9', 0);
  EXPECT_EQ(dialog.sizeFont->Text(), "");
  // Measured before Ok, to show the clock's text is not resized.
  const int height = MainFrm->timeText->Height();
  // Removed so the file read below holds only what Ok wrote.
  RemoveSettings();
  dialog.HSNeoBtn1Click();
  // The empty boxes keep the clock's face and size, on screen and in the file.
  EXPECT_EQ(MainFrm->dispFontName, "No Such Face");
  EXPECT_EQ(MainFrm->dispFontSize, 14);
  EXPECT_EQ(MainFrm->timeText->Height(), height);
  const std::string saved = ReadSettings();
  EXPECT_NE(saved.find("DispFontName=No Such Face\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("DispFontSize=14\r\n"), std::string::npos) << saved;
}

TEST_F(PrefDialog, ASizeTheFaceDoesNotListLeavesTheSizeEmpty) {
  // 13 is not among the face's listed sizes, so the size box stays empty with no selection.
  TPrefFrm& dialog = Open(Settings(0, face_, 13, "clWhite", 2));
  EXPECT_EQ(dialog.fontName->GetSelectedFont(), face_);
  EXPECT_EQ(dialog.sizeFont->Text(), "");
  EXPECT_EQ(dialog.sizeFont->ItemIndex(), -1);
  dialog.HSNeoBtn3Click();  // 更新 with the size box empty keeps the size
  EXPECT_EQ(MainFrm->dispFontSize, 13);
}

TEST_F(PrefDialog, ApplyThenCancelKeepsTheNewLookWithoutSaving) {
  const std::string stored = Settings(0, face_, 12, "clWhite", 0);
  TPrefFrm& dialog = Open(stored);
  // In a COLORREF, blue is the high byte, so clBlue reads below as 0xFF0000.
  dialog.colorFont->SetItemIndex(12);  // clBlue
  dialog.styleBold->SetChecked(true);
  const auto click = [](SkinnedButton* button) {
    return [button] {
      Click(button->Handle());
      return true;
    };
  };
  // The steps run on successive ticks: first 更新, then Cancel.
  ModalScript script(dialog.Handle(), {click(dialog.HSNeoBtn3), click(dialog.HSNeoBtn2)});
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
  EXPECT_EQ(MainFrm->dispFontColor, "clBlue");
  EXPECT_EQ(MainFrm->dispFontStyle, 1);
  EXPECT_EQ(MainFrm->timeText->Font().color, 0xFF0000);
  EXPECT_TRUE(MainFrm->timeText->Font().bold);
  // Cancel leaves the applied look on the clock but writes nothing.
  EXPECT_EQ(ReadSettings(), stored);
}

TEST_F(PrefDialog, TheCloseBoxClosesLikeCancel) {
  TPrefFrm& dialog = Open(Settings(0, face_, 12, "clWhite", 0));
  dialog.colorFont->SetItemIndex(12);
  // With no steps, the first tick posts WM_CLOSE.
  ModalScript script(dialog.Handle(), {});  // closes at once
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
  // The colour changed in the box is dropped.
  EXPECT_EQ(MainFrm->dispFontColor, "clWhite");
}

TEST_F(PrefDialog, WithoutAColourOkReportsTheEmptyNameAndStaysOpen) {
  // "$0000FF" names no listed colour, so the colour box loads empty.
  const std::string stored = Settings(0, face_, 12, "$0000FF", 0);
  TPrefFrm& dialog = Open(stored);
  EXPECT_EQ(dialog.colorFont->GetSelectedColorName(), "");
  dialog.fontName->SetSelectedFont("No Such Face");
  ErrorBoxWatcher boxes;
  const auto pressOk = [&] {
    Click(dialog.HSNeoBtn1->Handle());
    return true;
  };
  // Retried until the watcher has recorded and dismissed the error box.
  const auto errorShown = [&] { return !boxes.Texts().empty(); };
  const auto checkAndPickAColour = [&] {
    // The error quotes the empty colour name.
    EXPECT_EQ(boxes.Texts()[0], "'' は整数ではありません.");
    EXPECT_EQ(dialog.GetModalResult(), ModalResult::None);  // still open
    EXPECT_EQ(ReadSettings(), stored);                      // nothing saved
    // All five fields are changed by then.
    EXPECT_EQ(MainFrm->dispFontName, face_);  // the empty boxes keep face and size
    EXPECT_EQ(MainFrm->dispFontSize, 12);
    EXPECT_EQ(MainFrm->dispFontColor, "");
    // Index 15 is saved as clWhite, as the last check shows.
    dialog.colorFont->SetItemIndex(15);
    dialog.fontName->SetSelectedFont(face_);
    return true;
  };
  // The second Ok, with a colour and an installed face chosen, succeeds and ends the run as Ok.
  ModalScript script(dialog.Handle(), {pressOk, errorShown, checkAndPickAColour, pressOk});
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Ok);
  EXPECT_TRUE(script.Finished());
  // Only the first Ok raised an error.
  EXPECT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(ReadSettings().find("DispFontColor=clWhite\r\n"), std::string::npos);
}

TEST_F(PrefDialog, ARefusedWriteIsReportedAndKeepsTheDialogOpen) {
  TPrefFrm& dialog = Open(Settings(0, face_, 12, "clWhite", 0));
  // Marking the file read-only makes the save fail.
  SetFileAttributesW(SettingsFilePath().c_str(), FILE_ATTRIBUTE_READONLY);
  const std::string stored = ReadSettings();
  // A change to save: Ok with nothing changed writes nothing and so is not refused.
  Click(GetDlgItem(dialog.Handle(), IDC_PREF_DISP12_LABEL));
  ErrorBoxWatcher boxes;
  Click(dialog.HSNeoBtn1->Handle());
  // Waits up to five seconds for the watcher to record the error box.
  ASSERT_TRUE(PumpUntil([&] { return !boxes.Texts().empty(); }));
  // The message names the settings file.
  EXPECT_EQ(boxes.Texts()[0], SettingsFile() + " に書き込めません.");
  // A failed save leaves the dialog open, with the file unchanged.
  EXPECT_EQ(dialog.GetModalResult(), ModalResult::None);
  EXPECT_EQ(ReadSettings(), stored);
}

TEST_F(PrefDialog, LabelsActOnTheirIndicators) {
  TPrefFrm& dialog = Open(Settings(0, face_, 12, "clWhite", 0));
  const auto click = [&](int id) { Click(GetDlgItem(dialog.Handle(), id)); };
  // A radio label selects its own button and clears the other one.
  click(IDC_PREF_DISP12_LABEL);
  EXPECT_TRUE(dialog.disp_12->Checked());
  EXPECT_FALSE(dialog.disp_24->Checked());
  click(IDC_PREF_DISP24_LABEL);
  EXPECT_TRUE(dialog.disp_24->Checked());
  EXPECT_FALSE(dialog.disp_12->Checked());
  click(IDC_PREF_BOLD_LABEL);
  EXPECT_TRUE(dialog.styleBold->Checked());
  // A check box label toggles, so a second click clears bold.
  click(IDC_PREF_BOLD_LABEL);
  EXPECT_FALSE(dialog.styleBold->Checked());
  click(IDC_PREF_UNDERLINE_LABEL);
  EXPECT_TRUE(dialog.styleUnderline->Checked());
}

TEST_F(PrefDialog, OpensBelowTheClockWithinTheScreen) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  {
    TPrefFrm& dialog = Open("[System]\r\nLastPositX=400\r\nLastPositY=200\r\n");
    // The dialog's right edge lines up with the clock's, and its top sits on the clock's bottom
    // edge.
    EXPECT_EQ(dialog.Left() + dialog.Width(), MainFrm->Left() + MainFrm->Width());
    EXPECT_EQ(dialog.Top(), MainFrm->Top() + MainFrm->Height());
  }
  {
    // The clock starts 50 pixels from the right edge and 20 from the bottom, so a dialog placed
    // below it would run off the screen.
    TPrefFrm& dialog = Open("[System]\r\nLastPositX=" + std::to_string(screenWidth - 50) +
                            "\r\nLastPositY=" + std::to_string(screenHeight - 20) + "\r\n");
    // Pushed back so its right and bottom edges touch the screen's.
    EXPECT_EQ(dialog.Left() + dialog.Width(), screenWidth);
    EXPECT_EQ(dialog.Top() + dialog.Height(), screenHeight);
  }
  {
    // A clock partly off the left edge (one wholly off would be brought back).
    TPrefFrm& dialog = Open("[System]\r\nLastPositX=-50\r\nLastPositY=100\r\n");
    // Clamped to the left edge, while still placed just below the clock.
    EXPECT_EQ(dialog.Left(), 0);
    EXPECT_EQ(dialog.Top(), MainFrm->Top() + MainFrm->Height());
  }
}

}  // namespace
}  // namespace vantrel
