// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard_follower.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

#include "platform/core/dispatch.h"
#include "platform/desktop/window_system.h"
#include "platform/qt/windows/modal.h"

namespace ui {

namespace {

bool away(platform::KeyboardHolder holder) {
  return holder == platform::KeyboardHolder::AnotherProgram || holder == platform::KeyboardHolder::CannotTell;
}

}  // namespace

KeyboardFollower::KeyboardFollower(QWidget& board, std::function<bool()> gameRunning, std::function<void()> pause)
    : QObject(&board), board_(board), gameRunning_(std::move(gameRunning)), pause_(std::move(pause)) {
  // Judged once the desktop's news in hand is all in: between two windows of the program the
  // keyboard can be with neither for a moment. And judged again whenever the desktop's record of
  // it changes meanwhile: from no window it can go to another program.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) return;
    QMetaObject::invokeMethod(this, [this] { platform::dispatch([this] { followTheKeyboard(); }); },
                              Qt::QueuedConnection);
  });
  platform::windowSystem().whenTheKeyboardMoves(*this, [this] { platform::dispatch([this] { followTheKeyboard(); }); });
}

bool KeyboardFollower::playerAway() const { return away(platform::windowSystem().keyboardHolder()); }

void KeyboardFollower::pauseWhileAway() {
  if (gameRunning_() && playerAway()) pause_();
}

void KeyboardFollower::followTheKeyboard() {
  if (platform::windowSystem().keyboardHolder() != platform::KeyboardHolder::NoWindow) {
    pauseWhileAway();
    return;
  }
  if (!board_.isVisible()) return;
  QWidget* modal = QApplication::activeModalWidget();
  platform::windowSystem().askForTheKeyboard(modal != nullptr ? *modal : board_);
}

void KeyboardFollower::showOverBoard(QDialog& window) {
  // The window, once closed, may be released already.
  const bool shownAtTheBoard = !playerAway();
  platform::showModal(window);
  if (shownAtTheBoard && !playerAway()) platform::windowSystem().askForTheKeyboard(board_);
}

}  // namespace ui
