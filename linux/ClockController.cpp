/*
 * Runs the clock window on Linux: it loads the settings, builds the menu and tray icon, and keeps
 * the time text, font and place in step with ticks, clock jumps, drags and screen changes. The
 * constructor only wires signals; Start must follow, since it loads the settings, places and sizes
 * the window, marks it for the desktop before showing it, and starts the ticks. Each tick goes
 * through UpdateTime, and ApplyFont rebuilds the font from the settings at the DPI in fontDpi_.
 * The Preferences dialog reaches the same settings through ShowSettings and SaveSettings.
 */
#include "ClockController.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "AboutDialog.h"
#include "DateTimeSettings.h"
#include "ErrorBox.h"
#include "X11Desktop.h"
#include "PreferencesDialog.h"
#include "Utf8SettingsFile.h"
#include "Main/ClockMenu.h"
#include "Main/ClockPlacement.h"
#include "Main/ClockSizeRules.h"
#include "Main/TimeText.h"
#include "Pref/FontStyleBits.h"
#include "config/ColorName.h"
#include "framework/ColorPixel.h"
#include "framework/Exception.h"
#include "texts/UiTexts.h"
#include "tray/DateText.h"

namespace vantrel {
namespace {

// Linux has no regional time and date separators of the Windows kind: the
// rules' defaults for a setting that cannot be read apply.
const std::string& TimeSeparator() {
  // Static, so that each tick reuses the separator instead of building it again.
  static const std::string separator = TimeSeparatorFromSetting(std::nullopt);
  return separator;
}

const std::string& DateSeparator() {
  static const std::string separator = DateSeparatorFromSetting(std::nullopt);
  return separator;
}

// The desktop palette's roles for the system colours a colour name can stand
// for; any other index takes the text colour.
constexpr std::pair<int, QPalette::ColorRole> kSystemColorRoles[] = {
    {1, QPalette::Base},              // desktop background
    {4, QPalette::Button},            // menu
    {5, QPalette::Base},              // window background
    {13, QPalette::Highlight},        // highlight
    {14, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Button},           // button face
    {18, QPalette::ButtonText},       // button text
    {23, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::ToolTipBase},      // tooltip background
};

// The last matching table entry wins, and indexes not in the table keep WindowText. Red goes in
// the low byte, then green, then blue, which is the layout that ColorOfPixel unpacks.
Pixel SystemColorPixel(int index) {
  QPalette::ColorRole role = QPalette::WindowText;
  for (const auto& [systemIndex, paletteRole] : kSystemColorRoles) {
    if (systemIndex == index) role = paletteRole;
  }
  const QColor color = QGuiApplication::palette().color(role);
  return static_cast<Pixel>(color.red()) | static_cast<Pixel>(color.green()) << 8 |
         static_cast<Pixel>(color.blue()) << 16;
}

// Reverses SystemColorPixel's packing: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
QColor ColorOfPixel(Pixel pixel) {
  return QColor(static_cast<int>(pixel & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                static_cast<int>(pixel >> 16 & 0xFF));
}

// QRect's right and bottom are the last pixels inside it, so one is added to make the edges
// exclusive: a 1920-wide screen at 0 has right 1919, which becomes 1920.
std::vector<MonitorArea> ScreenAreas() {
  std::vector<MonitorArea> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect bounds = screen->geometry();
    const QRect work = screen->availableGeometry();
    areas.push_back({{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1},
                     {work.left(), work.top(), work.right() + 1, work.bottom() + 1}});
  }
  return areas;
}

// Rounded to a whole DPI; when there is no screen, kLayoutDpi is used.
int LogicalDpi(const QScreen* screen) {
  return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : kLayoutDpi;
}

}  // namespace

ClockController::ClockController(TimeSource& clock, std::string settingsPath,
                                 std::unique_ptr<ClockSetSource> clockSets)
    : clock_(clock),
      settingsPath_(settingsPath.empty() ? Utf8SettingsFile::DefaultPath()
                                         : std::move(settingsPath)),
      ticker_(clock),
      jumpWatcher_(std::move(clockSets)) {
  // Actions are made in the order of ClockMenuItems, and an item without a command becomes a
  // separator; the Preferences and About actions are kept so they can be disabled while their
  // dialogs are open.
  for (const ClockMenuItem& item : ClockMenuItems()) {
    if (!item.command) {
      menu_.addSeparator();
      continue;
    }
    QAction* action = menu_.addAction(QString::fromUtf8(item.text));
    switch (*item.command) {
      case ClockCommand::kPreferences:
        preferencesItem_ = action;
        connect(action, &QAction::triggered, this, &ClockController::OpenPreferences);
        break;
      case ClockCommand::kQuit:
        // Quit saves nothing here; it only ends the event loop.
        connect(action, &QAction::triggered, qApp, &QCoreApplication::quit);
        break;
      case ClockCommand::kAbout:
        aboutItem_ = action;
        connect(action, &QAction::triggered, this, &ClockController::OpenAbout);
        break;
    }
  }

  // The icon at every size it was drawn at: each place takes the nearest.
  QIcon icon;
  const QDir icons(QStringLiteral(":/icons"));
  for (const QString& file : icons.entryList()) icon.addFile(icons.filePath(file));
  QApplication::setWindowIcon(icon);
  tray_.setIcon(icon);
  tray_.setToolTip(QStringLiteral(VANTREL_TEXT_SHORT_TITLE));
  connect(&tray_, &QSystemTrayIcon::activated, this, &ClockController::TrayActivated);

  // Ticks stop from a press until DragFinished realigns them.
  connect(&ticker_, &SecondTicker::newSecond, this, &ClockController::UpdateTime);
  // The time was set: the text catches up now and the ticks follow the new time.
  connect(&jumpWatcher_, &ClockJumpWatcher::clockJumped, this, [this] {
    UpdateTime();
    ticker_.Realign();
  });
  connect(&window_, &ClockWindow::dragStarted, &ticker_, &SecondTicker::Stop);
  connect(&window_, &ClockWindow::dragFinished, this, &ClockController::DragFinished);
  connect(&window_, &ClockWindow::doubleClicked, this, &ClockController::OpenDateTimeSettings);
  connect(&window_, &ClockWindow::menuRequested, this, &ClockController::ShowMenu);
}

void ClockController::Start() {
  // Settings come first, because the place, the font and the size all depend on them.
  settings_ = LoadClockSettings(Utf8SettingsFile(settingsPath_));
  window_.MoveTo({settings_.posX, settings_.posY});
  // The DPI is taken from the screen under the saved place, before the window shows on any screen.
  fontDpi_ = LogicalDpi(QGuiApplication::screenAt(window_.Place()));
  ApplyFont();
  UpdateTime();
  // Sized only after the font and the text are set, since the size is worked out from the label's
  // extent.
  const Extent size = InitialClockSize(window_.LabelSize());
  window_.resize(size.width, size.height);
  // A saved place that lies on no present screen is pulled onto one before the window shows.
  KeepReachable();

  // winId forces the native window into being, so X11Desktop can mark it before it is mapped.
  window_.winId();  // the X window exists from here on, not yet mapped
  X11Desktop::MarkClockWindow(window_);
  window_.show();
  // Ticks start only once the window is showing.
  ticker_.Realign();

  // windowHandle exists only once the native window does, so this connection must come after
  // winId.
  connect(window_.windowHandle(), &QWindow::screenChanged, this, &ClockController::FollowScreen);
  for (QScreen* screen : QGuiApplication::screens()) WatchScreen(screen);
  connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    WatchScreen(screen);
    KeepReachable();
  });
  // Queued, so the check runs after the removal has been handled rather than inside its signal.
  connect(qApp, &QGuiApplication::screenRemoved, this, &ClockController::KeepReachable,
          Qt::QueuedConnection);
  // The icon joins the notification area once the clock has been drawn: the
  // clock should not wait for the panel.
  QMetaObject::invokeMethod(&tray_, &QSystemTrayIcon::show, Qt::QueuedConnection);
}

void ClockController::WatchScreen(QScreen* screen) {
  // Both the full bounds and the work area can change which places are reachable.
  connect(screen, &QScreen::availableGeometryChanged, this, &ClockController::KeepReachable);
  connect(screen, &QScreen::geometryChanged, this, &ClockController::KeepReachable);
}

void ClockController::UpdateTime() {
  const LocalDateTime now = clock_.Now();
  // SetText does nothing when the text has not changed.
  window_.SetText(
      QString::fromStdString(FormatTimeText(settings_.dispFormat, now, TimeSeparator())));
  if (const auto width = MidnightClockWidth(now, window_.LabelSize().width)) {
    window_.resize(*width, window_.height());
  }
  const QString date = QString::fromStdString(FormatDateText(now, DateSeparator()));
  // Compared first, so the tooltip is set only when the date text changes.
  if (tray_.toolTip() != date) tray_.setToolTip(date);
}

void ClockController::ApplyFont() {
  QFont font(QString::fromStdString(settings_.dispFontName));
  // Pixels come from points at fontDpi_, so a move to a screen with another DPI gives a new pixel
  // size.
  font.setPixelSize(CharacterHeightForPoints(settings_.dispFontSize, fontDpi_));
  const StyleChecks style = ClockStyleFromCode(settings_.dispFontStyle);
  font.setBold(style.bold);
  font.setUnderline(style.underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  TColor color = clWhite;
  // If the colour name fails, the font is still applied with the current text colour before the
  // error goes on; this is how ShowSettings can throw with face and size already applied.
  try {
    color = ColorFromName(settings_.dispFontColor);
  } catch (...) {
    window_.SetLook(font, window_.palette().color(QPalette::WindowText));
    throw;
  }
  window_.SetLook(font, ColorOfPixel(PixelForColor(color, SystemColorPixel)));
  // The window is resized only when ClockSizeAfterFontChange gives a size that differs from the
  // current one.
  const Extent grown =
      ClockSizeAfterFontChange({window_.width(), window_.height()}, window_.LabelSize());
  if (grown != Extent{window_.width(), window_.height()}) window_.resize(grown.width, grown.height);
}

void ClockController::FollowScreen() {
  const int dpi = LogicalDpi(window_.screen());
  // Nothing changes when the new screen has the same DPI as the old one.
  if (dpi == fontDpi_) return;
  const int previous = fontDpi_;
  fontDpi_ = dpi;
  try {
    ApplyFont();
  } catch (const Exception&) {
    // The colour was usable at start and has not changed since.
  }
  QPoint place = window_.Place();
  if (window_.Drag().dragging()) {
    // The grab point stays under the pointer.
    window_.ScaleGrabPoint(dpi, previous);
    place = QCursor::pos() - QPoint(window_.Drag().dragX(), window_.Drag().dragY());
  }
  // The size starts over from the label at the new DPI rather than keeping the old size.
  const Extent size = InitialClockSize(window_.LabelSize());
  window_.MoveTo(place);
  window_.resize(size.width, size.height);
}

void ClockController::KeepReachable() {
  const QPoint now = window_.Place();
  const ScreenPosition place =
      savedPlace_.Reachable({now.x(), now.y(), window_.width(), window_.height()}, ScreenAreas());
  // The window moves only when the reachable place differs from where it stands.
  if (place != ScreenPosition{now.x(), now.y()}) window_.MoveTo({place.left, place.top});
}

void ClockController::ShowSettings() {
  // The text in its new format first, so that the window grows to fit it.
  UpdateTime();
  ApplyFont();
}

void ClockController::SaveSettings() {
  const ScreenPosition place = PlaceToSave();
  // The file is opened again for each save.
  Utf8SettingsFile file(settingsPath_);
  SaveClockSettings(file, settings_, place.left, place.top);
}

ScreenPosition ClockController::PlaceToSave() const {
  const QPoint now = window_.Place();
  return savedPlace_.ToSave({now.x(), now.y()});
}

void ClockController::Save() {
  // Errors of the Exception kind become an error box; any other error passes on.
  try {
    SaveSettings();
  } catch (const Exception& error) {
    ShowErrorBox(error.Message());
  }
}

void ClockController::DragFinished() {
  // The release shows the time at once, and the ticks follow from there.
  UpdateTime();
  ticker_.Realign();
  // savedPlace_ is told of the drag before Save asks it which place to write.
  savedPlace_.Dragged();
  Save();
}

void ClockController::OpenDateTimeSettings() {
  // XDG_CURRENT_DESKTOP may be unset; an empty string then goes to DateTimeSettingsCommand.
  const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
  const std::vector<std::string> command = DateTimeSettingsCommand(desktops ? desktops : "");
  // With no command for this desktop, the double-click does nothing.
  if (command.empty()) return;
  const QString program = QStandardPaths::findExecutable(QString::fromStdString(command.front()));
  // The program is searched for on the executable path, and nothing happens when it cannot be
  // found.
  if (program.isEmpty()) return;
  QStringList arguments;
  // The first element is the program and the rest are its arguments.
  for (auto argument = command.begin() + 1; argument != command.end(); ++argument) {
    arguments << QString::fromStdString(*argument);
  }
  // Started on its own; whether it starts or not, the clock goes on.
  QProcess::startDetached(program, arguments);
}

void ClockController::ShowMenu(const QPoint& at) { menu_.popup(at); }

void ClockController::TrayActivated(QSystemTrayIcon::ActivationReason reason) {
  // A click and a context request on the icon both open the same menu at the pointer.
  if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) {
    ShowMenu(QCursor::pos());
  }
}

void ClockController::OpenPreferences() {
  // The item stays disabled for as long as exec runs, so it cannot open a second dialog.
  preferencesItem_->setEnabled(false);
  // The dialog works on this controller through the PreferencesClock interface.
  PreferencesDialog dialog(*this);
  dialog.exec();
  preferencesItem_->setEnabled(true);
}

void ClockController::OpenAbout() {
  // Disabled for the same reason as the Preferences item.
  aboutItem_->setEnabled(false);
  AboutDialog dialog;
  dialog.exec();
  aboutItem_->setEnabled(true);
}

}  // namespace vantrel
