#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/MessageWindow.h"
#include "framework/PopupMenu.h"
#include "framework/UnicodeText.h"
#include "framework/Win32Form.h"

namespace vantrel {
namespace {

void DispatchPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The clock's menu, counting the runs of each item's handler.
class ClockMenu : public ::testing::Test {
 protected:
  ClockMenu() : menu_(&form_) {
    menu_.Add("Preferences(&P)", [this] { ++runs_[0]; });
    menu_.AddSeparator();
    menu_.Add("Quit(&Q)", [this] { ++runs_[2]; });
    menu_.AddSeparator();
    menu_.Add("About(&A)", [this] { ++runs_[4]; });
  }

  std::string Caption(int index) const {
    wchar_t caption[64] = {};
    GetMenuStringW(menu_.Handle(), static_cast<UINT>(index), caption, 64, MF_BYPOSITION);
    return ToUtf8(caption);
  }
  UINT State(int index) const {
    return GetMenuState(menu_.Handle(), static_cast<UINT>(index), MF_BYPOSITION);
  }
  std::vector<bool> EnabledItems() const {
    std::vector<bool> enabled;
    for (int index = 0; index < menu_.Count(); ++index) enabled.push_back(menu_.Enabled(index));
    return enabled;
  }

  // Opens the menu with keys already waiting for it, as if typed at once.
  void PopupWithKeys(std::initializer_list<WPARAM> characters) {
    const HWND owner = form_.Hwnd();
    for (WPARAM character : characters) PostMessageW(owner, WM_CHAR, character, 0);
    // Whatever the keys did, the escape closes a menu still open.
    PostMessageW(owner, WM_KEYDOWN, VK_ESCAPE, 0);
    menu_.Popup(200, 150);
  }

  Win32Form form_{nullptr};
  PopupMenu menu_;
  int runs_[5] = {};
};

TEST_F(ClockMenu, AddressesItemsByPositionWithSeparatorsCounted) {
  ASSERT_EQ(menu_.Count(), 5);
  ASSERT_EQ(GetMenuItemCount(menu_.Handle()), 5);
  EXPECT_EQ(Caption(0), "Preferences(&P)");
  EXPECT_EQ(Caption(2), "Quit(&Q)");
  EXPECT_EQ(Caption(4), "About(&A)");
  for (int index : {1, 3}) EXPECT_TRUE(State(index) & MF_SEPARATOR) << index;
  for (int index : {0, 2, 4}) {
    EXPECT_EQ(State(index) & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED), 0u) << index;
  }
  EXPECT_EQ(GetMenuDefaultItem(menu_.Handle(), TRUE, 0), static_cast<UINT>(-1));
}

TEST_F(ClockMenu, GreysOnlyTheItemAtTheIndexWhileDisabled) {
  menu_.Disable(0);
  EXPECT_TRUE(State(0) & MF_GRAYED);
  EXPECT_EQ(EnabledItems(), (std::vector<bool>{false, false, true, false, true}));
  menu_.Disable(4);
  menu_.Enable(0);
  EXPECT_FALSE(State(0) & MF_GRAYED);
  EXPECT_TRUE(State(4) & MF_GRAYED);
  EXPECT_EQ(EnabledItems(), (std::vector<bool>{true, false, true, false, false}));
  menu_.Enable(4);
  EXPECT_EQ(EnabledItems(), (std::vector<bool>{true, false, true, false, true}));
  EXPECT_FALSE(menu_.Enabled(5)) << "no such item";
}

TEST_F(ClockMenu, RunsAPostedItemOnceFromTheMessageLoop) {
  PostMessageW(menu_.Window(), WM_COMMAND, PopupMenu::CommandOf(4), 0);
  EXPECT_EQ(runs_[4], 0);
  DispatchPending();
  DispatchPending();
  EXPECT_EQ(runs_[0] + runs_[2] + runs_[4], 1);
  EXPECT_EQ(runs_[4], 1);
  // Separators and unknown numbers run nothing.
  for (int index : {1, 3, 5, -1}) {
    PostMessageW(menu_.Window(), WM_COMMAND, PopupMenu::CommandOf(index), 0);
  }
  DispatchPending();
  EXPECT_EQ(runs_[0] + runs_[2] + runs_[4], 1);
}

TEST_F(ClockMenu, ChoosesAnItemByItsLetterAndRunsItAfterTheMenuCloses) {
  PopupWithKeys({'q'});
  EXPECT_EQ(runs_[2], 0) << "ran inside the menu's loop";
  DispatchPending();
  EXPECT_EQ(runs_[2], 1);
  PopupWithKeys({'a'});
  DispatchPending();
  EXPECT_EQ(runs_[4], 1);
  EXPECT_EQ(runs_[0] + runs_[2] + runs_[4], 2);
}

TEST_F(ClockMenu, AGreyedItemCannotBeChosen) {
  menu_.Disable(0);
  PopupWithKeys({'p'});
  DispatchPending();
  EXPECT_EQ(runs_[0], 0);
  menu_.Enable(0);
  PopupWithKeys({'p'});
  DispatchPending();
  EXPECT_EQ(runs_[0], 1);
}

// Looks at the open menu from a timer that fires inside the menu's loop.
RECT openMenuBounds{};
HWND openMenuOwner = nullptr;

void CALLBACK InspectOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND menuWindow = FindWindowW(L"#32768", nullptr);
  if (!menuWindow || !IsWindowVisible(menuWindow)) return;
  KillTimer(nullptr, timer);
  GetWindowRect(menuWindow, &openMenuBounds);
  openMenuOwner = GetWindow(menuWindow, GW_OWNER);
  PostMessageW(menuWindow, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(ClockMenu, OpensWithItsTopLeftAtThePointForTheOwnerForm) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, InspectOpenMenu);
  ASSERT_NE(timer, 0u);
  // A timer that never finds the menu would leave it open: the escape waits.
  menu_.Popup(200, 150);
  KillTimer(nullptr, timer);
  EXPECT_EQ(openMenuBounds.left, 200);
  EXPECT_EQ(openMenuBounds.top, 150);
  EXPECT_GT(openMenuBounds.bottom - openMenuBounds.top, 20);
  EXPECT_EQ(openMenuOwner, form_.Hwnd());
  DispatchPending();
  EXPECT_EQ(runs_[0] + runs_[2] + runs_[4], 0);
}

// Ends the program from a timer that fires inside the open menu's loop, as a
// close or a log-off does, and then types an item's letter.
Application* ending = nullptr;

void CALLBACK EndWhileOpen(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND menuWindow = FindWindowW(L"#32768", nullptr);
  if (!menuWindow || !IsWindowVisible(menuWindow)) return;
  KillTimer(nullptr, timer);
  ending->Terminate();
  // Chooses Preferences if the menu is still open; it also ends the test then.
  PostMessageW(GetWindow(menuWindow, GW_OWNER), WM_CHAR, 'p', 0);
}

TEST_F(ClockMenu, EndingTheProgramClosesTheOpenMenuAndNothingInItRuns) {
  Application application;
  ending = &application;
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, EndWhileOpen);
  ASSERT_NE(timer, 0u);
  menu_.Popup(200, 150);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(application.Terminated());
  DispatchPending();
  EXPECT_EQ(runs_[0] + runs_[2] + runs_[4], 0);
}

// A log-off comes as a sent message, handled while the loop waits; an item
// chosen just before it is already queued.
DWORD WINAPI LogOff(void* window) {
  SendMessageW(static_cast<HWND>(window), WM_ENDSESSION, TRUE, 0);
  return 0;
}

TEST_F(ClockMenu, AnItemChosenJustBeforeTheProgramEndsDoesNotRun) {
  Application application;
  MessageWindow session([&](UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message != WM_ENDSESSION) return false;
    application.Terminate();
    return true;
  });
  PostMessageW(menu_.Window(), WM_COMMAND, PopupMenu::CommandOf(0), 0);
  const std::unique_ptr<void, decltype(&CloseHandle)> logOff(
      CreateThread(nullptr, 0, LogOff, session.Handle(), 0, nullptr), &CloseHandle);
  ASSERT_TRUE(logOff);
  const DWORD start = GetTickCount();
  while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) &&
         GetTickCount() - start < 5000) {
    Sleep(1);
  }
  application.HandleMessage();
  EXPECT_EQ(WaitForSingleObject(logOff.get(), 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(runs_[0], 0);
  DispatchPending();
}

}  // namespace
}  // namespace vantrel
