// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line as a table: what each line asks for, the platform it names, and
// which argument a refused line names.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ui::CommandLineRequest;

// Each row of the table fills one of these, and the test below checks every field. A null
// platform, display or named is therefore a demand, not an omission: the parser must then leave
// that optional empty, or the refusal text empty. A row that expects a refusal needs its named
// argument as well, since the test takes a null one to mean that no refusal text exists.
struct LineCase {
  const char* name;
  // These views point at string literals in the table, which live as long as the program. A row
  // built from temporary strings would leave them dangling by the time the test runs.
  std::vector<std::string_view> arguments;
  CommandLineRequest request;
  const char* platform = nullptr;  // the -platform value found, if any
  const char* named = nullptr;     // what a refusal must quote
  const char* display = nullptr;   // the -display value found, if any
};
// Test names show the case by its name, not as raw bytes.
void PrintTo(const LineCase& testCase, std::ostream* out) { *out << testCase.name; }

// Rows are filled by position, in the order name, arguments, request, platform, named, display. An
// earlier field that is not wanted must be written as nullptr to reach a later one:
// DisplayTakesAValue passes two of them before ":1".
const LineCase kLines[] = {
    {"NoArgumentPlays", {}, CommandLineRequest::Play},
    {"Help", {"--help"}, CommandLineRequest::ShowHelp},
    {"Version", {"--version"}, CommandLineRequest::ShowVersion},
    {"ShortHelp", {"-h"}, CommandLineRequest::ShowHelp},
    {"ShortVersion", {"-v", "--help"}, CommandLineRequest::ShowVersion},
    {"TheFirstDecisiveArgumentWinsHelp", {"--help", "--bogus"}, CommandLineRequest::ShowHelp},
    {"TheFirstDecisiveArgumentWinsRefusal", {"--bogus", "--help"}, CommandLineRequest::Refuse, nullptr, "--bogus"},
    {"VersionAfterQtOptions", {"-platform", "xcb", "--version"}, CommandLineRequest::ShowVersion, "xcb"},
    {"PlatformWithOneDash", {"-platform", "offscreen"}, CommandLineRequest::Play, "offscreen"},
    {"PlatformWithTwoDashes", {"--platform", "offscreen"}, CommandLineRequest::Play, "offscreen"},
    {"PlatformWithItsOptions", {"-platform", "xcb:nograb"}, CommandLineRequest::Play, "xcb:nograb"},
    {"TheLastPlatformCounts", {"-platform", "xcb", "-platform", "wayland"}, CommandLineRequest::Play, "wayland"},
    {"AValueIsTakenWhateverItLooksLike", {"-qwindowtitle", "--help"}, CommandLineRequest::Play},
    {"DisplayTakesAValue", {"-display", ":1"}, CommandLineRequest::Play, nullptr, nullptr, ":1"},
    {"TheLastDisplayCounts", {"--display", ":1", "-display", ":2"}, CommandLineRequest::Play, nullptr, nullptr, ":2"},
    {"EveryDocumentedQtOption",
     {"-platformpluginpath", "/p", "-platformtheme", "t", "-plugin", "evdevmouse", "-qwindowgeometry", "1x1+0+0",
      "-qwindowicon", "i", "-qwindowtitle", "t", "-reverse", "-session", "s", "-display", ":0", "-geometry", "1x1",
      "-style", "fusion", "-style=fusion", "-stylesheet", "s.qss", "-stylesheet=s.qss", "-widgetcount",
      "-qmljsdebugger=port:1234", "--reverse"},
     CommandLineRequest::Play, nullptr, nullptr, ":0"},
    {"AnEndOfOptionsAlone", {"--"}, CommandLineRequest::Play},
    {"UnknownLongOption", {"--bogus"}, CommandLineRequest::Refuse, nullptr, "--bogus"},
    {"UnknownShortOption", {"-x"}, CommandLineRequest::Refuse, nullptr, "-x"},
    {"HelpIsGnuStyleOnly", {"-help"}, CommandLineRequest::Refuse, nullptr, "-help"},
    {"ShortOptionsAreNotJoined", {"-hv"}, CommandLineRequest::Refuse, nullptr, "-hv"},
    {"ALoneDash", {"-"}, CommandLineRequest::Refuse, nullptr, "-"},
    {"AnOperand", {"partie.txt"}, CommandLineRequest::Refuse, nullptr, "partie.txt"},
    {"AnOperandAfterTheEndOfOptions", {"--", "-platform"}, CommandLineRequest::Refuse, nullptr, "-platform"},
    {"AMissingValue", {"-platform"}, CommandLineRequest::Refuse, nullptr, "-platform"},
    {"AMissingValueAfterOthers", {"-reverse", "-display"}, CommandLineRequest::Refuse, nullptr, "-display"},
    // Qt reads these only with their value apart: passed on, they would be silently ignored.
    {"PlatformJoinedToItsValue", {"-platform=offscreen"}, CommandLineRequest::Refuse, nullptr, "-platform=offscreen"},
    {"AFlagWithAValue", {"-reverse=1"}, CommandLineRequest::Refuse, nullptr, "-reverse=1"},
    {"APrefixOfAnOption", {"-plat", "xcb"}, CommandLineRequest::Refuse, nullptr, "-plat"},
    {"AWindowsOnlyOption", {"-dialogs=none"}, CommandLineRequest::Refuse, nullptr, "-dialogs=none"},
};

class CommandLineTest : public testing::TestWithParam<LineCase> {};

// Runs once for each row. The request, the platform, the display and the refusal are checked
// independently with EXPECT, so one run shows every part of a line that was read wrongly.
TEST_P(CommandLineTest, AsksForWhatItSays) {
  const LineCase& line = GetParam();
  const ui::CommandLine parsed = ui::parseCommandLine(line.arguments);
  EXPECT_EQ(parsed.request, line.request);
  if (line.platform) {
    // Comparing the optional with a string needs no check beforehand: an empty optional is simply
    // unequal, so a platform that was not found fails here without being dereferenced.
    EXPECT_EQ(parsed.platform, std::string(line.platform));
  } else {
    EXPECT_FALSE(parsed.platform.has_value());
  }
  if (line.display) {
    EXPECT_EQ(parsed.display, std::string(line.display));
  } else {
    EXPECT_FALSE(parsed.display.has_value());
  }
  if (line.named) {
    // The quotation marks are part of what is searched for. For the row whose argument is "-", a
    // hyphen elsewhere in the message does not count; only "« - »" does.
    EXPECT_NE(parsed.refusal.find(std::string("« ") + line.named + " »"), std::string::npos) << parsed.refusal;
    const std::string refusal = ui::refusalLine(parsed);
    // The first newline must also be the last character. "abc\n" has it at 3 with a size of 4 and
    // passes; "a\nb\n" has it at 1 and fails, as does a text with no final newline, where find
    // gives npos.
    EXPECT_EQ(refusal.find('\n'), refusal.size() - 1) << "one line: " << refusal;
  } else {
    EXPECT_TRUE(parsed.refusal.empty()) << parsed.refusal;
  }
}

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique in the table
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTextTest, TheVersionIsTheProjectsAndTheHelpNamesEveryOptionWithinEightyColumns) {
  EXPECT_EQ(ui::versionLine(), std::string("jeu-du-serpent ") + SERPENT_VERSION + "\n");
  const std::string help = ui::helpText();
  // Whole words are compared, so "-platformtheme" in the help cannot stand in for "-platform". The
  // help must also set each option apart with blanks: "-style," would be a different word.
  std::set<std::string> words;
  std::istringstream reader(help);
  for (std::string word; reader >> word;) words.insert(word);
  for (const char* option : {"--help", "--version", "-platform", "-display", "-platformpluginpath", "-platformtheme",
                             "-plugin", "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-reverse", "-session",
                             "-geometry", "-style", "-stylesheet", "-widgetcount", "-qmljsdebugger"}) {
    EXPECT_TRUE(words.contains(option)) << option;
  }
  std::size_t start = 0;
  // Each pass takes the text between start and the next newline, then moves start just past that
  // newline. For "ab\ncd\n" the rows begin at 0 and 3, and start finishes at 6.
  for (std::size_t end = help.find('\n'); end != std::string::npos; start = end + 1, end = help.find('\n', start)) {
    const std::string row = help.substr(start, end - start);
    std::size_t characters = 0;
    // Counts characters rather than bytes, as accented letters take several bytes in UTF-8.
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, where C3 masks to
    // C0 and counts, while A9 masks to 80 and does not.
    for (const char byte : row) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_LE(characters, 80u) << row;
  }
  // This also completes the width check. The loop measures only rows closed by a newline, so a
  // last row without one would go unmeasured; start would then stay at its beginning, short of the
  // size, and fail here.
  EXPECT_EQ(start, help.size()) << "the help ends with a newline";
}

}  // namespace
