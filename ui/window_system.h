// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the game opens on. Its windows stand at given places and some have no
// frame, which X lets a client do and Wayland does not: under Wayland the game runs through
// XWayland unless the user names a platform. Pure C++, decided before Qt starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// What the environment and the command line say about the displays at hand.
struct DisplayEnvironment {
  // The Qt platform the user named: -platform on the command line, else QT_QPA_PLATFORM.
  std::optional<std::string> chosenPlatform;
  // The X display: the command line's -display, else DISPLAY; empty when there is none.
  std::string xDisplay;
  // A Wayland compositor's socket is there to connect to.
  bool waylandSocket = false;
};

enum class WindowSystemChoice {
  AsChosen,     // the platform the user named, whatever the session
  X11,          // Qt's xcb platform, even in a Wayland session
  AsQtChooses,  // a Wayland session without X: Qt's own order
  NoDisplay,    // nothing to open a window on
};

WindowSystemChoice chooseWindowSystem(const DisplayEnvironment& environment);

// Looks a variable up; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> processEnvironment(const char* name);

// Where a Wayland client would connect: WAYLAND_DISPLAY (wayland-0 when unset), under
// XDG_RUNTIME_DIR unless it is an absolute path; nullopt when there is no such place.
std::optional<std::string> waylandSocketPath(const EnvironmentLookup& lookup);

// What the command line says of the displays: its -platform and -display, when it names them.
struct DisplayOptions {
  std::optional<std::string> platform;
  std::optional<std::string> display;
};

// Reads the environment, the command line's options first; a socket handed over in
// WAYLAND_SOCKET counts as a Wayland socket.
DisplayEnvironment readDisplayEnvironment(const DisplayOptions& commandLine,
                                          const EnvironmentLookup& lookup = processEnvironment);

// The one French line (with its newline) said when the game has no display to open on, or
// when the window system it chose does not start.
std::string windowSystemFailureLine(WindowSystemChoice choice, const DisplayEnvironment& environment);

}  // namespace ui
