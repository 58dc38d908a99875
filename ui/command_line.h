// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own command line: GNU-style --help and --version (-h and -v for short), and the standard options of
// Qt, which stay in place for QApplication to take; anything else is refused. Pure C++, so that
// the line is judged before any window system is touched.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

enum class CommandLineRequest { Play, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::Play;
  // The value of the last -platform, when the line names a Qt platform plugin.
  std::optional<std::string> platform;
  // The value of the last -display: the X display Qt's xcb platform opens.
  std::optional<std::string> display;
  // Why the line is refused, in French, naming the argument; empty unless refused.
  std::string refusal;
};

// The arguments after the program's name, read left to right as Qt and getopt do: the first
// --help, --version or refused argument decides.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);
CommandLine parseCommandLine(int argc, const char* const argv[]);

// What --help prints: a few lines, each ending with a newline.
std::string helpText();
// What --version prints, with its newline: "jeu-du-serpent 0.1.0".
std::string versionLine();
// The one line of standard error for a refused command line, with its newline.
std::string refusalLine(const CommandLine& refused);

}  // namespace ui
