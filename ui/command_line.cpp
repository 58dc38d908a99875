// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Judges the program's arguments against a fixed table of Qt options and builds the texts printed
// for help, version and refusal. parseCommandLine walks the arguments once and asks findQtOption
// about whatever is not help, version or "--". The result is a CommandLine whose request stays
// Play unless an argument changes it. Nothing is printed or removed here: the text functions
// return strings, and the arguments are only read. The same table feeds the help text, so an
// option added to it is both accepted and listed.
constexpr std::string_view kProgramName = "jeu-du-serpent";
constexpr std::string_view kUsage = "jeu-du-serpent [-h|--help] [-v|--version] [options de Qt]";

// How a Qt option takes its value: none, the next argument (-platform xcb), or either the next
// argument or after an equals sign (-style fusion, -style=fusion).
enum class ValueForm { None, Next, NextOrJoined };

struct QtOption {
  std::string_view name;  // without its dash
  ValueForm value;
};

// The options QGuiApplication and QApplication document for every platform and for X11; Qt
// takes each with one dash or two. The Windows-only ones (-dialogs, -fontengine) are refused.
constexpr QtOption kQtOptions[] = {
    {"platform", ValueForm::Next},
    {"platformpluginpath", ValueForm::Next},
    {"platformtheme", ValueForm::Next},
    {"plugin", ValueForm::Next},
    {"qwindowgeometry", ValueForm::Next},
    {"qwindowicon", ValueForm::Next},
    {"qwindowtitle", ValueForm::Next},
    {"reverse", ValueForm::None},
    {"session", ValueForm::Next},
    {"display", ValueForm::Next},
    {"geometry", ValueForm::Next},
    {"style", ValueForm::NextOrJoined},
    {"stylesheet", ValueForm::NextOrJoined},
    {"widgetcount", ValueForm::None},
    {"qmljsdebugger", ValueForm::NextOrJoined},
};

std::string quoted(std::string_view argument) { return "« " + std::string(argument) + " »"; }

CommandLine refused(std::string reason) {
  CommandLine line;
  line.request = CommandLineRequest::Refuse;
  line.refusal = std::move(reason);
  return line;
}

// The option an argument names, with the value it carries after '=' when it has one.
struct NamedOption {
  // Points into kQtOptions, so it stays valid after the search; null when the argument names no
  // option of the table, or gives one a value in a form it does not take.
  const QtOption* option = nullptr;
  // Set but empty for "-style=", which differs from unset for "-style": only the unset one makes
  // the parser take the next argument.
  std::optional<std::string_view> joinedValue;
};

// Strips one dash or two, then splits at the first equals sign: "--style=fusion" gives the name
// "style" and the value "fusion". The views point into the argument's own characters.
NamedOption findQtOption(std::string_view argument) {
  if (!argument.starts_with('-')) return {};
  std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
  std::optional<std::string_view> joinedValue;
  if (const auto equals = name.find('='); equals != std::string_view::npos) {
    joinedValue = name.substr(equals + 1);
    name = name.substr(0, equals);
  }
  const auto found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                  [name](const QtOption& option) { return option.name == name; });
  if (found == std::end(kQtOptions)) return {};
  // "-platform=xcb" ends here: its name is in the table, but its value must be the next argument,
  // so the caller refuses it as an unknown option.
  if (joinedValue && found->value != ValueForm::NextOrJoined) return {};
  return {found, joinedValue};
}

}  // namespace

// An argument that decides returns at once, so "-h" followed by an unknown option still shows the
// help, while the reverse order is refused.
CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    if (argument == "--help" || argument == "-h") {
      line.request = CommandLineRequest::ShowHelp;
      return line;
    }
    if (argument == "--version" || argument == "-v") {
      line.request = CommandLineRequest::ShowVersion;
      return line;
    }
    if (argument == "--") {
      // The end of the options; the game takes no other argument.
      if (at + 1 < arguments.size()) return refused("argument inattendu " + quoted(arguments[at + 1]));
      break;
    }
    const NamedOption named = findQtOption(argument);
    if (!named.option) {
      if (argument.starts_with('-')) return refused("option inconnue " + quoted(argument));
      return refused("argument inattendu " + quoted(argument));
    }
    std::optional<std::string_view> value = named.joinedValue;
    const ValueForm form = named.option->value;
    if (!value && form != ValueForm::None) {
      if (at + 1 == arguments.size()) return refused("l'option " + quoted(argument) + " attend une valeur");
      // The next argument is taken whatever it looks like, so in "-platform --help" the second
      // word is the platform's value and shows no help. Moving the index keeps it from being
      // judged as an option.
      value = arguments[++at];
    }
    // Both of these options have the form Next in the table, so a value is certain to be set here;
    // giving either the form None would make the dereference undefined. A repeated option
    // overwrites the earlier value.
    if (named.option->name == "platform") line.platform = std::string(*value);
    if (named.option->name == "display") line.display = std::string(*value);
  }
  return line;
}

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  std::vector<std::string_view> arguments;
  // Starts at 1 to skip the program's name. The views refer to argv's own strings, and what the
  // result keeps is copied into strings.
  for (int at = 1; at < argc; ++at) arguments.emplace_back(argv[at]);
  return parseCommandLine(arguments);
}

std::string helpText() {
  std::string text = "Utilisation : " + std::string(kUsage) +
                     "\n"
                     "Jeu du Serpent : menez le serpent à la grenouille avec les flèches du clavier.\n"
                     "\n"
                     "  -h, --help          affiche cette aide et quitte\n"
                     "  -v, --version       affiche la version et quitte\n"
                     "  -platform NOM       la plateforme de Qt (xcb, wayland, offscreen...)\n"
                     "  -display AFFICHAGE  l'affichage X à utiliser au lieu de $DISPLAY\n"
                     "\n"
                     "Les autres options standard de Qt sont acceptées :\n";
  // The rest of the table, wrapped within 80 columns.
  std::string row = " ";
  for (const QtOption& option : kQtOptions) {
    if (option.name == "platform" || option.name == "display") continue;
    const std::string word = " -" + std::string(option.name);
    // The row starts with one space and each word adds a space and a dash: after "-qwindowicon" it
    // holds 74 characters, and "-qwindowtitle" would add 14, making 88, so a new row begins.
    if (row.size() + word.size() > 78) {
      text += row + "\n";
      row = " ";
    }
    row += word;
  }
  // The loop writes out a row only when the next word overflows it, so the last one is added here.
  text += row + "\n" + "Sous Wayland, le jeu passe par XWayland, sauf avec QT_QPA_PLATFORM=wayland.\n";
  return text;
}

std::string versionLine() { return std::string(kProgramName) + " " + SERPENT_VERSION + "\n"; }

std::string refusalLine(const CommandLine& refused) {
  return std::string(kProgramName) + " : " + refused.refusal + " (utilisation : " + std::string(kUsage) + ")\n";
}

}  // namespace ui
