/*
 * Tests the picker controls: the colour box, the face box and its preview, the size box tied to
 * the face box, radio buttons and a check box. Each control is created as a child of an empty
 * dialog built in memory. SetUp initializes the Application and makes that dialog, and TearDown
 * destroys it, which destroys the child controls with it. The tests drive the controls by sending
 * window messages directly. They check the results through the controls' accessors and by reading
 * pixels after a forced repaint.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "PrefTestSupport.h"
#include "Pref/ColorChoices.h"
#include "Pref/FontSizeList.h"
#include "framework/Application.h"
#include "framework/CheckBox.h"
#include "framework/ColorComboBox.h"
#include "framework/FontComboBox.h"
#include "framework/FontEnumeration.h"
#include "framework/GdiObject.h"
#include "framework/FontPreview.h"
#include "framework/FontSizeComboBox.h"
#include "framework/RadioButton.h"
#include "framework/SelectedObject.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

// Returns FALSE for every message, so the default dialog handling does all the work.
INT_PTR CALLBACK HostDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// An empty dialog box created from a template in memory.
HWND CreateHostDialog() {
  // A DLGTEMPLATE must be DWORD-aligned, and the words after it must follow in this order: menu,
  // class and title are zero (none or default), then, because DS_SETFONT is set, the point size
  // and a null-terminated face name.
  struct alignas(4) {
    // Style, no extended style, zero items, and position 40,40 with size 400×300 in dialog units.
    DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT, 0, 0, 40, 40, 400, 300};
    WORD menu = 0, windowClass = 0, title = 0, pointSize = 9;
    // Seven wide characters hold the six letters of "Tahoma" plus the terminator.
    wchar_t face[7] = L"Tahoma";
  } dialogTemplate;
  // Creates a modeless dialog with no owner; on failure it returns nullptr, which SetUp asserts
  // against.
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, nullptr,
                                    &HostDialogProcedure, 0);
}

// Gives the text the size box should list for a scalable face, one entry per kScalableFontSizes
// value; for example, 10 becomes "10".
std::vector<std::string> ScalableSizeTexts() {
  std::vector<std::string> texts;
  for (const int size : kScalableFontSizes) texts.push_back(std::to_string(size));
  return texts;
}

class PickerControls : public ::testing::Test {
 protected:
  void SetUp() override {
    application_.Initialize();
    application_.SetTitle("Vantrel");
    dialog_ = CreateHostDialog();
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override { DestroyWindow(dialog_); }

  // Each control is a visible child of the dialog with its id passed as the child id. It gets the
  // dialog's font so that it measures text the same way; FALSE skips an immediate redraw.
  HWND Create(const wchar_t* className, int id, int x, int y, int width, int height,
              DWORD style = WS_TABSTOP) {
    const HWND control = CreateWindowExW(
        0, className, L"", WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, SendMessageW(dialog_, WM_GETFONT, 0, 0), FALSE);
    return control;
  }
  ColorComboBox& Colors() {
    return *ColorComboBox::FromHandle(Create(ColorComboBox::Register(), 10, 64, 80, 161, 20));
  }
  FontComboBox& Faces() {
    return *FontComboBox::FromHandle(Create(FontComboBox::Register(), 11, 64, 56, 161, 21));
  }
  FontSizeComboBox& Sizes(FontComboBox& faces) {
    auto& sizes =
        *FontSizeComboBox::FromHandle(Create(FontSizeComboBox::Register(), 12, 64, 104, 49, 20));
    // Without LinkTo, choosing a face would leave the size list empty.
    sizes.LinkTo(faces);
    return sizes;
  }
  // Something else of the same dialog to move the focus to.
  HWND OtherControl() { return Create(L"BUTTON", 13, 200, 200, 60, 20, WS_TABSTOP); }

  // Counts only faces whose scalability matches, because the short-circuit decrements skip only
  // for those. It returns the (skip+1)-th match in list order: skip 1 gives the second scalable
  // face. If there are too few matches, it returns nullptr.
  static const FontFace* FirstFace(const FontComboBox& faces, bool scalable, int skip = 0) {
    for (const FontFace& face : faces.Faces()) {
      if (IsScalable(face.kind) == scalable && skip-- == 0) return &face;
    }
    return nullptr;
  }
  // Sends WM_CHAR alone, without key-down messages, so only the edit's character filtering is
  // exercised.
  static void Type(HWND edit, std::wstring_view keys) {
    for (const wchar_t key : keys) SendMessageW(edit, WM_CHAR, key, 0);
  }
  // UpdateWindow flushes any pending paint first; otherwise GetPixel could read content that has
  // not been drawn yet.
  static COLORREF PixelAt(HWND window, int x, int y) {
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
  }

  Application application_;
  HWND dialog_ = nullptr;
};

TEST_F(PickerControls, ColourBoxOffersTheSixteenColoursAndDrawsTheirSwatches) {
  ColorComboBox& colors = Colors();
  std::vector<std::string> expected;
  for (const ColorName& color : OfferedColors()) expected.emplace_back(color.name);
  EXPECT_EQ(colors.Items(), expected);
  EXPECT_EQ(colors.GetSelectedColorName(), "");

  RECT closed;
  GetWindowRect(colors.Combo(), &closed);
  EXPECT_EQ(closed.bottom - closed.top, 20);

  // Item 9 is clRed, and the point (15,10) lies inside its swatch.
  colors.SetItemIndex(9);
  EXPECT_EQ(colors.GetSelectedColorName(), "clRed");
  EXPECT_EQ(PixelAt(colors.Combo(), 15, 10), RGB(255, 0, 0));
  colors.SetItemIndex(14);
  EXPECT_EQ(PixelAt(colors.Combo(), 15, 10), RGB(0, 255, 255));
  // The item count selects nothing.
  colors.SetItemIndex(16);
  EXPECT_EQ(colors.GetSelectedColorName(), "");
  EXPECT_EQ(colors.ItemIndex(), -1);
}

TEST_F(PickerControls, FaceBoxListsEveryScreenFaceOnceInListOrder) {
  FontComboBox& faces = Faces();
  const std::vector<std::string> names = faces.Items();
  ASSERT_GT(names.size(), 3u);
  // Compares neighbours case-insensitively and requires strictly less, so one check proves both
  // the order and that no name appears twice.
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_LT(lstrcmpiW(ToWide(names[i - 1]).c_str(), ToWide(names[i]).c_str()), 0)
        << names[i - 1] << " / " << names[i];
  }
  // Faces() runs parallel to Items(), one entry per listed name.
  ASSERT_EQ(faces.Faces().size(), names.size());
  EXPECT_NE(FirstFace(faces, true), nullptr);
  EXPECT_EQ(faces.GetSelectedFont(), "");
}

// Faces named beyond ASCII (such as a Japanese face under a Japanese locale)
// are listed by their own names, can be chosen, and a font made by the name
// is that face.
TEST_F(PickerControls, FaceBoxOffersAndMakesFacesNamedInAnyScript) {
  FontComboBox& faces = Faces();
  const auto named =
      std::find_if(faces.Faces().begin(), faces.Faces().end(), [](const FontFace& face) {
        // Skips '@' names, which GDI gives to vertical-writing faces. Any byte with the high bit
        // set marks a UTF-8 name beyond ASCII.
        return face.name[0] != '@' && std::any_of(face.name.begin(), face.name.end(),
                                                  [](char c) { return (c & 0x80) != 0; });
      });
  if (named == faces.Faces().end()) GTEST_SKIP() << "no face named beyond ASCII here";
  const std::string name = named->name;
  faces.SetSelectedFont(name);
  EXPECT_EQ(faces.GetSelectedFont(), name);
  // Selects a font made from the name into a screen DC. GetTextFaceW then reports the face GDI
  // actually used, which equals the name only if no fallback happened.
  const GdiObject<HFONT> font(CreateScreenFont(name, 12));
  const WindowDC dc(nullptr);
  const SelectedObject selected(dc.Get(), font.Get());
  wchar_t applied[LF_FACESIZE] = {};
  GetTextFaceW(dc.Get(), LF_FACESIZE, applied);
  EXPECT_EQ(ToUtf8(applied), name);
}

TEST_F(PickerControls, FaceBoxSelectsByNameAndAnnouncesChanges) {
  FontComboBox& faces = Faces();
  int announced = 0;
  faces.onChange = [&announced] { ++announced; };
  // A face whose name changes when written in capitals.
  std::string name;
  std::string upper;
  // Stops at the first face that contains a lowercase ASCII letter; if none has one, upper equals
  // name and the assertion fails.
  for (const FontFace& face : faces.Faces()) {
    upper = name = face.name;
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (upper != name) break;
  }
  ASSERT_NE(upper, name);

  // Matching ignores case, but the listed spelling is what is reported, and each real change bumps
  // announced once.
  faces.SetSelectedFont(upper);
  EXPECT_EQ(faces.GetSelectedFont(), name);
  EXPECT_EQ(announced, 1);
  faces.SetSelectedFont(name);  // the selected face to the letter: nothing happens
  EXPECT_EQ(announced, 1);
  faces.SetSelectedFont(upper);  // same face, other spelling: selected and announced again
  EXPECT_EQ(faces.GetSelectedFont(), name);
  EXPECT_EQ(announced, 2);
  // An unknown name clears a selection that existed, so that still counts as a change.
  faces.SetSelectedFont("No Such Face");
  EXPECT_EQ(faces.GetSelectedFont(), "");
  EXPECT_FALSE(faces.SelectedFace().has_value());
  EXPECT_EQ(announced, 3);
  faces.SetSelectedFont("");  // nothing selected, nothing asked for
  EXPECT_EQ(announced, 3);
}

TEST_F(PickerControls, FacePreviewFollowsTheHighlightWhileTheListIsOpen) {
  FontComboBox& faces = Faces();
  const FontFace* first = FirstFace(faces, true);
  ASSERT_NE(first, nullptr);
  faces.SetSelectedFont(first->name);
  FontPreview* preview = FontPreview::FromHandle(faces.Preview());
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(IsWindowVisible(faces.Preview()));

  // Opening the list shows the preview with the selected face.
  SendMessageW(faces.Combo(), CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_TRUE(IsWindowVisible(faces.Preview()));
  EXPECT_EQ(preview->Face(), first->name);
  RECT list;
  RECT shown;
  SendMessageW(faces.Combo(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
  GetWindowRect(faces.Preview(), &shown);
  EXPECT_GE(shown.left, list.right);  // beside the list, not over it

  // The preview catches up after the highlight moves, so the test pumps messages until the face
  // differs.
  SendMessageW(faces.Combo(), WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_TRUE(PumpUntil([&] { return preview->Face() != first->name; }, 2000));
  // The preview then shows the face at the current selection index.
  EXPECT_EQ(
      preview->Face(),
      faces.Items()[static_cast<std::size_t>(SendMessageW(faces.Combo(), CB_GETCURSEL, 0, 0))]);

  SendMessageW(faces.Combo(), CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(IsWindowVisible(faces.Preview()));
}

TEST_F(PickerControls, SizeBoxListsTheSizesOfTheFaceAndKeepsTheShownSize) {
  FontComboBox& faces = Faces();
  FontSizeComboBox& sizes = Sizes(faces);
  EXPECT_EQ(sizes.ItemCount(), 0);
  EXPECT_EQ(sizes.Text(), "");

  const FontFace* scalable = FirstFace(faces, true);
  const FontFace* another = FirstFace(faces, true, 1);
  ASSERT_NE(another, nullptr);
  // An empty text becomes "10", item 2 of the scalable sizes.
  faces.SetSelectedFont(scalable->name);
  EXPECT_EQ(sizes.Items(), ScalableSizeTexts());
  EXPECT_EQ(sizes.Text(), "10");  // the text was empty
  EXPECT_EQ(sizes.ItemIndex(), 2);

  struct Case {
    const char* shown;
    const char* after;
    int item;
  };
  // Typed numbers are kept whether or not they are listed: 12 is item 4, while 13 and 999 have no
  // item. The texts 0, 1000, letters and empty all become 10.
  const Case cases[] = {
      {"12", "12", 4},   {"13", "13", -1}, {"999", "999", -1}, {"0", "10", 2},
      {"1000", "10", 2}, {"abc", "10", 2}, {"", "10", 2},
  };
  const std::string names[] = {scalable->name, another->name};
  int turn = 0;
  for (const Case& c : cases) {
    SetWindowTextOf(sizes.Combo(), c.shown);
    // ++turn % 2 gives another face, then the first one, and so on, so each case sees a real
    // change of face.
    faces.SetSelectedFont(names[++turn % 2]);
    EXPECT_EQ(sizes.Text(), c.after) << c.shown;
    EXPECT_EQ(sizes.ItemIndex(), c.item) << c.shown;
  }

  // An unknown face empties both the list and the text.
  faces.SetSelectedFont("No Such Face");
  EXPECT_EQ(sizes.ItemCount(), 0);
  EXPECT_EQ(sizes.Text(), "");
  EXPECT_EQ(sizes.GetSelected(), -1);
}

TEST_F(PickerControls, SizeBoxTakesDigitsAndControlKeysOnly) {
  FontComboBox& faces = Faces();
  FontSizeComboBox& sizes = Sizes(faces);
  Type(sizes.Edit(), L"12");
  // With no face chosen, even digits are refused.
  EXPECT_EQ(sizes.Text(), "");  // no face: every key refused

  faces.SetSelectedFont(FirstFace(faces, true)->name);
  SetWindowTextW(sizes.Combo(), L"");
  // The full-width one (U+FF11) and the dotless i (U+0131) are no digits,
  // whatever their low byte.
  Type(sizes.Edit(), L"1a-2. x\uFF11\u0131");
  // Only '1' and '2' pass the filter.
  EXPECT_EQ(sizes.Text(), "12");
  EXPECT_EQ(sizes.GetSelected(), 12);
  // Backspace is a control key, so it is let through and deletes the '2'.
  Type(sizes.Edit(), L"\b");
  EXPECT_EQ(sizes.Text(), "1");
  SetWindowTextW(sizes.Combo(), L"");
  EXPECT_EQ(sizes.GetSelected(), -1);
}

TEST_F(PickerControls, SizeBoxReplacesUnusableSizesWhenTheFocusMovesOn) {
  FontComboBox& faces = Faces();
  FontSizeComboBox& sizes = Sizes(faces);
  const HWND other = OtherControl();
  faces.SetSelectedFont(FirstFace(faces, true)->name);
  struct Case {
    const char* typed;
    const char* after;
    int item;
  };
  const Case cases[] = {
      {"0", "10", 2}, {"", "10", 2}, {"1000", "10", 2}, {"12", "12", -1}, {"999", "999", -1},
  };
  for (const Case& c : cases) {
    SetFocus(sizes.Edit());
    // Clearing the item first shows that leaving the box keeps "12" without selecting the matching
    // item, unlike a change of face.
    sizes.SetItemIndex(-1);
    SetWindowTextOf(sizes.Combo(), c.typed);
    SetFocus(other);
    EXPECT_EQ(sizes.Text(), c.after) << c.typed;
    EXPECT_EQ(sizes.ItemIndex(), c.item) << c.typed;
  }

  // A window of its own taking the focus is no move to another control.
  const HWND elsewhere = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // A top-level window of the test's own taking the focus leaves the unusable "0" in place.
  SetFocus(sizes.Edit());
  SetWindowTextW(sizes.Combo(), L"0");
  SetFocus(elsewhere);
  EXPECT_EQ(sizes.Text(), "0");
  DestroyWindow(elsewhere);
}

TEST_F(PickerControls, SizeBoxReportsANonIntegerAndKeepsIt) {
  FontComboBox& faces = Faces();
  FontSizeComboBox& sizes = Sizes(faces);
  const HWND other = OtherControl();
  faces.SetSelectedFont(FirstFace(faces, true)->name);
  // ErrorBoxWatcher collects the texts of the error boxes that appear during the test.
  ErrorBoxWatcher boxes;
  SetFocus(sizes.Edit());
  SetWindowTextW(sizes.Combo(), L"99999999999");  // pasted: too long for 32 bits
  SetFocus(other);
  EXPECT_EQ(GetFocus(), other);  // the focus moves on; the box follows
  // The box appears only after the focus has moved, so the test pumps messages until one is seen.
  ASSERT_TRUE(PumpUntil([&] { return !boxes.Texts().empty(); }));
  EXPECT_EQ(boxes.Texts()[0], "'99999999999' は整数ではありません.");
  // The rejected text stays, and it yields no size.
  EXPECT_EQ(sizes.Text(), "99999999999");
  EXPECT_EQ(sizes.GetSelected(), -1);
}

TEST_F(PickerControls, RadioButtonsFormOneGroupWithOneTabStop) {
  RadioButton& twelve =
      *RadioButton::FromHandle(Create(RadioButton::Register(), 20, 69, 16, 16, 17));
  RadioButton& twentyFour =
      *RadioButton::FromHandle(Create(RadioButton::Register(), 21, 70, 36, 15, 17));
  // As a COLORREF (0x00BBGGRR), 0x0000FF is red, the dot colour checked below.
  twelve.SetMarkColor(0x0000FF);
  const auto tabStop = [](const RadioButton& radio) {
    return (GetWindowLongW(radio.Handle(), GWL_STYLE) & WS_TABSTOP) != 0;
  };
  // No radio starts checked or as a tab stop.
  EXPECT_FALSE(twelve.Checked() || twentyFour.Checked() || tabStop(twelve) || tabStop(twentyFour));

  // Checking one radio makes it the group's only tab stop.
  twentyFour.SetChecked(true);
  EXPECT_TRUE(twentyFour.Checked() && tabStop(twentyFour));
  EXPECT_FALSE(twelve.Checked() || tabStop(twelve));

  SetFocus(twelve.Handle());  // the focus checks it
  EXPECT_TRUE(twelve.Checked() && tabStop(twelve));
  EXPECT_FALSE(twentyFour.Checked() || tabStop(twentyFour));
  EXPECT_EQ(PixelAt(twelve.Handle(), 8, 8), RGB(255, 0, 0));
  EXPECT_EQ(PixelAt(twelve.Handle(), 0, 16), RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(twentyFour.Handle(), 7, 8), RGB(255, 255, 255));  // no dot

  // A click at (7,8) moves the check. This radio had no SetMarkColor call, and its dot reads
  // black.
  SendMessageW(twentyFour.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 8));
  SendMessageW(twentyFour.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(7, 8));
  EXPECT_TRUE(twentyFour.Checked());
  EXPECT_FALSE(twelve.Checked());
  EXPECT_EQ(PixelAt(twentyFour.Handle(), 7, 8), RGB(0, 0, 0));

  // The up arrow moves the focus to the other radio, and the focus checks it.
  SendMessageW(twentyFour.Handle(), WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(GetFocus(), twelve.Handle());
  EXPECT_TRUE(twelve.Checked());
}

TEST_F(PickerControls, CheckBoxToggles) {
  // Style 0 leaves out WS_TABSTOP.
  CheckBox& box = *CheckBox::FromHandle(Create(CheckBox::Register(), 30, 64, 128, 17, 18, 0));
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(PixelAt(box.Handle(), 7, 9), RGB(255, 255, 255));
  const auto click = [&box](int x, int y) {
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  };
  click(8, 9);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(PixelAt(box.Handle(), 7, 9), RGB(0, 0, 0));  // the tick
  click(8, 9);
  EXPECT_FALSE(box.Checked());
  // A press that is let go outside does nothing.
  SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 9));
  // The release point (40,9) lies outside the 17-pixel-wide box.
  SendMessageW(box.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(40, 9));
  EXPECT_FALSE(box.Checked());
  // The space character toggles the box just as a click does.
  SendMessageW(box.Handle(), WM_CHAR, ' ', 0);
  EXPECT_TRUE(box.Checked());
}

}  // namespace
}  // namespace vantrel
