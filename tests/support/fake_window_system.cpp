// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fake_window_system.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace test_support {

namespace {

// Activating a null window tells Qt that none of the program's windows is active; synchronous
// delivery has Qt handle it before the call returns.
void deactivate() {
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      nullptr, Qt::ActiveWindowFocusReason);
}

}  // namespace

FakeWindowSystem::FakeWindowSystem() {
  // Back with the program as soon as Qt gives one of its windows the keyboard, as the window
  // manager's record would be.
  followsQt_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [this](QWindow* window) {
    // A null window must leave the record alone: deactivate() brings one about just after
    // recordAndTell() has set the record.
    if (window != nullptr) record_ = Record::ThisProgram;
  });
}

// The lambda holds `this` and no receiver object ends the connection, so it is cut here.
FakeWindowSystem::~FakeWindowSystem() { QObject::disconnect(followsQt_); }

void FakeWindowSystem::recordAndTell(Record record, bool deactivateQt) {
  // Set before Qt is told, since whatever reacts to the deactivation may already ask
  // keyboardHolder().
  record_ = record;
  if (deactivateQt) deactivate();
  keyboardMoved();
}

void FakeWindowSystem::activateAnotherApplication() { recordAndTell(Record::AnotherProgram, true); }
void FakeWindowSystem::anotherApplicationTakesTheKeyboardUntold() { recordAndTell(Record::AnotherProgram, false); }
void FakeWindowSystem::leaveTheKeyboardOnNoWindow() { recordAndTell(Record::NoWindow, true); }
void FakeWindowSystem::loseTheKeyboardUntracked() {
  // No record to change: Qt's word is all the program hears.
  record_ = Record::Untracked;
  deactivate();
}

void FakeWindowSystem::activateFromWindowSystem(QWidget& window) {
  record_ = Record::ThisProgram;
  // Needs a window that already has its native handle: a null one would mean deactivation.
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      window.windowHandle(), Qt::ActiveWindowFocusReason);
}

// Read as a back end reads its desktop's record beside Qt's word.
platform::KeyboardHolder FakeWindowSystem::keyboardHolder() {
  // Comes before Qt's word, which still says active after
  // anotherApplicationTakesTheKeyboardUntold().
  if (record_ == Record::AnotherProgram) return platform::KeyboardHolder::AnotherProgram;
  if (QGuiApplication::applicationState() == Qt::ApplicationActive) return platform::KeyboardHolder::ThisProgram;
  if (record_ == Record::NoWindow) return platform::KeyboardHolder::NoWindow;
  // Reached with Untracked, and with ThisProgram while Qt holds the application inactive.
  return platform::KeyboardHolder::CannotTell;
}

void FakeWindowSystem::askForTheKeyboard(QWidget& window) {
  // Noted whether granted or not.
  keyboardRequests.emplace_back(&window);
  if (grantsTheKeyboard) window.activateWindow();
}

QMargins FakeWindowSystem::frameAround(QWidget& window) {
  const auto found = framesDrawn.find(&window);
  return found != framesDrawn.end() ? found->second : WindowSystem::frameAround(window);
}

void FakeWindowSystem::drawFrame(QWidget& window, const QMargins& frame) {
  // Stored first, so that a listener of frameChanged() reads the new frame from frameAround().
  framesDrawn[&window] = frame;
  frameChanged();
}

std::optional<QMargins> FakeWindowSystem::frameBeforeMapping(QWidget& window) {
  const auto found = frames.find(&window);
  if (found == frames.end()) return std::nullopt;
  return found->second;
}

std::vector<platform::Screen> FakeWindowSystem::screens() {
  // A list set but empty is returned as it is: only an unset one falls back to Qt's.
  return screenList ? *screenList : platform::screensAsQtSeesThem();
}

void FakeWindowSystem::addSquareIconsToEveryWindow(std::string_view name) { squareIcons.emplace_back(name); }

void FakeWindowSystem::keepOutOfTaskBars(QWidget& window) {
  // The name is copied now, so the entry outlives the window.
  keptOutOfTaskBars.push_back(window.objectName().toStdString());
}

}  // namespace test_support
