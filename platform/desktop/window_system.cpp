// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cassert>

namespace platform {

WindowSystem::~WindowSystem() = default;

void WindowSystem::whenTheKeyboardMoves(QObject& context, std::function<void()> moved) {
  watchers_.push_back({&context, std::move(moved)});
}

void WindowSystem::keyboardMoved() {
  std::erase_if(watchers_, [](const Watcher& watcher) { return watcher.context.isNull(); });
  for (const Watcher& watcher : watchers_) {
    QMetaObject::invokeMethod(watcher.context.data(), watcher.moved, Qt::QueuedConnection);
  }
}

namespace {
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
