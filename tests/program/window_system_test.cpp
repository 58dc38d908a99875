// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system the game opens on, from what the environment and the command line say,
// with a runtime folder of the test's own holding a real Wayland-like socket.
#include "ui/window_system.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

namespace {

using ui::DisplayEnvironment;
using ui::WindowSystemChoice;

struct ChoiceCase {
  const char* name;
  DisplayEnvironment environment;
  WindowSystemChoice choice;
};
// Test names show the case by its name, not as raw bytes.
void PrintTo(const ChoiceCase& testCase, std::ostream* out) { *out << testCase.name; }

const ChoiceCase kChoices[] = {
    {"NothingToOpenOn", {std::nullopt, "", false}, WindowSystemChoice::NoDisplay},
    {"AnXServer", {std::nullopt, ":0", false}, WindowSystemChoice::X11},
    // XWayland beside a compositor: X, where the windows can be placed.
    {"AWaylandSessionWithXWayland", {std::nullopt, ":0", true}, WindowSystemChoice::X11},
    {"AWaylandSessionWithoutX", {std::nullopt, "", true}, WindowSystemChoice::AsQtChooses},
    {"NativeWaylandAskedFor", {"wayland", ":0", true}, WindowSystemChoice::AsChosen},
    {"APlatformNeedingNoDisplay", {"offscreen", "", false}, WindowSystemChoice::AsChosen},
    {"XAskedForWithoutAServer", {"xcb", "", false}, WindowSystemChoice::AsChosen},
};

class WindowSystemChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoiceTest, FollowsTheUserThenXThenWayland) {
  EXPECT_EQ(ui::chooseWindowSystem(GetParam().environment), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(Environments, WindowSystemChoiceTest, testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// A runtime folder of the test's own: a bound Unix socket named wayland-1, as a compositor makes, and a
// plain file named wayland-file.
class DisplayEnvironmentTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/serpent-runtime-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFile, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder + "/wayland-1";
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::ofstream(folder + "/wayland-file") << "not a socket";
  }
  void TearDown() override {
    if (socketFile >= 0) close(socketFile);
    std::filesystem::remove_all(folder);
  }

  DisplayEnvironment read(std::map<std::string, std::string> variables,
                          const std::optional<std::string>& commandLinePlatform = std::nullopt,
                          const std::optional<std::string>& commandLineDisplay = std::nullopt) {
    return ui::readDisplayEnvironment({commandLinePlatform, commandLineDisplay}, [&variables](const char* name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      if (found == variables.end()) return std::nullopt;
      return found->second;
    });
  }

  std::string folder;
  int socketFile = -1;
};

TEST_F(DisplayEnvironmentTest, FindsTheCompositorsSocketOnlyWhereAClientWouldConnect) {
  struct SocketCase {
    std::map<std::string, std::string> variables;
    bool found;
  };
  const SocketCase cases[] = {
      {{{"XDG_RUNTIME_DIR", folder}, {"WAYLAND_DISPLAY", "wayland-1"}}, true},
      {{{"XDG_RUNTIME_DIR", "/nowhere"}, {"WAYLAND_DISPLAY", folder + "/wayland-1"}}, true},
      {{{"XDG_RUNTIME_DIR", folder}, {"WAYLAND_DISPLAY", "wayland-file"}}, false},
      {{{"XDG_RUNTIME_DIR", folder}, {"WAYLAND_DISPLAY", "wayland-2"}}, false},
      {{{"XDG_RUNTIME_DIR", folder}}, false},  // wayland-0 is not there
      {{{"WAYLAND_DISPLAY", "wayland-1"}}, false},  // no runtime folder to look in
      {{{"XDG_RUNTIME_DIR", ""}, {"WAYLAND_DISPLAY", "wayland-1"}}, false},
      {{{"WAYLAND_SOCKET", "5"}}, true},  // a connection handed over by the compositor
  };
  for (const SocketCase& socketCase : cases) {
    std::string described;
    for (const auto& [name, value] : socketCase.variables) described += name + "=" + value + " ";
    EXPECT_EQ(read(socketCase.variables).waylandSocket, socketCase.found) << described;
  }
}

TEST_F(DisplayEnvironmentTest, WaylandZeroIsTheDefaultSocket) {
  EXPECT_EQ(ui::waylandSocketPath([this](const char* name) -> std::optional<std::string> {
              if (std::string(name) == "XDG_RUNTIME_DIR") return folder;
              return std::nullopt;
            }),
            folder + "/wayland-0");
}

TEST_F(DisplayEnvironmentTest, TheCommandLinesPlatformComesBeforeTheVariableAndEmptyMeansUnset) {
  EXPECT_EQ(read({{"QT_QPA_PLATFORM", "wayland"}}, "offscreen").chosenPlatform, "offscreen");
  EXPECT_EQ(read({{"QT_QPA_PLATFORM", "wayland"}}).chosenPlatform, "wayland");
  EXPECT_FALSE(read({{"QT_QPA_PLATFORM", ""}}).chosenPlatform.has_value());
  EXPECT_FALSE(read({}).chosenPlatform.has_value());
  // An empty -platform is still the user's word: Qt takes it, and fails on it.
  EXPECT_EQ(read({{"QT_QPA_PLATFORM", "xcb"}}, "").chosenPlatform, "");

  EXPECT_EQ(read({{"DISPLAY", ":3"}}).xDisplay, ":3");
  EXPECT_EQ(ui::chooseWindowSystem(read({{"DISPLAY", ""}})), WindowSystemChoice::NoDisplay);
}

TEST_F(DisplayEnvironmentTest, TheCommandLinesDisplayCountsAsDisplayDoes) {
  struct DisplayCase {
    std::map<std::string, std::string> variables;
    std::optional<std::string> option;
    std::string opened;
    WindowSystemChoice choice;
  };
  const DisplayCase cases[] = {
      {{}, ":0", ":0", WindowSystemChoice::X11},
      {{{"DISPLAY", ":3"}}, ":0", ":0", WindowSystemChoice::X11},
      {{{"DISPLAY", ":3"}}, std::nullopt, ":3", WindowSystemChoice::X11},
      // In a Wayland session a display named on the line still opens on X, as DISPLAY would.
      {{{"XDG_RUNTIME_DIR", folder}, {"WAYLAND_DISPLAY", "wayland-1"}}, ":0", ":0", WindowSystemChoice::X11},
      {{}, std::nullopt, "", WindowSystemChoice::NoDisplay},
  };
  for (const DisplayCase& displayCase : cases) {
    const DisplayEnvironment environment = read(displayCase.variables, std::nullopt, displayCase.option);
    EXPECT_EQ(environment.xDisplay, displayCase.opened) << displayCase.option.value_or("(none)");
    EXPECT_EQ(ui::chooseWindowSystem(environment), displayCase.choice) << displayCase.option.value_or("(none)");
  }
}

TEST(WindowSystemFailureTest, EachFailureIsOneFrenchLineNamingWhatFailed) {
  const DisplayEnvironment environment{"bogus", ":7", false};
  const std::pair<WindowSystemChoice, const char*> expectations[] = {
      {WindowSystemChoice::AsChosen, "« bogus »"},
      {WindowSystemChoice::X11, "« :7 »"},
      {WindowSystemChoice::AsQtChooses, "Wayland"},
      {WindowSystemChoice::NoDisplay, "DISPLAY"},
  };
  for (const auto& [choice, named] : expectations) {
    const std::string line = ui::windowSystemFailureLine(choice, environment);
    EXPECT_TRUE(line.starts_with("jeu-du-serpent : ")) << line;
    EXPECT_NE(line.find(named), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_NE(line.find("fenêtres"), std::string::npos) << line;
  }
}

}  // namespace
