/*
 * Hosts a standard COMBOBOX child, made on WM_CREATE, over this window's whole client area. Font,
 * size, focus and enable changes are passed on to it, and its owner-draw and WM_COMMAND messages
 * go to the virtual hooks DrawItem and ComboNotified. The item accessors wrap CB_ messages and
 * convert between the box's wide text and UTF-8 strings. FitFieldHeight runs after the box is
 * made, after every WM_SETFONT and after every resize, so the closed box keeps this window's
 * height.
 */
#include "framework/HostedComboBox.h"

#include "framework/UnicodeText.h"

namespace vantrel {
namespace {

constexpr int kComboId = 1;
// Room for the dropped-down list below the field.
constexpr int kListHeight = 240;

}  // namespace

HostedComboBox::HostedComboBox(HWND handle, DWORD comboStyle)
    : ControlWindow(handle), comboStyle_(comboStyle) {
  // Tab navigation looks into this window for the box's tab stop.
  const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
  // The tab stop is moved, not copied: CreateCombo builds the box with comboStyle_, so the box
  // carries WS_TABSTOP and this window no longer does.
  if (style & WS_TABSTOP) {
    comboStyle_ |= WS_TABSTOP;
    SetWindowLongPtrW(handle, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  }
  SetWindowLongPtrW(handle, GWL_EXSTYLE,
                    GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}

int HostedComboBox::ItemCount() const {
  return static_cast<int>(SendMessageW(combo_, CB_GETCOUNT, 0, 0));
}

std::string HostedComboBox::ItemText(int index) const {
  // The length excludes the terminating null, so the buffer gets one more character for the null
  // CB_GETLBTEXT writes, which the resize then drops; "12" gives a length of 2 and a buffer of 3.
  // An index with no item yields CB_ERR and an empty string.
  const LRESULT length = SendMessageW(combo_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(combo_, CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return ToUtf8(text);
}

std::vector<std::string> HostedComboBox::Items() const {
  std::vector<std::string> items;
  const int count = ItemCount();
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items.push_back(ItemText(i));
  return items;
}

int HostedComboBox::ItemIndex() const {
  return static_cast<int>(SendMessageW(combo_, CB_GETCURSEL, 0, 0));
}

void HostedComboBox::SetItemIndex(int index) {
  // An index at or past the end becomes -1, which clears the selection: with 5 items, index 7
  // selects nothing.
  SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(index < ItemCount() ? index : -1), 0);
}

std::string HostedComboBox::ComboText() const { return WindowTextOf(combo_); }

void HostedComboBox::AddItem(std::string_view text) {
  // The wide temporary lives until the end of this statement, so its pointer stays valid for the
  // whole SendMessageW call.
  SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

// Default hook: draws nothing, for boxes that are not owner-drawn.
void HostedComboBox::DrawItem(const DRAWITEMSTRUCT&) {}

// Default hook: ignores every notification.
void HostedComboBox::ComboNotified(WORD) {}

void HostedComboBox::CreateCombo() {
  RECT client;
  GetClientRect(Handle(), &client);
  // The height given is the client height plus Scaled(kListHeight); for a drop-down box the extra
  // part is the room its list opens into.
  combo_ = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | comboStyle_, 0,
                           0, client.right, client.bottom + Scaled(kListHeight), Handle(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)),
                           GetModuleHandleW(nullptr), nullptr);
  FitFieldHeight();
}

// The box's window rectangle, which FitFieldHeight reads as the height of the closed box.
int HostedComboBox::ClosedHeight() const {
  RECT closed;
  GetWindowRect(combo_, &closed);
  return closed.bottom - closed.top;
}

// The closed box fills this window's height exactly, whatever its font. The
// field height asked for and the box's height differ by a frame whose size
// the platform knows: one request measures it.
void HostedComboBox::FitFieldHeight() {
  RECT client;
  GetClientRect(Handle(), &client);
  // Passing -1 as the index reads and sets the height of the selection field rather than of list
  // items.
  const auto probe =
      static_cast<int>(SendMessageW(combo_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  SendMessageW(combo_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), probe);
  // The frame is the closed height minus the field height: a 24-pixel client, a 21-pixel closed
  // box and a 15-pixel field give a 6-pixel frame and an 18-pixel field.
  const int field = client.bottom - (ClosedHeight() - probe);
  // When the client is no taller than the frame, the field height is left as it is.
  if (field <= 0) return;
  SendMessageW(combo_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  // For a fixed owner-drawn box, index 0 sets the height shared by all list items, so they match
  // the field.
  if (comboStyle_ & CBS_OWNERDRAWFIXED) SendMessageW(combo_, CB_SETITEMHEIGHT, 0, field);
}

LRESULT HostedComboBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateCombo();
      // Returning -1 from WM_CREATE makes the window's creation fail when the box could not be
      // made.
      return combo_ ? 0 : -1;
    case WM_SETFONT:
      // Stored only so WM_GETFONT can return it.
      font_ = reinterpret_cast<HFONT>(wParam);
      SendMessageW(combo_, WM_SETFONT, wParam, lParam);
      FitFieldHeight();
      return 0;
    case WM_SIZE:
      // A layout pass may size this window after the box was made.
      if (combo_) {
        // LOWORD and HIWORD carry the new client width and height; the list room is added again as
        // in CreateCombo.
        SetWindowPos(combo_, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam) + Scaled(kListHeight),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        FitFieldHeight();
      }
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS:
      // Focus given to the host goes straight to the box.
      SetFocus(combo_);
      return 0;
    case WM_ENABLE:
      EnableWindow(combo_, static_cast<BOOL>(wParam));
      return 0;
    case WM_MEASUREITEM:
      // Answered before the font is known; FitFieldHeight sets the real height.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 14;
      return TRUE;
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      // Only messages from this window's own box are handled; HIWORD(wParam) is the CBN_ code.
      if (reinterpret_cast<HWND>(lParam) == combo_) ComboNotified(HIWORD(wParam));
      return 0;
    default:
      return ControlWindow::WndProc(message, wParam, lParam);
  }
}

}  // namespace vantrel
