// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/frame_request.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace platform::x11 {

namespace {

// How long the window manager is given to answer: it answers at once, so this only bounds the
// wait on one that announces the request but never answers it.
constexpr std::chrono::milliseconds kAnswerDeadline{200};
constexpr std::chrono::milliseconds kBetweenLooks{1};

}  // namespace

bool windowManagerSupports(XConnection& x, const char* name) {
  const xcb_atom_t atom = x.atom(name);
  const std::vector<std::uint32_t> supported = x.property(x.root(), x.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  return atom != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), atom) != supported.end();
}

std::optional<QMargins> frameExtents(XConnection& x, xcb_window_t window) {
  const std::vector<std::uint32_t> widths = x.property(window, x.atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
  if (widths.size() != 4) return std::nullopt;
  // left, right, top, bottom
  return QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]), static_cast<int>(widths[1]),
                  static_cast<int>(widths[3]));
}

std::optional<QMargins> frameExtentsBeforeMapping(XConnection& x, xcb_window_t window) {
  if (!windowManagerSupports(x, "_NET_REQUEST_FRAME_EXTENTS")) return std::nullopt;
  x.sendToWindowManager(window, x.atom("_NET_REQUEST_FRAME_EXTENTS"), {});

  // The answer is a property the window manager sets on the window. It is looked at until it is
  // there rather than awaited as an event: Qt reads its connection's events on a thread of its own.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
  for (;;) {
    if (const std::optional<QMargins> widths = frameExtents(x, window)) return widths;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kBetweenLooks);
  }
}

}  // namespace platform::x11
