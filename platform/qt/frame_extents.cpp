// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/frame_extents.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/qt/x_replies.h"

namespace platform {

namespace {

// How long the window manager is given to answer: it answers at once, so this only bounds the
// wait on one that announces the request but never answers it.
constexpr std::chrono::milliseconds kAnswerDeadline{200};
constexpr std::chrono::milliseconds kBetweenLooks{1};

using x_replies::atomNamed;
using x_replies::Reply;

// The 32-bit values of a window's property of that type; empty when it has none.
std::vector<std::uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                    std::uint32_t longest) {
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, longest), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + reply->value_len};
}

std::optional<QMargins> mainWindowFrame;

}  // namespace

void expectFrameOfMainWindow(const QMargins& frame) { mainWindowFrame = frame; }

std::optional<QMargins> frameExtentsBeforeMapping(QWindow& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers for X too, with no connection.
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  if (mainWindowFrame && window.type() == Qt::Window) return std::exchange(mainWindowFrame, std::nullopt);
  return frameExtentsBeforeMapping(x11->connection(), static_cast<std::uint32_t>(window.winId()));
}

std::optional<QMargins> frameExtentsBeforeMapping(xcb_connection_t* connection, std::uint32_t window) {
  const auto id = static_cast<xcb_window_t>(window);
  const Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry) return std::nullopt;

  const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
  const std::vector<std::uint32_t> supported =
      property(connection, geometry->root, atomNamed(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  if (request == XCB_ATOM_NONE || std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return std::nullopt;
  }

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  // The answer is a property the window manager sets on the window. It is looked at until it is
  // there rather than awaited as an event: Qt reads its connection's events on a thread of its own.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
  for (;;) {
    const std::vector<std::uint32_t> widths = property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
    if (widths.size() == 4) {
      // left, right, top, bottom
      return QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]), static_cast<int>(widths[1]),
                      static_cast<int>(widths[3]));
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kBetweenLooks);
  }
}

}  // namespace platform
