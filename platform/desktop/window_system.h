// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's windows need from the desktop once the application stands: where the
// keyboard is and asking for it, news of its moves, a window's frame before it maps, the monitors,
// the icon's square renditions, and windows kept out of task bars. X11 answers in one room
// (platform/x11), Wayland and the offscreen platform in another (platform/wayland), the tests with
// a fake; the program's main block chooses one and installs it.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {

// Where the keyboard is, as far as the desktop lets the program know.
enum class KeyboardHolder {
  ThisProgram,     // one of the program's windows has it
  NoWindow,        // none: one of the program's windows has just closed and the window manager
                   // gave it to no window
  AnotherProgram,  // the player has turned to another program's window
  CannotTell,      // none of the program's windows has it, and the desktop does not say where it is
};

// One of the desktop's screens, in logical pixels, as the windows stand on it.
struct Screen {
  QRect geometry;
  QRect workArea;  // the part that panels and docks leave free
  qreal devicePixelRatio = 1;
  bool primary = false;
};

// Margins counted in device pixels, in the logical pixels of a window of that ratio.
QMargins inLogicalPixels(const QMargins& device, qreal devicePixelRatio);

class WindowSystem {
 public:
  virtual ~WindowSystem();
  WindowSystem() = default;
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  virtual KeyboardHolder keyboardHolder() = 0;
  // Asks for the keyboard for the window. The program learns that it has it only once the desktop
  // has given it: a window manager may refuse.
  virtual void askForTheKeyboard(QWidget& window) = 0;
  // Runs `moved`, queued on `context`, whenever the desktop's record of the keyboard changes while
  // none of the program's windows has it (from no window it may go to another program), for as
  // long as `context` lives.
  void whenTheKeyboardMoves(QObject& context, std::function<void()> moved);

  // The frame the window manager is going to draw around the window, asked before the window is
  // first mapped, in device pixels; none when the desktop does not say before.
  virtual std::optional<QMargins> frameBeforeMapping(QWidget& window) = 0;

  // The frame the desktop says it drew around the shown window, in logical pixels, as it says it:
  // nothing, or a frame not laid out yet, until it has (placement_arithmetic.h's reportedFrame
  // tells). Qt's record unless the back end knows better.
  virtual QMargins frameAround(QWidget& window);
  // Runs `changed`, queued on `context`, whenever the desktop tells a new frame around one of the
  // program's windows after it has shown, for as long as `context` lives. A window manager may
  // frame a window well after mapping it, and move nothing then.
  void whenAFrameChanges(QObject& context, std::function<void()> changed);
  // The desktop's screens, the primary among them. Which one a window stands on is the windows'
  // own reckoning, from its frame (platform/qt/windows/placement_arithmetic.h).
  virtual std::vector<Screen> screens() = 0;

  // From now on every top-level window of the program, those already made included, carries the
  // square images of the icon resource `name` beside the picture Qt gave it, where the desktop
  // looks for them. Nothing changes where it does not, or when the resource has no square image.
  virtual void addSquareIconsToEveryWindow(std::string_view name) = 0;

  // The window, when it maps, stands in no task bar and no pager: it is a moment of the board's,
  // not a window of its own. Call before it is first shown.
  virtual void keepOutOfTaskBars(QWidget& window) = 0;

 protected:
  // The record has changed: runs, queued, what whenTheKeyboardMoves was given.
  void keyboardMoved();
  // A frame has changed: runs, queued, what whenAFrameChanges was given.
  void frameChanged();
  // Called with the first of whenAFrameChanges: a back end that tells of frames starts listening.
  virtual void listenForFrames() {}

 private:
  struct Watcher {
    QPointer<QObject> context;
    std::function<void()> told;
  };
  // The watchers whose context has gone leave the list, when a watcher joins it and when it is told.
  static void dropTheGone(std::vector<Watcher>& watchers);
  static void watch(std::vector<Watcher>& watchers, QObject& context, std::function<void()> told);
  static void tell(std::vector<Watcher>& watchers);
  std::vector<Watcher> watchers_;
  std::vector<Watcher> frameWatchers_;
  bool listeningForFrames_ = false;
};

// The window system the windows use: the one installed, which must be there before the first
// window is made.
WindowSystem& windowSystem();
// Installs it (nullptr: none) and returns the one installed before.
WindowSystem* setWindowSystem(WindowSystem* system);

class ScopedWindowSystem {
 public:
  explicit ScopedWindowSystem(WindowSystem& system) : previous_(setWindowSystem(&system)) {}
  ~ScopedWindowSystem() { setWindowSystem(previous_); }
  ScopedWindowSystem(const ScopedWindowSystem&) = delete;
  ScopedWindowSystem& operator=(const ScopedWindowSystem&) = delete;

 private:
  WindowSystem* previous_;
};

// The screens as Qt has made them, whichever desktop it made them from.
std::vector<Screen> screensAsQtSeesThem();

// The window, once shown, comes up without being activated and never takes the keyboard: the
// active window stays the one the player is using.
void showWithoutTakingFocus(QWidget& window);

}  // namespace platform
