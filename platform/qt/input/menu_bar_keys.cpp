// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/input/menu_bar_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "platform/qt/input/virtual_keys.h"

namespace platform {

MenuBarKeys::MenuBarKeys(QMainWindow& window, std::function<bool()> loneAltArmsMenuBar)
    : QObject(&window), window_(window), loneAltArmsMenuBar_(std::move(loneAltArmsMenuBar)) {
  // The menu bar watches its window for the Alt key itself. The filter installed last sees the
  // window's events first, so this one comes before the menu bar's.
  window.installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // An Alt press arms the menu bar through its ShortcutOverride, which the menu bar then does
    // not see.
    const int key = static_cast<QKeyEvent*>(event)->key();
    return (key == Qt::Key_Alt || key == Qt::Key_Meta) && !loneAltArmsMenuBar_();
  }
  if (event->type() != QEvent::KeyPress) return false;
  QAction* menu = menuOpenedBy(*static_cast<QKeyEvent*>(event));
  if (menu == nullptr) return false;
  open(*menu);
  return true;
}

QAction* MenuBarKeys::menuOpenedBy(const QKeyEvent& key) const {
  QList<QAction*> menus = window_.menuBar()->actions();
  menus.removeIf([](const QAction* entry) { return entry->menu() == nullptr; });
  if (menus.isEmpty()) return nullptr;
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_F10 && modifiers == Qt::NoModifier) return menus.first();
  if (modifiers != Qt::AltModifier) return nullptr;
  // The letter as the key's virtual-key code: Alt+F opens "Fichier" on a Cyrillic layout too.
  const std::uint16_t letter = virtualKeyOf(key);
  if (letter == 0) return nullptr;
  for (QAction* menu : menus) {
    const QString title = menu->text();
    if (!title.isEmpty() && title.front().isLetter() && title.front().toUpper().unicode() == letter) return menu;
  }
  return nullptr;
}

void MenuBarKeys::open(QAction& menu) {
  window_.menuBar()->setActiveAction(&menu);
  // Opened from the keyboard, the list shows its first entry selected.
  for (QAction* entry : menu.menu()->actions()) {
    if (!entry->isSeparator() && entry->isEnabled()) {
      menu.menu()->setActiveAction(entry);
      break;
    }
  }
}

}  // namespace platform
