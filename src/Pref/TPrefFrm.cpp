/*
 * Builds the Preferences dialog from its template items, fills them from `model_` in LoadSettings,
 * and reads them back through Values whenever Apply or Ok is pressed. `model_` reaches the clock
 * only through `clockWindow`, which forwards each call to `MainFrm`. The dialog therefore needs
 * `MainFrm` set before it is constructed: both the placement and the model's first read go through
 * that pointer.
 */
#include "Pref/TPrefFrm.h"

#include <string>
#include <string_view>

#include "Main/TMainFrm.h"
#include "Pref/DialogPlacement.h"
#include "Pref/ItemMatch.h"
#include "Pref/PreferencesClock.h"
#include "forms/ResourceIds.h"
#include "framework/CheckBox.h"
#include "framework/ColorComboBox.h"
#include "framework/FontComboBox.h"
#include "framework/FontSizeComboBox.h"
#include "framework/RadioButton.h"
#include "framework/ShadowLabel.h"
#include "framework/SkinnedButton.h"
#include "framework/StripedPanel.h"
#include "framework/UnicodeText.h"

namespace vantrel {

TPrefFrm* PrefFrm = nullptr;

namespace {

// Mark colours of the two time-format radio buttons.
constexpr TColor kTwelveHourDot = clRed;
constexpr TColor kTwentyFourHourDot = clBlack;

// The platform's locale-aware comparison without regard to case.
bool EqualsForLocale(std::string_view item, std::string_view wanted) {
  // Lengths are passed explicitly, so the converted strings need no terminator counted and a
  // string_view that is not null-terminated still compares correctly.
  const std::wstring wideItem = ToWide(item);
  const std::wstring wideWanted = ToWide(wanted);
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wideItem.data(),
                        static_cast<int>(wideItem.size()), wideWanted.data(),
                        static_cast<int>(wideWanted.size())) == CSTR_EQUAL;
}

// The clock window as the dialog's rules see it.
class ClockWindow final : public PreferencesClock {
 public:
  // TMainFrm derives from ClockSettings, so the clock window itself is the settings object the
  // model edits.
  ClockSettings& Settings() override { return *MainFrm; }
  void ShowSettings() override { MainFrm->ApplyFont(); }
  void SaveSettings() override {
    const ScreenPosition place = MainFrm->PlaceToSave();
    MainFrm->SaveConfig(place.left, place.top);
  }
};

// One shared instance with no fields of its own, used by the model of every dialog built here.
ClockWindow clockWindow;

}  // namespace

TPrefFrm::TPrefFrm(Component* owner)
    : DialogForm(owner, IDD_PREF,
                 {&RadioButton::Register, &CheckBox::Register, &ColorComboBox::Register,
                  &FontComboBox::Register, &FontSizeComboBox::Register}),
      AdvPanel1(Item<StripedPanel>(IDC_PREF_PANEL)),
      LMDSimpleLabel1(Item<ShadowLabel>(IDC_PREF_FORMAT_LABEL)),
      disp_12(Item<RadioButton>(IDC_PREF_DISP12)),
      disp_24(Item<RadioButton>(IDC_PREF_DISP24)),
      HSNeoBtn1(Item<SkinnedButton>(IDC_PREF_OK)),
      HSNeoBtn2(Item<SkinnedButton>(IDC_PREF_CANCEL)),
      LMDSimpleLabel2(Item<ShadowLabel>(IDC_PREF_FONT_LABEL)),
      LMDSimpleLabel3(Item<ShadowLabel>(IDC_PREF_COLOR_LABEL)),
      colorFont(Item<ColorComboBox>(IDC_PREF_COLOR)),
      fontName(Item<FontComboBox>(IDC_PREF_FONT)),
      sizeFont(Item<FontSizeComboBox>(IDC_PREF_SIZE)),
      LMDSimpleLabel4(Item<ShadowLabel>(IDC_PREF_SIZE_LABEL)),
      LMDSimpleLabel5(Item<ShadowLabel>(IDC_PREF_STYLE_LABEL)),
      styleBold(Item<CheckBox>(IDC_PREF_BOLD)),
      styleUnderline(Item<CheckBox>(IDC_PREF_UNDERLINE)),
      LMDSimpleLabel6(Item<ShadowLabel>(IDC_PREF_DISP12_LABEL)),
      LMDSimpleLabel7(Item<ShadowLabel>(IDC_PREF_DISP24_LABEL)),
      LMDSimpleLabel8(Item<ShadowLabel>(IDC_PREF_BOLD_LABEL)),
      LMDSimpleLabel9(Item<ShadowLabel>(IDC_PREF_UNDERLINE_LABEL)),
      HSNeoBtn3(Item<SkinnedButton>(IDC_PREF_APPLY)),
      model_(clockWindow, &EqualsForLocale) {
  disp_12->SetMarkColor(kTwelveHourDot);
  disp_24->SetMarkColor(kTwentyFourHourDot);
  sizeFont->LinkTo(*fontName);
  HSNeoBtn1->onClick = [this] { HSNeoBtn1Click(); };
  HSNeoBtn2->onClick = [this] { HSNeoBtn2Click(); };
  HSNeoBtn3->onClick = [this] { HSNeoBtn3Click(); };
  // The caption labels act on their controls, so a click on the text checks or toggles like a
  // click on the control itself.
  LMDSimpleLabel6->onClick = [this] { LMDSimpleLabel6Click(); };
  LMDSimpleLabel7->onClick = [this] { LMDSimpleLabel7Click(); };
  LMDSimpleLabel8->onClick = [this] { LMDSimpleLabel8Click(); };
  LMDSimpleLabel9->onClick = [this] { LMDSimpleLabel9Click(); };
  // Runs last, once every item pointer and `model_` are initialised and the handlers are wired.
  LoadSettings();
}

void TPrefFrm::LoadSettings() {
  const PreferenceSelection selection = model_.Selection();
  (selection.twelveHours ? disp_12 : disp_24)->SetChecked(true);
  PlaceBelowClock();
  fontName->SetSelectedFont(selection.face);
  colorFont->SetItemIndex(
      SelectionIndex(selection.colorItem, static_cast<std::size_t>(colorFont->ItemCount())));
  // The size is looked up among the size list's own items, and both indexes are passed with their
  // list's item count.
  sizeFont->SetItemIndex(SelectionIndex(FirstSizeItem(sizeFont->Items(), selection.size),
                                        static_cast<std::size_t>(sizeFont->ItemCount())));
  styleBold->SetChecked(selection.style.bold);
  styleUnderline->SetChecked(selection.style.underline);
}

void TPrefFrm::PlaceBelowClock() {
  const TMainFrm& clock = *MainFrm;
  // Only the primary screen's size is given, from SM_CXSCREEN and SM_CYSCREEN, along with the
  // clock's rectangle and the dialog's size.
  const ScreenPosition place =
      PreferencesPosition({clock.Left(), clock.Top(), clock.Width(), clock.Height()}, Width(),
                          Height(), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  SetPlace(place.left, place.top);
}

PreferenceValues TPrefFrm::Values() const {
  // The format comes from `disp_12` alone, so 24 hours is any state where it is unchecked. The
  // size is the box's text, so a typed size counts as well as a listed one.
  return {disp_12->Checked(),
          fontName->GetSelectedFont(),
          colorFont->GetSelectedColorName(),
          sizeFont->Text(),
          {styleBold->Checked(), styleUnderline->Checked()}};
}

void TPrefFrm::HSNeoBtn1Click() {
  // Applies and saves before ending the modal run with Ok.
  model_.ApplyAndSave(Values());
  SetModalResult(ModalResult::Ok);
}

// Only closes: anything an earlier Apply set on the clock stays, unsaved.
void TPrefFrm::HSNeoBtn2Click() { Close(); }

// Changes the clock without saving; the file keeps its old values until Ok.
void TPrefFrm::HSNeoBtn3Click() { model_.Apply(Values()); }

void TPrefFrm::LMDSimpleLabel6Click() { disp_12->SetChecked(true); }

void TPrefFrm::LMDSimpleLabel7Click() { disp_24->SetChecked(true); }

void TPrefFrm::LMDSimpleLabel8Click() { styleBold->Toggle(); }

void TPrefFrm::LMDSimpleLabel9Click() { styleUnderline->Toggle(); }

bool TPrefFrm::DialogMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_SHOWWINDOW && wParam) {
    // The focus starts on the checked radio button, once the dialog is active.
    const RadioButton* checked = disp_12->Checked() ? disp_12 : disp_24;
    // With lParam TRUE, WM_NEXTDLGCTL takes wParam as the control's handle. Posting rather than
    // sending delays the move until the showing is done.
    PostMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(checked->Handle()), TRUE);
  }
  // Every message still reaches the base handler; the focus step only adds to it.
  return DialogForm::DialogMessage(message, wParam, lParam, result);
}

}  // namespace vantrel
