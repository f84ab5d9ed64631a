/*
 * Tests of TrayIcon through the ShellNotify callback it is built with, so the order and content of
 * its requests to the notification area can be checked without a desktop taskbar. ShellRecorder
 * and StartingShell answer those requests, and StartingShell also counts them; mouse reports are
 * sent straight to the icon's window, as the shell would send them. Broadcasts of TaskbarCreated,
 * DPI messages and the thread's keyboard state drive the other paths. The icon does nothing with
 * the shell until Loaded() is called, so every test calls it before looking for NIM_ADD.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/ResourceIds.h"
#include "framework/TrayIcon.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDpi.h"

namespace vantrel {
namespace {

// The fields of one request, copied out during the call together with the answer given, so they
// can still be read after the icon has changed its own NOTIFYICONDATAW.
struct ShellCall {
  DWORD message;
  HWND window;
  UINT id;
  UINT callbackMessage;
  HICON icon;
  std::string tip;
  BOOL result;
};

// Keeps every request the icon makes of the shell; passes them on to the
// real notification area when asked to.
class ShellRecorder {
 public:
  explicit ShellRecorder(bool forward = false) : forward_(forward) {}

  // The callback captures this recorder, so the recorder must outlive the icon: each test either
  // declares it first (destroyed last) or resets the icon while the recorder is still alive.
  TrayIcon::ShellNotify Notify() {
    return [this](DWORD message, NOTIFYICONDATAW* data) {
      // When not forwarding, every request is answered TRUE, so the icon sees each add, modify and
      // delete succeed.
      const BOOL result = forward_ ? Shell::NotifyIcon(message, data) : TRUE;
      calls.push_back({message, data->hWnd, data->uID, data->uCallbackMessage, data->hIcon,
                       ToUtf8(data->szTip), result});
      return result;
    };
  }

  // Only the message kinds, in order, for comparing whole sequences of requests.
  std::vector<DWORD> Messages() const {
    std::vector<DWORD> messages;
    for (const ShellCall& call : calls) messages.push_back(call.message);
    return messages;
  }

  std::vector<ShellCall> calls;

 private:
  bool forward_;
};

// Sends the registered TaskbarCreated message to every top-level window, as happens when the
// notification area is re-created; SMTO_ABORTIFHUNG and the 2000 ms limit keep a hung window from
// stalling the test.
void BroadcastTaskbarCreated() {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0,
                      SMTO_ABORTIFHUNG, 2000, &ignored);
}

// The mouse message travels in lParam of kCallbackMessage, and SendMessageW returns only after the
// icon has handled it.
void Report(TrayIcon& icon, UINT mouseMessage) {
  SendMessageW(icon.Window(), TrayIcon::kCallbackMessage, 0, mouseMessage);
}

TEST(TrayIcon, AddsWhenLoadedUpdatesTheTipOnlyWhenTheHintChangesAndDeletesWhenDestroyed) {
  ShellRecorder shell;
  const HICON image = LoadIconW(nullptr, IDI_APPLICATION);
  auto icon = std::make_unique<TrayIcon>(nullptr, shell.Notify());
  icon->SetIcon(image);
  icon->SetHint("zuzo_2");
  EXPECT_TRUE(shell.calls.empty()) << "nothing is added before the layout is loaded";

  icon->Loaded();
  ASSERT_EQ(shell.Messages(), std::vector<DWORD>{NIM_ADD});
  const ShellCall added = shell.calls[0];
  EXPECT_EQ(added.window, icon->Window());
  EXPECT_TRUE(IsWindow(added.window));
  EXPECT_EQ(added.callbackMessage, TrayIcon::kCallbackMessage);
  EXPECT_EQ(added.icon, image);
  EXPECT_EQ(added.tip, "zuzo_2");

  // Of these four hints, only the second and the fourth differ from the hint before them, so only
  // two NIM_MODIFY requests follow.
  icon->SetHint("zuzo_2");
  icon->SetHint("2005/8/2|today");
  icon->SetHint("2005/8/2|today");
  icon->SetHint(std::string(70, 'x'));
  ASSERT_EQ(shell.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY}));
  // The tip keeps only the text before '|'.
  EXPECT_EQ(shell.calls[1].tip, "2005/8/2");
  // The 70 characters are cut to 63 in the tip, while Hint() still returns all 70.
  EXPECT_EQ(shell.calls[2].tip, std::string(63, 'x'));
  EXPECT_EQ(icon->Hint(), std::string(70, 'x'));

  // Texts in any script reach the shell whole; the cut counts Shift-JIS bytes
  // on code page 932 and characters elsewhere.
  icon->SetHint("2026年12月11日 🕐");
  EXPECT_EQ(shell.calls.back().tip, "2026年12月11日 🕐");
  std::string days;
  for (int i = 0; i < 40; ++i) days += "日";
  icon->SetHint(days);
  // Forty "日": on code page 932 each is two bytes, so 31 of them (62 bytes) fit; elsewhere all 40
  // fit within 63 characters. The expected tip is that many characters times their three UTF-8
  // bytes each.
  const std::size_t kept = GetACP() == 932 ? 31 : 40;
  EXPECT_EQ(shell.calls.back().tip, days.substr(0, kept * std::string("日").size()));

  // Destroying the icon deletes it under the window and id that were used to add it; the four
  // NIM_MODIFY requests come from the two hints above and the two in other scripts.
  icon.reset();
  ASSERT_EQ(shell.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY, NIM_MODIFY,
                                                  NIM_MODIFY, NIM_DELETE}));
  EXPECT_EQ(shell.calls.back().window, added.window);
  EXPECT_EQ(shell.calls.back().id, added.id);
}

TEST(TrayIcon, TheNotificationAreaTakesTheIconAndGivesItBack) {
  ShellRecorder shell(true);
  auto icon = std::make_unique<TrayIcon>(nullptr, shell.Notify());
  icon->SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
  icon->SetHint("zuzo_2");
  icon->Loaded();
  icon->SetHint("2026/12/11");
  // The shell knows the icon by its window and number while it is there.
  NOTIFYICONDATAW probe{};
  // A modify with no flags changes nothing and succeeds only while the shell knows this window and
  // id.
  probe.cbSize = NOTIFYICONDATAW_V2_SIZE;
  probe.hWnd = shell.calls.at(0).window;
  probe.uID = shell.calls.at(0).id;
  EXPECT_TRUE(Shell::NotifyIcon(NIM_MODIFY, &probe));
  icon.reset();
  // The same probe fails once the icon is gone, showing that the delete reached the shell.
  EXPECT_FALSE(Shell::NotifyIcon(NIM_MODIFY, &probe));
  ASSERT_EQ(shell.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_DELETE}));
  for (const ShellCall& call : shell.calls) EXPECT_TRUE(call.result) << call.message;
}

TEST(TrayIcon, ComesBackWhenTheNotificationAreaIsMadeAnew) {
  ShellRecorder shell;
  TrayIcon icon(nullptr, shell.Notify());
  std::vector<TrayButton> clicks;
  icon.onClick = [&](TrayButton button, TrayShift, int, int) { clicks.push_back(button); };
  icon.SetHint("zuzo_2");
  BroadcastTaskbarCreated();
  // A hint set and a broadcast received before Loaded() cause no request.
  EXPECT_TRUE(shell.calls.empty()) << "not loaded yet";

  icon.Loaded();
  icon.SetHint("2026/1/2");
  Report(icon, WM_LBUTTONDOWN);
  BroadcastTaskbarCreated();
  // The re-created notification area gets a fresh NIM_ADD that carries the latest tip.
  ASSERT_EQ(shell.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_ADD}));
  EXPECT_EQ(shell.calls.back().tip, "2026/1/2");
  // Adding again forgets the press made before it.
  Report(icon, WM_LBUTTONUP);
  EXPECT_TRUE(clicks.empty());

  icon.SetActive(false);
  BroadcastTaskbarCreated();
  // Once inactive, the icon is deleted and a later TaskbarCreated adds nothing back.
  EXPECT_EQ(shell.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_ADD, NIM_DELETE}));
}

TEST(TrayIcon, ShowsTheSmallImageOfAnIconResourceAndDestroysItWhenGone) {
  ShellRecorder shell;
  auto icon = std::make_unique<TrayIcon>(nullptr, shell.Notify());
  icon->LoadIconResource(nullptr, IDI_APPLICATION);
  icon->Loaded();
  ASSERT_EQ(shell.Messages(), std::vector<DWORD>{NIM_ADD});
  const HICON shown = shell.calls[0].icon;
  ICONINFO info{};
  // GetIconInfo creates mask and color bitmaps that the caller must delete; hbmColor is null for a
  // monochrome icon.
  ASSERT_TRUE(GetIconInfo(shown, &info));
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  // The image loaded from the resource has the system's small-icon width.
  EXPECT_EQ(mask.bmWidth, GetSystemMetrics(SM_CXSMICON));

  // A new image replaces the shown one at once.
  icon->SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
  ASSERT_EQ(shell.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY}));
  EXPECT_NE(shell.calls[1].icon, shown);
  EXPECT_FALSE(GetIconInfo(shown, &info)) << "the loaded image outlived its use";
}

// A shell that keeps one icon, refuses the first `refusals` offers of it (as
// a shell still starting at logon does), and may take an icon while it
// reports the offer failed (a shell that timed out).
class StartingShell {
 public:
  StartingShell(int refusals, bool keepsRefused)
      : refusals_(refusals), keepsRefused_(keepsRefused) {}

  TrayIcon::ShellNotify Notify() {
    return [this](DWORD message, NOTIFYICONDATAW*) {
      messages.push_back(message);
      if (message == NIM_ADD) {
        if (refusals_ > 0) {
          --refusals_;
          shown = shown || keepsRefused_;
          return FALSE;
        }
        // A second add of an icon the shell already holds is answered FALSE. In the second case
        // the refused first offer was kept, so the retried NIM_ADD fails and the following
        // NIM_MODIFY succeeds.
        const BOOL added = !shown;
        shown = true;
        return added;
      }
      // Modify and delete succeed only while an icon is held, and a delete drops it. In the first
      // case, the NIM_MODIFY after two refusals fails, and the last NIM_ADD is taken.
      const BOOL known = shown;
      if (message == NIM_DELETE) shown = false;
      return known;
    };
  }

  std::vector<DWORD> messages;
  bool shown = false;

 private:
  int refusals_;
  bool keepsRefused_;
};

// Turns the thread's messages until `done` holds or the seconds run out.
template <typename Condition>
bool PumpUntil(Condition done, DWORD seconds) {
  const DWORD start = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap; each wait lasts
  // at most 100 ms, so the loop neither spins nor oversleeps the deadline.
  while (!done() && GetTickCount() - start < seconds * 1000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  // Checked once more, so a condition met just as time runs out still counts.
  return done();
}

TEST(TrayIcon, OffersTheIconAgainWhileTheShellRefusesIt) {
  struct Case {
    const char* what;
    int refusals;
    bool keepsRefused;
    std::vector<DWORD> messages;
  };
  const Case cases[] = {
      {"refused twice", 2, false, {NIM_ADD, NIM_ADD, NIM_MODIFY, NIM_ADD}},
      {"taken though reported refused", 1, true, {NIM_ADD, NIM_ADD, NIM_MODIFY}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartingShell shell(c.refusals, c.keepsRefused);
    TrayIcon icon(nullptr, shell.Notify());
    icon.SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
    icon.Loaded();
    EXPECT_EQ(shell.messages, std::vector<DWORD>{NIM_ADD}) << "one offer, then a wait";
    EXPECT_TRUE(PumpUntil([&] { return shell.messages.size() >= c.messages.size(); },
                          (c.refusals + 3) * TrayIcon::kRetryIntervalMs / 1000));
    EXPECT_TRUE(shell.shown);
    EXPECT_EQ(shell.messages, c.messages);
  }
}

// Where Windows scales the notification area, the icon has the small icon's
// size at that DPI, and the program's icon holds an image of exactly that size
// rather than one to be rescaled.
TEST(TrayIcon, ShowsTheImageMadeForTheNotificationAreasDpi) {
  const HMODULE program = GetModuleHandleW(nullptr);
  const HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(IDI_MAINICON), RT_GROUP_ICON);
  ASSERT_TRUE(group);
  // The raw group directory, used below to ask which of its images Windows would pick for each
  // size.
  auto* directory = static_cast<BYTE*>(LockResource(LoadResource(program, group)));
  ShellRecorder shell;
  TrayIcon icon(nullptr, shell.Notify());
  icon.LoadIconResource(program, MAKEINTRESOURCEW(IDI_MAINICON));
  icon.Loaded();
  // Each size is 16 × dpi / 96; for example, 144 gives 24.
  const std::pair<int, int> cases[] = {{96, 16},  {120, 20}, {144, 24}, {168, 28},
                                       {192, 32}, {216, 36}, {240, 40}, {288, 48}};
  for (const auto& [dpi, size] : cases) {
    SCOPED_TRACE(dpi);
    // The new DPI goes in both words of wParam; the last request then carries an icon re-made for
    // it.
    SendMessageW(icon.Window(), kDpiChangedMessage, MAKEWPARAM(dpi, dpi), 0);
    EXPECT_EQ(TrayIcon::SmallIconSize(dpi), size);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(shell.calls.back().icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    EXPECT_EQ(mask.bmWidth, size);

    // The chosen image's width is read from its own data, so an image rescaled from another size
    // would fail here.
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    const HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(id), RT_ICON);
    ASSERT_TRUE(image);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, image)));
    // A PNG-compressed image begins with the PNG signature and stores its width big-endian in
    // bytes 16 to 19; any other image begins with a BITMAPINFOHEADER.
    const bool png = bytes[0] == 0x89 && bytes[1] == 'P';
    const int width = png ? (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]
                          : reinterpret_cast<const BITMAPINFOHEADER*>(bytes)->biWidth;
    EXPECT_EQ(width, size) << "the icon holds no image of this size";
  }
  // DPI changes only modify the icon already added.
  EXPECT_EQ(shell.Messages().front(), static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(shell.Messages().back(), static_cast<DWORD>(NIM_MODIFY));
}

// The keys held during a report come from the thread's keyboard state.
class HeldKeys {
 public:
  // The high bit (0x80) marks a key as down; the change affects this thread's keyboard state only
  // and is undone when the object is destroyed.
  explicit HeldKeys(std::initializer_list<int> keys) {
    GetKeyboardState(saved_);
    BYTE state[256];
    std::copy(std::begin(saved_), std::end(saved_), state);
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
  ~HeldKeys() { SetKeyboardState(saved_); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  BYTE saved_[256] = {};
};

const char* NameOf(TrayButton button) {
  // Any button other than Left or Right is named "M".
  return button == TrayButton::Left ? "L" : button == TrayButton::Right ? "R" : "M";
}

// The flags follow in a fixed order (shift, ctrl, alt, double), which the expected strings rely
// on.
std::string Describe(TrayShift shift, int x, int y) {
  std::string text = " " + std::to_string(x) + "," + std::to_string(y);
  if (shift.shift) text += " shift";
  if (shift.ctrl) text += " ctrl";
  if (shift.alt) text += " alt";
  if (shift.doubleClick) text += " double";
  return text;
}

class TrayIconEvents : public ::testing::Test {
 protected:
  // shell_ is declared before icon_, so it is built before the icon takes its callback and
  // destroyed after the icon's final delete.
  TrayIconEvents() : icon_(nullptr, shell_.Notify()) {
    const auto log = [this](const char* kind) {
      return [this, kind](TrayButton button, TrayShift shift, int x, int y) {
        events_.push_back(std::string(kind) + " " + NameOf(button) + Describe(shift, x, y));
      };
    };
    icon_.onMouseDown = log("down");
    icon_.onClick = log("click");
    icon_.onMouseUp = log("up");
    icon_.onMouseMove = [this](TrayShift shift, int x, int y) {
      events_.push_back("move" + Describe(shift, x, y));
    };
    icon_.onDoubleClick = [this] { events_.push_back("double-click"); };
    icon_.Loaded();
  }

  std::vector<std::string> Play(std::initializer_list<UINT> reports) {
    // Cleared first, so each case sees only the events of its own reports.
    events_.clear();
    for (UINT report : reports) Report(icon_, report);
    return events_;
  }

  ShellRecorder shell_;
  TrayIcon icon_;
  std::vector<std::string> events_;
};

TEST_F(TrayIconEvents, RaisesEventsAtTheCursorForEachReport) {
  // The cursor is read back because the system may clamp the position; events carry the cursor
  // position, not anything in the report.
  ASSERT_TRUE(SetCursorPos(123, 45));
  POINT cursor{};
  GetCursorPos(&cursor);
  const std::string at = " " + std::to_string(cursor.x) + "," + std::to_string(cursor.y);
  using Events = std::vector<std::string>;
  const std::pair<std::initializer_list<UINT>, Events> cases[] = {
      {{WM_MOUSEMOVE}, {"move" + at}},
      {{WM_LBUTTONDOWN, WM_LBUTTONUP}, {"down L" + at, "click L" + at, "up L" + at}},
      {{WM_RBUTTONDOWN, WM_RBUTTONUP}, {"down R" + at, "click R" + at, "up R" + at}},
      {{WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
       {"down M" + at, "up M" + at, "down M" + at + " double", "up M" + at}},
      // What the shell sends for a double-click: the second press is the
      // double-click report, and neither it nor its release is a click.
      {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
       {"down L" + at, "click L" + at, "up L" + at, "double-click", "down L" + at + " double",
        "up L" + at}},
      {{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
       {"down R" + at, "click R" + at, "up R" + at, "down R" + at + " double", "up R" + at}},
      // Reports of later shells and other messages raise nothing.
      {{WM_CONTEXTMENU, WM_USER, WM_USER + 1, WM_KEYDOWN}, {}},
  };
  for (const auto& [reports, expected] : cases) EXPECT_EQ(Play(reports), expected);
}

TEST_F(TrayIconEvents, PassesTheKeysHeldAtTheReport) {
  POINT cursor{};
  GetCursorPos(&cursor);
  const std::string at = " " + std::to_string(cursor.x) + "," + std::to_string(cursor.y);
  {
    const HeldKeys keys{VK_SHIFT, VK_CONTROL};
    EXPECT_EQ(Play({WM_RBUTTONDOWN}), std::vector<std::string>{"down R" + at + " shift ctrl"});
  }
  {
    const HeldKeys keys{VK_MENU};
    EXPECT_EQ(Play({WM_MOUSEMOVE}), std::vector<std::string>{"move" + at + " alt"});
  }
  // The right press made while keys were held is still pending, so its release gives a click, now
  // with no flags.
  EXPECT_EQ(Play({WM_RBUTTONUP}), (std::vector<std::string>{"click R" + at, "up R" + at}));
}

TEST_F(TrayIconEvents, RemovingTheIconForgetsAPress) {
  Play({WM_LBUTTONDOWN, WM_RBUTTONDOWN});
  icon_.SetActive(false);
  icon_.SetActive(true);
  // Removing and re-adding the icon forgot both presses, so each release gives only "up".
  const auto events = Play({WM_LBUTTONUP, WM_RBUTTONUP});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].rfind("up L", 0), 0u) << events[0];
  EXPECT_EQ(events[1].rfind("up R", 0), 0u) << events[1];
  EXPECT_EQ(shell_.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE, NIM_ADD}));
}

TEST_F(TrayIconEvents, ACloseToItsWindowLeavesTheIconReporting) {
  // A task list closes every top-level window of a program, the icon's too.
  const HWND window = icon_.Window();
  // The window survives WM_CLOSE; the icon keeps reporting and is not deleted.
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(Play({WM_MOUSEMOVE}).size(), 1u) << "the icon no longer reports";
  EXPECT_EQ(shell_.Messages(), std::vector<DWORD>{NIM_ADD});
}

}  // namespace
}  // namespace vantrel
