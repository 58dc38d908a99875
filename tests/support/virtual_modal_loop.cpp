// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/virtual_modal_loop.h"

#include <QCoreApplication>
#include <QPointer>
#include <optional>
#include <stdexcept>

namespace test_support {

int VirtualModalLoop::run(QDialog& window) {
  QPointer<QDialog> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  window.setResult(QDialog::Rejected);
  window.show();
  // Lets the window be activated and its first control take the focus, as on a real screen.
  QCoreApplication::processEvents();
  const std::uint64_t limit = clock_.now() + 24 * 3600 * 1000;
  const auto closed = [&] {
    QCoreApplication::processEvents();
    return guard.isNull() || !guard->isVisible();
  };
  bool playerJustActed = false;
  while (!closed()) {
    const std::optional<std::uint64_t> due = clock_.nextDue();
    if (due && *due > limit) throw std::logic_error("VirtualModalLoop: the window never closes");
    if (due) {
      clock_.fireNext();
      playerJustActed = false;
    } else if (player_ && !playerJustActed) {
      player_(*guard);
      playerJustActed = true;
    } else {
      throw std::logic_error("VirtualModalLoop: the window waits for a player, and none closes it");
    }
  }
  const int result = guard.isNull() ? int{QDialog::Rejected} : guard->result();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

}  // namespace test_support
