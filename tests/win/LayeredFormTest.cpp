/*
 * Runs the layered-window component against a real topmost popup window and reads the outcome back
 * from Win32 through GetLayeredWindowAttributes and the WS_EX_LAYERED bit. TestWindowForm wraps
 * that window as a Form, so TLayeredForm drives it through the platform interface as it would the
 * clock's own window. The first fixture loads the layering as the clock does: opaque, keyed on
 * clNone, in colour-key mode. The fade fixture adds ObservedPlatform, which records the alpha,
 * flags and thread of each attributes call. It also adds an access-violation counter and a thread
 * count taken at setup, so a test can pump messages until every worker thread is gone.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LayeredForm/FadeWorker.h"
#include "LayeredForm/LayeredWindowCalls.h"
#include "LayeredForm/TLayeredForm.h"
#include "LayeredForm/Win32LayeredFormPlatform.h"
#include "framework/ColorPixel.h"
#include "framework/WindowClass.h"
#include "framework/WindowDC.h"
#include "PrefTestSupport.h"

namespace vantrel {
namespace {

// Place and size of the test window. WS_POPUP has no border, so the client area is the full 200 by
// 100 that ClientWidth and ClientHeight report and that the update-call test passes as the layer
// size.
constexpr int kLeft = 300;
constexpr int kTop = 200;
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A topmost popup window of the test, seen as the portable form.
class TestWindowForm final : public Form {
 public:
  // Creates and shows the window before taking its canvas, so the handle and the surface are valid
  // before any TLayeredForm sees this form.
  TestWindowForm() : Form(nullptr) {
    // A function-local static registers the class once for the whole process and keeps it alive
    // longer than any window of it.
    static const WindowClass windowClass(L"VantrelLayeredTestWindow", DefWindowProcW);
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.Name(), L"layered",
                              WS_POPUP, kLeft, kTop, kWidth, kHeight, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Shown without activation, so creating the test window takes activation from no other window.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    canvas_ = WindowDC(window_);
  }
  ~TestWindowForm() override {
    // The canvas is dropped before the window it was taken from is destroyed.
    canvas_ = WindowDC();
    DestroyWindow(window_);
  }

  // The Win32 handles pass through the portable interface as opaque ids, by reinterpret_cast.
  WindowId Handle() override { return reinterpret_cast<WindowId>(window_); }
  SurfaceId CanvasHandle() override { return reinterpret_cast<SurfaceId>(canvas_.Get()); }
  // GetClientRect always reports left and top as 0, so right and bottom are the width and height.
  int ClientWidth() override { return ClientRect().right; }
  int ClientHeight() override { return ClientRect().bottom; }
  void Update() override { UpdateWindow(window_); }

  HWND Window() const { return window_; }

 private:
  RECT ClientRect() const {
    RECT client{};
    GetClientRect(window_, &client);
    return client;
  }

  HWND window_;
  WindowDC canvas_;
};

// Snapshot of one GetLayeredWindowAttributes call. The field set is false when the call fails, as
// the tests expect once layering is removed.
struct LayeredAttributes {
  bool set = false;
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
};

LayeredAttributes AttributesOf(HWND window) {
  LayeredAttributes attributes;
  attributes.set = GetLayeredWindowAttributes(window, &attributes.key, &attributes.alpha,
                                              &attributes.flags) != FALSE;
  return attributes;
}

bool IsLayered(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

// Polls `done` without handling any message, until the deadline passes.
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000) {
  // The subtraction is done on unsigned DWORDs, so the elapsed time stays right if the tick count
  // wraps around.
  const DWORD start = GetTickCount();
  while (!done()) {
    // Returns false on timeout, so the caller's ASSERT fails instead of the test hanging.
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(1);
  }
  return true;
}

// Another thread waits in SendMessage for this one.
bool SentMessageWaiting() { return (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; }

// Counts the threads this process owns, as a before-and-after check that fade workers have exited.
int ThreadsOfThisProcess() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  // A TH32CS_SNAPTHREAD snapshot lists the threads of every process and ignores its process
  // argument, so the owner check below is what limits the count to this one.
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

class LayeredFormOnAWindow : public ::testing::Test {
 protected:
  // As the clock window loads it.
  TLayeredForm& LoadClockLayering() {
    // The properties are set before Loaded, as the clock sets them. After this the window is
    // layered in colour-key mode with the clNone key.
    TLayeredForm& layered = *new TLayeredForm(form.get(), Win32LayeredFormPlatform::Instance());
    layered.SetAlpha(255);
    layered.SetColorKey(clNone);
    layered.SetLayerType(ltColorKey);
    layered.Loaded();
    return layered;
  }
  HWND Window() const { return form->Window(); }

  // The default member initializer gives each test a new window, and the window is destroyed with
  // the fixture.
  std::unique_ptr<TestWindowForm> form = std::make_unique<TestWindowForm>();
};

TEST_F(LayeredFormOnAWindow, KeysOutThePixelOfItsColourKey) {
  struct Case {
    TColor color;
    COLORREF key;
  };
  // A COLORREF is laid out as 0x00BBGGRR, so clRed reads back as 0x0000FF. clBtnFace is a system
  // colour, so its expected key comes from GetSysColor at run time.
  const Case cases[] = {
      {clNone, kNoneColorPixel},  // the clock's, loaded below
      {clRed, 0x0000FF},
      {clWhite, 0xFFFFFF},
      {clBtnFace, GetSysColor(COLOR_BTNFACE)},
  };
  TLayeredForm& layered = LoadClockLayering();
  EXPECT_TRUE(IsLayered(Window()));
  for (const Case& c : cases) {
    layered.SetColorKey(c.color);
    const LayeredAttributes attributes = AttributesOf(Window());
    EXPECT_TRUE(attributes.set);
    EXPECT_EQ(attributes.key, c.key) << std::hex << c.color;
    EXPECT_EQ(attributes.flags, static_cast<DWORD>(LWA_COLORKEY));
  }
}

TEST_F(LayeredFormOnAWindow, UpdateCallAfterTheAttributesIsRefusedAndChangesNothing) {
  LoadClockLayering();
  const LayerSize size{kWidth, kHeight};
  const LayerPoint origin{0, 0};
  const BlendFunction blend{};
  const WindowDC screen(nullptr);
  // The window already has attributes from SetLayeredWindowAttributes. The test expects the update
  // call to report false and to leave the key, the flags and the visibility unchanged.
  EXPECT_FALSE(DynUpdateLayeredWindow(Win32LayeredFormPlatform::Instance(), form->Handle(),
                                      reinterpret_cast<SurfaceId>(screen.Get()), nullptr, &size,
                                      form->CanvasHandle(), &origin,
                                      static_cast<std::uint32_t>(clNone), &blend, ULW_ALPHA));
  const LayeredAttributes attributes = AttributesOf(Window());
  EXPECT_TRUE(attributes.set);
  EXPECT_EQ(attributes.key, kNoneColorPixel);
  EXPECT_EQ(attributes.flags, static_cast<DWORD>(LWA_COLORKEY));
  EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(LayeredFormOnAWindow, AlphaBlendAndBackToNotLayered) {
  TLayeredForm& layered = LoadClockLayering();
  layered.SetAlpha(128);
  // Switching to alpha blend replaces LWA_COLORKEY with LWA_ALPHA alone, carrying the alpha set
  // just before.
  layered.SetLayerType(ltAlphaBlend);
  const LayeredAttributes attributes = AttributesOf(Window());
  EXPECT_EQ(attributes.alpha, 128);
  EXPECT_EQ(attributes.flags, static_cast<DWORD>(LWA_ALPHA));

  // ltNone clears WS_EX_LAYERED, after which the attributes can no longer be read.
  layered.SetLayerType(ltNone);
  EXPECT_FALSE(IsLayered(Window()));
  EXPECT_FALSE(AttributesOf(Window()).set);
}

// Wraps the real platform and notes every attributes call and its thread.
class ObservedPlatform final : public LayeredFormPlatform {
 public:
  // One record per attributes call. The thread id lets the fade tests check that each change ran
  // on the GUI thread.
  struct Attributes {
    std::uint8_t alpha;
    std::uint32_t flags;
    DWORD thread;
  };

  std::int32_t ReadExStyle(WindowId window) override { return real.ReadExStyle(window); }
  void WriteExStyle(WindowId window, std::int32_t exStyle) override {
    real.WriteExStyle(window, exStyle);
  }
  std::uint32_t SystemColorRgb(int index) override { return real.SystemColorRgb(index); }
  ModuleId FindLoadedModule(const char* name) override { return real.FindLoadedModule(name); }
  EntryPointId FindEntryPoint(ModuleId module, const char* name) override {
    return real.FindEntryPoint(module, name);
  }
  bool CallSetLayeredWindowAttributes(EntryPointId entry, WindowId window, std::uint32_t key,
                                      std::uint8_t alpha, std::uint32_t flags) override {
    // The call is recorded before it is forwarded, so it is counted even if the real call fails.
    calls.push_back({alpha, flags, GetCurrentThreadId()});
    return real.CallSetLayeredWindowAttributes(entry, window, key, alpha, flags);
  }
  bool CallUpdateLayeredWindow(EntryPointId entry, WindowId window, SurfaceId destination,
                               const LayerPoint* destinationPosition, const LayerSize* size,
                               SurfaceId source, const LayerPoint* sourcePosition,
                               std::uint32_t key, const BlendFunction* blend,
                               std::uint32_t flags) override {
    return real.CallUpdateLayeredWindow(entry, window, destination, destinationPosition, size,
                                        source, sourcePosition, key, blend, flags);
  }
  SurfaceId GetScreenSurface() override { return real.GetScreenSurface(); }
  void ReleaseScreenSurface(SurfaceId surface) override { real.ReleaseScreenSurface(surface); }
  FadeWorker& StartFade(TLayeredForm& layered, const FadeRequest& request) override {
    return real.StartFade(layered, request);
  }

  std::vector<std::uint8_t> Alphas() const {
    std::vector<std::uint8_t> alphas;
    for (const Attributes& call : calls) alphas.push_back(call.alpha);
    return alphas;
  }

  Win32LayeredFormPlatform& real = Win32LayeredFormPlatform::Instance();
  std::vector<Attributes> calls;
};

// Counts access violations as they are raised: the system swallows those of a
// window procedure that another thread's SendMessage runs.
LONG accessViolations = 0;

// Returns EXCEPTION_CONTINUE_SEARCH, so counting never changes how the exception is handled.
// InterlockedIncrement is used because the fault may be raised on a worker thread.
LONG CALLBACK CountAccessViolation(EXCEPTION_POINTERS* exception) {
  if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
    InterlockedIncrement(&accessViolations);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

class LayeredFormFadeOnAWindow : public LayeredFormOnAWindow {
 protected:
  void SetUp() override {
    accessViolations = 0;
    // First argument 1 puts this handler ahead of the others already registered.
    faultCounter = AddVectoredExceptionHandler(1, CountAccessViolation);
    // The count is taken before any TLayeredForm exists, so every thread started afterwards counts
    // as a worker in WorkersGone.
    threadsBefore = ThreadsOfThisProcess();
    layered = new TLayeredForm(form.get(), platform);
    layered->SetColorKey(clNone);
    layered->SetLayerType(ltColorKey);
    layered->Loaded();
    layered->OnFadeInDone = [this](Component* sender) { Note("in", sender); };
    layered->OnFadeOutDone = [this](Component* sender) { Note("out", sender); };
    // Clears the calls made while loading, so each test sees only its own.
    platform.calls.clear();
  }

  void TearDown() override {
    RemoveVectoredExceptionHandler(faultCounter);
    // An access violation anywhere in the test, including those the system swallows, fails it
    // here.
    EXPECT_EQ(accessViolations, 0);
  }

  // Records each completion report and checks that it names this component and arrives on the GUI
  // thread.
  void Note(const char* direction, Component* sender) {
    events.push_back(direction);
    EXPECT_EQ(sender, layered);
    EXPECT_EQ(GetCurrentThreadId(), guiThread);
  }

  // Every worker has ended and freed itself.
  bool WorkersGone() const { return ThreadsOfThisProcess() == threadsBefore; }

  void ExpectAllOnTheGuiThread() const {
    for (const ObservedPlatform::Attributes& call : platform.calls) {
      EXPECT_EQ(call.thread, guiThread);
    }
  }

  // Taken when the fixture is constructed, on the thread that runs the test and pumps its
  // messages.
  const DWORD guiThread = GetCurrentThreadId();
  // The end of a worker sends no message: the pumps look again every 10 ms.
  const ThreadTimer wakeUp{10, [] {}};
  void* faultCounter = nullptr;
  int threadsBefore = 0;
  ObservedPlatform platform;
  TLayeredForm* layered = nullptr;
  std::vector<std::string> events;
};

TEST_F(LayeredFormFadeOnAWindow, FadesInAndOutInStepsOnTheGuiThread) {
  layered->FadeIn(10, 16);
  ASSERT_TRUE(PumpUntil([&] { return !events.empty() && WorkersGone(); }));
  EXPECT_EQ(events, std::vector<std::string>{"in"});
  // The first 0 is the switch to alpha blend and the second is the first step. Each later step
  // adds 16, up to 240, and the next step, 240 + 16 = 256, is held to 255.
  const std::vector<std::uint8_t> in = {0,   0,   16,  32,  48,  64,  80,  96,  112,
                                        128, 144, 160, 176, 192, 208, 224, 240, 255};
  EXPECT_EQ(platform.Alphas(), in);
  EXPECT_EQ(layered->LayerType(), ltAlphaBlend);
  EXPECT_EQ(AttributesOf(Window()).alpha, 255);
  EXPECT_EQ(AttributesOf(Window()).flags, static_cast<DWORD>(LWA_ALPHA));

  platform.calls.clear();
  layered->FadeOut(10, 16);
  ASSERT_TRUE(PumpUntil([&] { return events.size() == 2 && WorkersGone(); }));
  EXPECT_EQ(events.back(), "out");
  // Each step takes 16: 255 - 16 = 239, down to 15, and the next step, 15 - 16, is held to 0.
  const std::vector<std::uint8_t> out = {255, 255, 239, 223, 207, 191, 175, 159, 143,
                                         127, 111, 95,  79,  63,  47,  31,  15,  0};
  EXPECT_EQ(platform.Alphas(), out);
  ExpectAllOnTheGuiThread();
  // Fully transparent. Whether the mouse passes through is the platform's
  // part, and Wine without a compositor neither hides nor passes it.
  EXPECT_EQ(AttributesOf(Window()).alpha, 0);
  EXPECT_EQ(AttributesOf(Window()).flags, static_cast<DWORD>(LWA_ALPHA));
}

TEST_F(LayeredFormFadeOnAWindow, NewRequestStopsTheRunningFadeWithoutAReport) {
  // The very slow fade yields its switch call and first step, then waits.
  layered->FadeIn(1000000, 1);  // would wait for weeks unless stopped
  ASSERT_TRUE(PumpUntil([&] { return platform.calls.size() == 2; }));
  // The new request stops the slow fade, which reports nothing. The fade out then makes its switch
  // at 255, one step at 255, and then 255 - 255 = 0.
  layered->FadeOut(0, 255);
  ASSERT_TRUE(PumpUntil([&] { return !events.empty() && WorkersGone(); }));
  EXPECT_EQ(events, std::vector<std::string>{"out"});
  EXPECT_EQ(layered->Alpha(), 0);
  EXPECT_EQ(AttributesOf(Window()).alpha, 0);
  // The switch and the first step of the stopped fade, then the new fade.
  EXPECT_EQ(platform.Alphas(), (std::vector<std::uint8_t>{0, 0, 255, 255, 0}));
  ExpectAllOnTheGuiThread();
}

TEST_F(LayeredFormFadeOnAWindow, AbandonedFadeTouchesTheComponentNoMore) {
  layered->SetLayerType(ltAlphaBlend);
  platform.calls.clear();
  // Starts a worker directly through the real platform, bypassing the layered form's own fade
  // calls.
  FadeWorker& worker = platform.real.StartFade(*layered, {true, 1, 0});
  // Its first change, one that would apply, waits for the GUI thread.
  ASSERT_TRUE(PollUntil(SentMessageWaiting));
  // PollUntil handles no messages, so the worker is still blocked in its send when it is
  // abandoned. Pumping afterwards lets that message through, and the test expects it to make no
  // attributes call and raise no event.
  worker.Abandon();
  ASSERT_TRUE(PumpUntil([&] { return WorkersGone(); }));
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(LayeredFormFadeOnAWindow, DestroyingTheFormDuringAFadeEndsItQuietly) {
  layered->FadeIn(0, 1);
  ASSERT_TRUE(PollUntil(SentMessageWaiting));
  // The window is destroyed while the worker's first change waits on this thread. TearDown's
  // access-violation check covers what the worker does afterwards.
  form.reset();
  ASSERT_TRUE(PumpUntil([&] { return WorkersGone(); }));
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(LayeredFormFadeOnAWindow, DoneHandlerMayDestroyTheForm) {
  layered->OnFadeOutDone = [this](Component*) { form.reset(); };
  layered->FadeOut(0, 64);
  // FadeOut(0, 64) gives 255, 255, 191, 127, 63 and then 63 - 64 held to 0. The done handler frees
  // the form from inside its own report, and the worker must still exit cleanly.
  ASSERT_TRUE(PumpUntil([&] { return !form && WorkersGone(); }));
  EXPECT_EQ(platform.Alphas(), (std::vector<std::uint8_t>{255, 255, 191, 127, 63, 0}));
}

}  // namespace
}  // namespace vantrel
