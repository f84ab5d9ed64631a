#include "framework/DialogForm.h"

#include <tuple>
#include <utility>

#include "forms/ResourceIds.h"
#include "framework/Application.h"
#include "framework/HyperlinkLabel.h"
#include "framework/IconPicture.h"
#include "framework/PaintedControl.h"
#include "Main/ClockSizeRules.h"
#include "framework/ShadowLabel.h"
#include "framework/SkinnedButton.h"
#include "framework/StripedPanel.h"
#include "framework/TaskWindowLock.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDpi.h"

namespace vantrel {
namespace {

// Hides the dialog when a modal run ends, however it ends.
class ModalRunEnd final {
 public:
  explicit ModalRunEnd(HWND dialog) : dialog_(dialog), previous_(GetActiveWindow()) {}
  ~ModalRunEnd() {
    ShowWindow(dialog_, SW_HIDE);
    if (previous_ && IsWindow(previous_) && IsWindowEnabled(previous_)) SetActiveWindow(previous_);
  }
  ModalRunEnd(const ModalRunEnd&) = delete;
  ModalRunEnd& operator=(const ModalRunEnd&) = delete;

 private:
  HWND dialog_;
  HWND previous_;
};

}  // namespace

DialogForm::DialogForm(Component* owner, int templateId,
                       std::initializer_list<ControlRegistration> controlClasses)
    : Component(owner), layout_(GetModuleHandleW(nullptr), templateId) {
  for (ControlRegistration registration :
       {&StripedPanel::Register, &ShadowLabel::Register, &SkinnedButton::Register,
        &HyperlinkLabel::Register, &IconPicture::Register}) {
    registration();
  }
  for (ControlRegistration registration : controlClasses) registration();

  const HINSTANCE module = GetModuleHandleW(nullptr);
  handle_ = CreateDialogParamW(module, MAKEINTRESOURCEW(templateId), App().Handle(),
                               &DialogForm::Procedure, reinterpret_cast<LPARAM>(this));
  if (!handle_) {
    throw Exception("Dialog " + std::to_string(templateId) + " could not be created");
  }
  TurnOffSystemDialogScaling(handle_);
  LayOut(WindowDpi(handle_), Left(), Top());
}

void DialogForm::TextsChanged() { LayOut(dpi_, Left(), Top()); }

void DialogForm::LayOut(int dpi, int left, int top) {
  dpi_ = dpi;
  // The texts are measured in the font for this DPI.
  if (layout_.Font()) ApplyFont(*layout_.Font(), dpi);
  const SIZE client = layout_.ApplyTo(handle_, dpi, LayoutWidthDpi(dpi, TextsInBoxes()));
  PlaceWithClientSize(left, top, client, dpi);
  // Like every window of the program, the title bar shows the program icon,
  // at the sizes for this DPI.
  for (auto& [icon, kind, pixels] :
       {std::tuple<OwnedIcon&, WPARAM, int>{smallIcon_, ICON_SMALL, 16},
        {bigIcon_, ICON_BIG, 32}}) {
    const int size = ScaleForDpi(pixels, dpi);
    OwnedIcon loaded(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAINICON),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
    SendMessageW(handle_, WM_SETICON, kind, reinterpret_cast<LPARAM>(loaded.Get()));
    icon = std::move(loaded);  // the one the window showed until now goes
  }
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

std::vector<TextInBox> DialogForm::TextsInBoxes() const {
  std::vector<TextInBox> texts;
  for (const DialogLayout::Item& item : layout_.Items()) {
    if (const auto* control = PaintedControl::FromHandle(GetDlgItem(handle_, item.id))) {
      texts.push_back({item.bounds.left, item.bounds.right, control->TextWidth()});
    }
  }
  return texts;
}

void DialogForm::PlaceWithClientSize(int left, int top, SIZE client, int dpi) {
  const SIZE outer = WindowSizeForClient(handle_, client, dpi);
  SetWindowPos(handle_, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // A frame other than the one foreseen (a system that keeps the frame of the
  // DPI the window started with) is made up for, so that no control is cut off.
  RECT now;
  GetClientRect(handle_, &now);
  if (now.right != client.cx || now.bottom != client.cy) {
    SetWindowPos(handle_, nullptr, 0, 0, outer.cx + client.cx - now.right,
                 outer.cy + client.cy - now.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void DialogForm::ApplyFont(const DialogLayout::FontSpec& spec, int dpi) {
  LOGFONTW font{};
  font.lfHeight = -CharacterHeightForPoints(spec.pointSize, dpi);
  font.lfWeight = spec.weight;
  font.lfItalic = spec.italic;
  font.lfCharSet = spec.charset;
  spec.face.copy(font.lfFaceName, LF_FACESIZE - 1);
  font_.Reset(CreateFontIndirectW(&font));
  for (HWND child = GetWindow(handle_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  }
}

DialogForm::~DialogForm() {
  if (handle_) {
    SetWindowLongPtrW(handle_, DWLP_USER, 0);
    DestroyWindow(handle_);
  }
}

std::string DialogForm::Caption() const { return WindowTextOf(handle_); }

RECT DialogForm::Bounds() const {
  RECT bounds;
  GetWindowRect(handle_, &bounds);
  return bounds;
}

int DialogForm::Left() const { return Bounds().left; }

int DialogForm::Top() const { return Bounds().top; }

int DialogForm::Width() const { return Bounds().right - Bounds().left; }

int DialogForm::Height() const { return Bounds().bottom - Bounds().top; }

void DialogForm::SetPlace(int left, int top) {
  SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogForm::CenterOnScreen() {
  SetPlace((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2,
           (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2);
}

ModalResult DialogForm::ShowModal() {
  if (position_ == Position::ScreenCenter) CenterOnScreen();
  modalResult_ = ModalResult::None;
  modal_ = true;
  {
    const ModalRunEnd end(handle_);
    // Released before the dialog hides, so that activation returns to them.
    const TaskWindowLock lock(handle_);
    ShowWindow(handle_, SW_SHOW);
    for (;;) {
      if (App().Terminated()) modalResult_ = ModalResult::Cancel;
      if (modalResult_ != ModalResult::None) break;
      App().HandleMessage();
    }
  }
  modal_ = false;
  return modalResult_;
}

void DialogForm::Close() {
  if (modal_) {
    modalResult_ = ModalResult::Cancel;
  } else {
    ShowWindow(handle_, SW_HIDE);
  }
}

bool DialogForm::DialogMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case kDpiChangedMessage: {
      // The suggested rectangle's corner is taken; its size is the old one
      // scaled, and the layout at the new DPI knows better.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      LayOut(HIWORD(wParam), suggested.left, suggested.top);
      result = TRUE;
      return true;
    }
    case WM_CLOSE:  // the close box and Alt+F4
      Close();
      result = TRUE;
      return true;
    case WM_GETFONT:
      if (!font_) break;
      SetWindowLongPtrW(handle_, DWLP_MSGRESULT, reinterpret_cast<LONG_PTR>(font_.Get()));
      result = TRUE;
      return true;
    case WM_COMMAND:
      // Enter and Escape arrive as IDOK and IDCANCEL from no control: without
      // a default or cancel button they do nothing.
      if ((LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) && lParam == 0) {
        result = TRUE;
        return true;
      }
      break;
  }
  return false;
}

INT_PTR CALLBACK DialogForm::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<DialogForm*>(lParam)->handle_ = window;
    return TRUE;
  }
  auto* self = reinterpret_cast<DialogForm*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!self) return FALSE;
  try {
    INT_PTR result = FALSE;
    return self->DialogMessage(message, wParam, lParam, result) ? result : FALSE;
  } catch (...) {
    App().HandleException();
    return TRUE;
  }
}

}  // namespace vantrel
