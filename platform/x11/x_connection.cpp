// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/x_connection.h"

#include <QGuiApplication>
#include <cstring>

namespace platform::x11 {

namespace {

// The screen of that number, as the display name gives it; none when the server has no such one.
const xcb_screen_t* screenNumbered(xcb_connection_t* connection, int number) {
  // rem counts the screens left, the current one included, so the loop stops at the wanted screen
  // or past the last one. On a server with one screen, number 1 takes one step, rem falls to 0 and
  // the answer is null. A number of 0 or less takes the first screen.
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; screens.rem > 0 && number > 0; --number) xcb_screen_next(&screens);
  return screens.rem > 0 ? screens.data : nullptr;
}

}  // namespace

std::unique_ptr<XConnection> XConnection::ofApplication(const char* display) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
  // Qt opens its windows on the screen its display name names, as xcb_connect reads it.
  const QByteArray name = display != nullptr ? QByteArray(display) : qgetenv("DISPLAY");
  char* host = nullptr;
  int displayNumber = 0;
  int number = 0;
  // A name ":0.1" gives display 0 and screen 1; ":0" gives screen 0. xcb_parse_display returns 0
  // when it cannot read the name, and the first screen is then taken.
  if (xcb_parse_display(name.constData(), &host, &displayNumber, &number) == 0) number = 0;
  // The host is allocated by xcb for the caller to free; it is still null if nothing was parsed,
  // which free accepts.
  std::free(host);
  const xcb_screen_t* screen = screenNumbered(x11->connection(), number);
  if (screen == nullptr) screen = screenNumbered(x11->connection(), 0);
  if (screen == nullptr) return nullptr;
  // Not owned: Qt closes this connection itself. The screen is a reference into the connection's
  // setup data, so this object must not be used once Qt has closed it.
  return std::unique_ptr<XConnection>(new XConnection(x11->connection(), *screen, false));
}

std::unique_ptr<XConnection> XConnection::open(const char* display) {
  int number = 0;
  xcb_connection_t* connection = xcb_connect(display, &number);
  // xcb_connect does not return null on failure but a connection in error, which still has to be
  // disconnected to be freed.
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  const xcb_screen_t* screen = screenNumbered(connection, number);
  if (screen == nullptr) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<XConnection>(new XConnection(connection, *screen, true));
}

XConnection::XConnection(xcb_connection_t* connection, const xcb_screen_t& screen, bool owned)
    : connection_(connection), screen_(screen), owned_(owned) {}

XConnection::~XConnection() {
  if (owned_) xcb_disconnect(connection_);
}

// Sends the request and waits at once for its reply, a full round trip, which is why both callers
// keep what they learn.
xcb_atom_t XConnection::askAtom(const std::string& name, bool onlyIfItExists) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, onlyIfItExists ? 1 : 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_atom_t XConnection::atom(const std::string& name) {
  const auto known = atoms_.find(name);
  if (known != atoms_.end()) return known->second;
  const xcb_atom_t asked = askAtom(name, false);
  // A server that gives none now may give one later: only answers are kept.
  if (asked != XCB_ATOM_NONE) atoms_.emplace(name, asked);
  return asked;
}

xcb_atom_t XConnection::existingAtom(const std::string& name) {
  // atoms_ comes first because atom() may since have created a name that existingAtoms_ remembers
  // as missing.
  if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
  if (const auto known = existingAtoms_.find(name); known != existingAtoms_.end()) return known->second;
  const xcb_atom_t asked = askAtom(name, true);
  // XCB_ATOM_NONE is kept too, unlike in atom(): a name found missing stays missing here until
  // atom() asks for it.
  existingAtoms_.emplace(name, asked);
  return asked;
}

Reply<xcb_get_property_reply_t> XConnection::read(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                                  std::uint32_t longest, std::uint8_t format) {
  // `longest` counts units of four bytes whatever the format, so 1 << 16 allows 256 KiB. A missing
  // property comes back as a reply with type none and format 0, which the next check turns into
  // null along with a wrong type.
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name, type, 0, longest), nullptr));
  if (!reply || reply->type != type || reply->format != format) return nullptr;
  return reply;
}

std::vector<std::uint32_t> XConnection::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                                 std::uint32_t longest) {
  const Reply<xcb_get_property_reply_t> reply = read(window, name, type, longest, 32);
  if (!reply) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // value_len counts items of the property's format, here 32-bit ones. The values lie inside the
  // reply, so they are copied out before it is freed.
  return {values, values + reply->value_len};
}

std::optional<std::uint32_t> XConnection::value(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
  const std::vector<std::uint32_t> values = property(window, name, type, 1);
  if (values.size() != 1) return std::nullopt;
  return values.front();
}

std::optional<QByteArray> XConnection::text(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                            std::uint32_t longest) {
  const Reply<xcb_get_property_reply_t> reply = read(window, name, type, longest, 8);
  if (!reply) return std::nullopt;
  // The length is given in bytes, as the value has no closing zero to rely on, and the bytes are
  // copied before the reply goes.
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    xcb_get_property_value_length(reply.get()));
}

void XConnection::sendToWindowManager(xcb_window_t window, xcb_atom_t type, const std::uint32_t (&data)[5],
                                      std::uint32_t eventMask) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  // `data` is a reference to an array, so sizeof gives all 20 bytes, not the size of a pointer.
  std::memcpy(message.data.data32, data, sizeof data);
  // The server hands the event to the clients that selected one of the mask's events on the root
  // window. Substructure redirect can be held by one client at a time, the window manager.
  xcb_send_event(connection_, 0, root(), eventMask, reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

bool XConnection::madeByThisConnection(xcb_window_t window) const {
  const xcb_setup_t& setup = *xcb_get_setup(connection_);
  // With a base of 0x3a00000 and a mask of 0x1fffff, window 0x3a00007 loses its low bits and
  // equals the base, so it is this client's; 0x2c00007 becomes 0x2c00000 and is not. No request is
  // sent.
  return (window & ~setup.resource_id_mask) == setup.resource_id_base;
}

}  // namespace platform::x11
