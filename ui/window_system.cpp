// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_system.h"

#include <sys/stat.h>

#include <cstdlib>

namespace ui {

// Turns what the command line and environment say about displays into one choice, and words the
// line printed when that choice fails. readDisplayEnvironment gathers the facts, calling
// waylandSocketPath on the way; the choice then takes the first that holds: a named platform, an X
// display, a Wayland socket. With DISPLAY=:0 and a live Wayland socket, X11 wins.
WindowSystemChoice chooseWindowSystem(const DisplayEnvironment& environment) {
  if (environment.chosenPlatform) return WindowSystemChoice::AsChosen;
  // Qt puts Wayland first whenever a compositor is announced, even with XWayland's DISPLAY set.
  if (!environment.xDisplay.empty()) return WindowSystemChoice::X11;
  if (environment.waylandSocket) return WindowSystemChoice::AsQtChooses;
  return WindowSystemChoice::NoDisplay;
}

std::optional<std::string> processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, so one set to nothing stays distinct, as an empty
  // string.
  if (!value) return std::nullopt;
  return std::string(value);
}

// With WAYLAND_DISPLAY unset and XDG_RUNTIME_DIR at /run/user/1000, this gives
// /run/user/1000/wayland-0. An empty variable counts as unset.
std::optional<std::string> waylandSocketPath(const EnvironmentLookup& lookup) {
  std::string name = lookup("WAYLAND_DISPLAY").value_or("");
  if (name.empty()) name = "wayland-0";
  if (name.starts_with('/')) return name;
  const std::string runtimeFolder = lookup("XDG_RUNTIME_DIR").value_or("");
  if (runtimeFolder.empty()) return std::nullopt;
  return runtimeFolder + "/" + name;
}

DisplayEnvironment readDisplayEnvironment(const DisplayOptions& commandLine, const EnvironmentLookup& lookup) {
  DisplayEnvironment environment;
  environment.chosenPlatform = commandLine.platform;
  // Qt reads an empty QT_QPA_PLATFORM as unset.
  if (const auto platform = lookup("QT_QPA_PLATFORM"); !environment.chosenPlatform && platform && !platform->empty())
    environment.chosenPlatform = platform;
  // Qt's xcb platform opens -display's display in DISPLAY's place.
  environment.xDisplay = commandLine.display.value_or(lookup("DISPLAY").value_or(""));
  // Presence alone decides here: the variable carries an already open descriptor, so there is no
  // path to check.
  if (lookup("WAYLAND_SOCKET")) {
    environment.waylandSocket = true;
  } else if (const auto path = waylandSocketPath(lookup)) {
    struct stat status {};
    // The && keeps status from being read when stat fails. A plain file at that path does not
    // count.
    environment.waylandSocket = stat(path->c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
  }
  return environment;
}

std::string windowSystemFailureLine(WindowSystemChoice choice, const DisplayEnvironment& environment) {
  const std::string cannotShow = " : le jeu ne peut pas ouvrir ses fenêtres.\n";
  switch (choice) {
    case WindowSystemChoice::AsChosen:
      return "jeu-du-serpent : la plateforme graphique « " + environment.chosenPlatform.value_or("") +
             " » de Qt ne démarre pas" + cannotShow;
    case WindowSystemChoice::X11:
      return "jeu-du-serpent : l'affichage X « " + environment.xDisplay + " » ne s'ouvre pas" + cannotShow;
    case WindowSystemChoice::AsQtChooses:
      return "jeu-du-serpent : aucune plateforme graphique de Qt ne démarre sur cette session Wayland "
             "(il y faut XWayland, ou le paquet qt6-wayland)" + cannotShow;
    case WindowSystemChoice::NoDisplay:
      // Leaves the switch for the return below, which also ends the function for a value outside
      // the enumerators.
      break;
  }
  return "jeu-du-serpent : aucun affichage graphique, ni X (DISPLAY) ni Wayland" + cannotShow;
}

}  // namespace ui
