// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application_start.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/windows/screen_density.h"
#include "platform/x11/x_desktop_at_start.h"
#include "ui/command_line.h"
#include "ui/ufrmplateau.h"
#include "ui/window_system.h"

namespace ui {

namespace {

// Qt ends the program with qFatal, an abort, when no platform plugin starts. While the
// application is being made, its messages are held: a fatal one is replaced by the game's own
// line and a plain exit, the others are passed on once the application stands.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

std::vector<HeldMessage> heldMessages;
std::string failureLine;
QtMessageHandler previousHandler = nullptr;
// Set when the user asked for Qt's diagnostics (QT_DEBUG_PLUGINS, QT_LOGGING_RULES): they are
// then written as they come, before the game's line.
bool passMessagesOn = false;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (previousHandler) {
    previousHandler(type, context, text);
  } else {
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
  }
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(failureLine.c_str(), stderr);
    std::fflush(stderr);
    // Nothing of the half-made application is run down: there is nothing to save.
    _exit(1);
  }
  if (passMessagesOn) {
    passOn(type, context, text);
    return;
  }
  heldMessages.push_back({type, context.file ? context.file : "", context.line,
                          context.function ? context.function : "", context.category ? context.category : "",
                          text});
}

class StartMessages {
 public:
  explicit StartMessages(std::string lineOnFailure) {
    failureLine = std::move(lineOnFailure);
    passMessagesOn = qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS") || qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    previousHandler = qInstallMessageHandler(holdOrEnd);
  }
  ~StartMessages() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
      const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                       message.function.empty() ? nullptr : message.function.c_str(),
                                       message.category.empty() ? nullptr : message.category.c_str());
      qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
  }
  StartMessages(const StartMessages&) = delete;
  StartMessages& operator=(const StartMessages&) = delete;
};

ApplicationStart endWith(int exitStatus, const std::string& text, std::FILE* stream) {
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
  return {nullptr, exitStatus, std::nullopt, std::nullopt};
}

// Whether Qt is going to open its xcb platform: the first of the platforms named, before its options.
bool opensOnX(WindowSystemChoice choice, const DisplayEnvironment& environment) {
  if (choice == WindowSystemChoice::X11) return true;
  if (choice != WindowSystemChoice::AsChosen || !environment.chosenPlatform) return false;
  const std::string& named = *environment.chosenPlatform;
  return named.substr(0, named.find_first_of(":;")) == "xcb";
}

}  // namespace

ApplicationStart startApplication(int& argc, char* argv[]) {
  const CommandLine commandLine = parseCommandLine(argc, argv);
  switch (commandLine.request) {
    case CommandLineRequest::ShowHelp:
      return endWith(0, helpText(), stdout);
    case CommandLineRequest::ShowVersion:
      return endWith(0, versionLine(), stdout);
    case CommandLineRequest::Refuse:
      return endWith(2, refusalLine(commandLine), stderr);
    case CommandLineRequest::Play:
      break;
  }

  const DisplayEnvironment environment = readDisplayEnvironment({commandLine.platform, commandLine.display});
  const WindowSystemChoice choice = chooseWindowSystem(environment);
  if (choice == WindowSystemChoice::NoDisplay) return endWith(1, windowSystemFailureLine(choice, environment), stderr);
  if (choice == WindowSystemChoice::X11) qputenv("QT_QPA_PLATFORM", "xcb");
  const char* display = commandLine.display ? commandLine.display->c_str() : nullptr;
  std::optional<QMargins> boardFrame;
  // A display that does not answer is left to Qt, which then reports it.
  if (opensOnX(choice, environment)) {
    if (const auto desktop = platform::x11::XDesktopAtStart::open(display)) {
      boardFrame = platform::fitWholeRatioToScreen(Tfrmplateau::DesignedGeometry(), *desktop);
    }
  }

  const StartMessages held(windowSystemFailureLine(choice, environment));
  return {std::make_unique<QApplication>(argc, argv), 0, commandLine.display, boardFrame};
}

}  // namespace ui
