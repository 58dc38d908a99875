// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cassert>

namespace platform {

// Holds what the back ends share: two lists of callbacks, one for keyboard moves and one for frame
// changes, and the pointer to the installed window system. Callbacks join through watch and are
// queued by tell when a back end calls keyboardMoved or frameChanged. Both purge entries whose
// context has been destroyed, so there is no call to unregister.
WindowSystem::~WindowSystem() = default;

void WindowSystem::whenTheKeyboardMoves(QObject& context, std::function<void()> moved) {
  watch(watchers_, context, std::move(moved));
}

void WindowSystem::keyboardMoved() { tell(watchers_); }

// Each side is rounded on its own: 37 device pixels at ratio 1.5 become 25. The ratio must not be
// zero.
QMargins inLogicalPixels(const QMargins& device, qreal devicePixelRatio) {
  return {qRound(device.left() / devicePixelRatio), qRound(device.top() / devicePixelRatio),
          qRound(device.right() / devicePixelRatio), qRound(device.bottom() / devicePixelRatio)};
}

// A widget has no window handle until its native window is made; until then the margins are zero.
QMargins WindowSystem::frameAround(QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

void WindowSystem::whenAFrameChanges(QObject& context, std::function<void()> changed) {
  watch(frameWatchers_, context, std::move(changed));
  if (!listeningForFrames_) {
    // Set before the call, so a watcher added from within listenForFrames does not start it again.
    // It is never reset: listening starts once per object.
    listeningForFrames_ = true;
    listenForFrames();
  }
}

void WindowSystem::frameChanged() { tell(frameWatchers_); }

void WindowSystem::dropTheGone(std::vector<Watcher>& watchers) {
  std::erase_if(watchers, [](const Watcher& watcher) { return watcher.context.isNull(); });
}

void WindowSystem::watch(std::vector<Watcher>& watchers, QObject& context, std::function<void()> told) {
  dropTheGone(watchers);
  watchers.push_back({&context, std::move(told)});
}

void WindowSystem::tell(std::vector<Watcher>& watchers) {
  dropTheGone(watchers);
  for (const Watcher& watcher : watchers) {
    // Queued, so no callback runs inside this loop, where adding a watcher would change the vector
    // being walked. Qt drops the call if the context dies before delivery. Two tells queue two
    // runs.
    QMetaObject::invokeMethod(watcher.context.data(), watcher.told, Qt::QueuedConnection);
  }
}

namespace {
// Not owned: whoever installs a system keeps it alive while it is installed.
WindowSystem* installed = nullptr;
}  // namespace

WindowSystem& windowSystem() {
  assert(installed != nullptr && "no window system installed");
  return *installed;
}

WindowSystem* setWindowSystem(WindowSystem* system) {
  WindowSystem* previous = installed;
  installed = system;
  return previous;
}

std::vector<Screen> screensAsQtSeesThem() {
  std::vector<Screen> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The primary screen is recognised by comparing pointers; if Qt has none, no entry is marked.
    screens.push_back({screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio(), screen == primary});
  }
  return screens;
}

void showWithoutTakingFocus(QWidget& window) {
  // Tells the window manager not to focus the window as it maps it.
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // A modal window asks to be activated all the same; one that does not accept the focus is
  // refused.
  window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace platform
