#include "Main/TMainFrm.h"

#include <windows.h>

#include <iterator>
#include <memory>

#include "Main/ClockMenu.h"
#include "Main/ClockSizeRules.h"
#include "About/TAboutFrm.h"
#include "LayeredForm/TLayeredForm.h"
#include "LayeredForm/Win32LayeredFormPlatform.h"
#include "Main/TimeText.h"
#include "Pref/FontStyleBits.h"
#include "Pref/TPrefFrm.h"
#include "config/ColorName.h"
#include "config/SettingsPath.h"
#include "config/TIniFile.h"
#include "forms/ResourceIds.h"
#include "framework/Application.h"
#include "framework/ColorPixel.h"
#include "framework/Label.h"
#include "framework/ModulePath.h"
#include "framework/PopupMenu.h"
#include "framework/MonitorAreas.h"
#include "framework/SecondTimer.h"
#include "framework/SystemFolder.h"
#include "framework/SystemTimeSource.h"
#include "framework/Timer.h"
#include "framework/TrayIcon.h"
#include "framework/Utf8.h"
#include "framework/Win32Color.h"
#include "framework/WindowDpi.h"
#include "texts/UiTexts.h"
#include "tray/DateText.h"
#include "version/TProjectRcVersion.h"

namespace vantrel {

TMainFrm* MainFrm = nullptr;

namespace {

std::wstring SettingsPath() { return SettingsPathForModule(ModulePath()); }

}  // namespace

TMainFrm::TMainFrm(Component* owner) : TMainFrm(owner, SystemTimeSource::Instance()) {}

TMainFrm::TMainFrm(Component* owner, TimeSource& clock) : Win32Form(owner), clock_(clock) {
  // The layout: window settings first, then the components in order.
  SetCaption("MainFrm");
  SetLeft(194);
  SetTop(107);
  SetWidth(167);
  SetHeight(75);
  // The background is clNone, and clNone is what gets keyed out.
  SetColor(clNone);
  SetTransparentColor(true);
  SetAlphaBlendValue(0);
  onShow = [this] { FormShow(); };

  LayeredForm1 = new TLayeredForm(this, Win32LayeredFormPlatform::Instance());
  LayeredForm1->SetAlpha(255);
  LayeredForm1->SetColorKey(clNone);
  LayeredForm1->SetLayerType(ltColorKey);

  Clock_Timer = new SecondTimer(this, clock_);
  Clock_Timer->onTimer = [this] { Clock_TimerTimer(); };

  PopMenu = new PopupMenu(this);
  for (const ClockMenuItem& item : ClockMenuItems()) {
    if (item.command) {
      PopMenu->Add(item.text, [this, command = *item.command] { Run(command); });
    } else {
      PopMenu->AddSeparator();
    }
  }
  onContextPopup = [this](int x, int y) { PopMenu->Popup(x, y); };

  TrayIcon = new vantrel::TrayIcon(this);
  TrayIcon->LoadIconResource(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAINICON));
  TrayIcon->SetHint(VANTREL_TEXT_SHORT_TITLE);
  TrayIcon->onClick = [this](TrayButton, TrayShift, int, int) { RxTrayIcon1Click(); };
  TrayIcon->onMouseMove = [this](TrayShift, int, int) { TrayIconMouseMove(); };
  // The icon joins the notification area once the clock has been drawn (a
  // timer's message comes after the first paint): the shell may take a while
  // to answer the first icon of a session, and the clock should not wait.
  TrayIcon->SetActive(false);
  TrayIconDelay = new Timer(this, USER_TIMER_MINIMUM);
  TrayIconDelay->onTimer = [this] {
    TrayIconDelay->SetEnabled(false);
    TrayIcon->SetActive(true);
  };

  timeText = new Label(this);
  timeText->SetFont({"ＭＳ Ｐゴシック", 12, clWindowText, false, false});
  timeText->SetColor(clNone);  // the window's colour: keyed out with the background
  timeText->SetCaption("timeText");
  timeText->mouse.onDoubleClick = [this] { timeText2DblClick(); };

  for (MouseEvents* events : {&mouse, &timeText->mouse}) {
    events->onDown = [this](MouseButton button, int x, int y) { timeText2MouseDown(button, x, y); };
    events->onMove = [this](int x, int y) { timeText2MouseMove(x, y); };
    events->onUp = [this](MouseButton button, int x, int y) { timeText2MouseUp(button, x, y); };
  }
  LoadedComponents();

  LoadConfig();
  fontDpi_ = WindowDpi(Hwnd());
  ApplyFont();
  UpdateTime();
  const Extent size = InitialClockSize({timeText->Width(), timeText->Height()});
  placing_ = true;
  SetBounds(posX, posY, size.width, size.height);
  KeepReachable();
  if (const int dpi = WindowDpi(Hwnd()); dpi != fontDpi_) FollowDpi(dpi, Left(), Top());
  placing_ = false;
  const auto version = std::make_unique<TProjectRcVersion>();
  version->GetFileVersion(versionText, sizeof versionText);  // stays empty when unreadable
}

TMainFrm::~TMainFrm() {
  if (MainFrm == this) MainFrm = nullptr;
}

void TMainFrm::CreateParams(WindowParams& params) {
  params.style = WS_POPUP;
  // Owned by the hidden application window, so the clock has no taskbar
  // entry; a tool window, so the task switcher does not list it either.
  params.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  params.owner = App().Handle();
}

LRESULT TMainFrm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Heard here rather than by a hidden window of its own, which would cost
  // the start-up a window.
  if (message == WM_SETTINGCHANGE) locale_.Refresh();
  // The time was set, or the machine woke up: the time text catches up now.
  const bool resumed = message == WM_POWERBROADCAST &&
                       (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND);
  if ((message == WM_TIMECHANGE || resumed) && Clock_Timer) Clock_Timer->Realign();
  if (message == WM_DISPLAYCHANGE) KeepReachable();
  if (message == kGetDpiScaledSizeMessage) {
    *reinterpret_cast<SIZE*>(lParam) = SizeForDpi(LOWORD(wParam));
    return TRUE;
  }
  if (message == kDpiChangedMessage) {
    DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    return 0;
  }
  return Win32Form::WndProc(message, wParam, lParam);
}

void TMainFrm::UpdateTime() {
  const std::string text = FormatTimeText(dispFormat, clock_.Now(), locale_.TimeSeparator());
  timeText->SetCaption(" ");
  timeText->SetWidth(0);
  timeText->Invalidate();
  Invalidate();
  timeText->SetCaption(text);
  timeText->Invalidate();
  if (const auto width = MidnightClockWidth(clock_.Now(), timeText->Width())) SetWidth(*width);
}

void TMainFrm::ApplyFont() {
  LabelFont font = timeText->Font();
  // As much of the name as a font description holds, in whole characters.
  if (!dispFontName.empty()) font.face = CutToUtf16Units(dispFontName, LF_FACESIZE - 1);
  font.height = CharacterHeightForPoints(dispFontSize, fontDpi_);
  try {
    font.color = ColorFromName(dispFontColor);
  } catch (...) {
    timeText->SetFont(font);  // face and size stay applied when the colour is not usable
    throw;
  }
  const StyleChecks style = ClockStyleFromCode(dispFontStyle);
  font.bold = style.bold;
  font.underline = style.underline;
  timeText->SetFont(font);
  // The digits must never have the colour that is keyed out.
  if (const TColor key = KeyColorForDigits(ColorRefFor(font.color));
      key != LayeredForm1->ColorKey()) {
    SetColor(key);
    timeText->SetColor(key);
    LayeredForm1->SetColorKey(key);
  }
  const Extent grown =
      ClockSizeAfterFontChange({Width(), Height()}, {timeText->Width(), timeText->Height()});
  if (grown.width != Width() || grown.height != Height()) {
    SetBounds(Left(), Top(), grown.width, grown.height);
  }
}

void TMainFrm::DpiChanged(int dpi, const RECT& suggested) {
  // Moving to the suggested place can put the clock on a monitor of another
  // DPI again, whose change would arrive inside this one, and so on: a clock
  // across two monitors would bounce between them. Such a change is left out.
  if (followingDpi_) return;
  followingDpi_ = true;
  struct Done {
    bool& following;
    ~Done() { following = false; }
  } done{followingDpi_};
  // The place the clock takes at start stands: the suggested one is the old
  // rectangle scaled, not where the settings put the clock.
  if (placing_) {
    FollowDpi(dpi, Left(), Top());
  } else {
    FollowDpi(dpi, suggested.left, suggested.top);
  }
}

LabelFont TMainFrm::FontForDpi(int dpi) const {
  LabelFont font = timeText->Font();
  font.height = CharacterHeightForPoints(dispFontSize, dpi);
  return font;
}

SIZE TMainFrm::SizeForDpi(int dpi) const {
  const SIZE label = timeText->ExtentWith(FontForDpi(dpi));
  const Extent size = InitialClockSize({label.cx, label.cy});
  return {size.width, size.height};
}

void TMainFrm::FollowDpi(int dpi, int left, int top) {
  const int previous = fontDpi_;
  fontDpi_ = dpi;
  timeText->SetFont(FontForDpi(dpi));
  if (drag_.dragging()) {
    drag_.ScaleGrabPoint(dpi, previous);
    POINT pointer{};
    GetCursorPos(&pointer);
    left = pointer.x - drag_.dragX();
    top = pointer.y - drag_.dragY();
  }
  const Extent size = InitialClockSize({timeText->Width(), timeText->Height()});
  SetBounds(left, top, size.width, size.height);
}

void TMainFrm::KeepReachable() {
  const ScreenPosition place =
      savedPlace_.Reachable({Left(), Top(), Width(), Height()}, MonitorAreas());
  if (place != ScreenPosition{Left(), Top()}) SetBounds(place.left, place.top, Width(), Height());
}

ScreenPosition TMainFrm::PlaceToSave() const { return savedPlace_.ToSave({Left(), Top()}); }

void TMainFrm::Clock_TimerTimer() { UpdateTime(); }

void TMainFrm::FormShow() { ShowWindow(App().Handle(), SW_HIDE); }

void TMainFrm::LoadConfig() {
  static_cast<ClockSettings&>(*this) = LoadClockSettings(TIniFile(SettingsPath()));
}

void TMainFrm::SaveConfig(std::int32_t x, std::int32_t y) {
  // The file keeps the last face its code page could hold: TIniFile leaves
  // out a text that would read back as another.
  TIniFile ini(SettingsPath());
  SaveClockSettings(ini, *this, x, y);
}

void TMainFrm::timeText2MouseDown(MouseButton, int x, int y) {
  drag_.Press(x, y);
  Clock_Timer->SetEnabled(false);
}

void TMainFrm::timeText2MouseMove(int x, int y) {
  if (const auto shift = drag_.Move(x, y)) {
    SetLeft(Left() + shift->dx);
    SetTop(Top() + shift->dy);
    timeText->Repaint();
  }
}

void TMainFrm::timeText2MouseUp(MouseButton, int x, int y) {
  const Offset shift = drag_.Release(x, y);
  SetLeft(Left() + shift.dx);
  SetTop(Top() + shift.dy);
  Clock_Timer->SetEnabled(true);
  savedPlace_.Dragged();
  SaveConfig(Left(), Top());
}

void TMainFrm::timeText2DblClick() { StartSystemProgram(L"control.exe", L"timedate.cpl"); }

void TMainFrm::RxTrayIcon1Click() {
  POINT cursor{};
  GetCursorPos(&cursor);
  SetForegroundWindow(Hwnd());
  PopMenu->Popup(cursor.x, cursor.y);
}

void TMainFrm::TrayIconMouseMove() {
  TrayIcon->SetHint(FormatDateText(clock_.Now(), locale_.DateSeparator()));
}

void TMainFrm::Run(ClockCommand command) {
  switch (command) {
    case ClockCommand::kPreferences:
      PreferencesP1Click();
      break;
    case ClockCommand::kQuit:
      QuitQ1Click();
      break;
    case ClockCommand::kAbout:
      About1Click();
      break;
  }
}

void TMainFrm::QuitQ1Click() { Close(); }

void TMainFrm::PreferencesP1Click() {
  RunDialog(PrefFrm, ClockMenuPosition(ClockCommand::kPreferences));
}

void TMainFrm::About1Click() {
  RunDialog(AboutFrm, ClockMenuPosition(ClockCommand::kAbout), std::string_view(versionText));
}

}  // namespace vantrel
