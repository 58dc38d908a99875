// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A data folder whose path is not UTF-8: a home named in Latin-1 ("Jos\xE9"), as an older system
// or a copied disk leaves it. The path is the bytes the environment, the account and the file
// system hold, from end to end: the player's table is read and saved where it is, no folder of
// another name is made, and a message shows the path with the bytes it cannot show as text
// escaped.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"
#include "storage_fixture.h"

namespace storage_test {
namespace {

using platform::DocumentFile;

const auto kAcceptTables = [](const QByteArray& bytes) { return parseTable(bytes).has_value(); };
const auto kAddAlice = [](const std::optional<QByteArray>& current) { return withRecord(current, {"ALICE", 50}); };
const QByteArray kPlayersTable = tableText({{"ZOE", 90}, {"YVES", 70}, {"XAVI", 30}, {"WILL", 20}, {"VERA", 10}});
// "José" in Latin-1: é is the one byte E9, which UTF-8 never has alone.
const QByteArray kLatinOneHome = "Jos\xE9";

// Where the environment puts the data folder, below the test's folder; unset when null.
struct ByteHomeCase {
  const char* name;
  const char* xdgDataHome;  // as it is, a relative path, when it does not start with the home

  const char* home;
  const char* dataFolder;
  const char* dataFolderShown;  // as a message writes it
};

void PrintTo(const ByteHomeCase& value, std::ostream* out) { *out << value.name; }

class ByteHomeTest : public StorageTest, public ::testing::WithParamInterface<ByteHomeCase> {
 protected:
  QByteArray root() const { return QFile::encodeName(dataHome()); }
  static void setOrUnset(const char* name, const char* below, const QByteArray& root) {
    if (!below) {
      qunsetenv(name);
    } else if (QByteArray(below).startsWith(kLatinOneHome)) {
      qputenv(name, root + '/' + below);
    } else {
      qputenv(name, below);
    }
  }
};

TEST_P(ByteHomeTest, TheTableIsReadAndSavedAtThePathsBytesAndNoOtherFolderIsMade) {
  bytes::makeFolders(root() + '/' + kLatinOneHome);
  const QByteArray folder = root() + '/' + GetParam().dataFolder + "/jeu-du-serpent";
  bytes::write(folder + "/scores", kPlayersTable);
  setOrUnset("XDG_DATA_HOME", GetParam().xdgDataHome, root());
  setOrUnset("HOME", GetParam().home, root());
  const QList<QByteArray> before = bytes::tree(root());

  const auto path = platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores"));
  ASSERT_TRUE(path.has_value()) << "no data folder found";
  const DocumentFile file(*path, kScoresName, kImpatient);
  EXPECT_EQ(file.load(kAcceptTables, kNow).document, kPlayersTable);
  EXPECT_EQ(file.save(kAddAlice, kNow).document, kAddAlice(kPlayersTable));
  EXPECT_EQ(bytes::read(folder + "/scores"), kAddAlice(kPlayersTable));
  // Another process, reading the same environment as the game reads its own, saves after it.
  SaveOnce another(std::nullopt, "BOB", 40);
  EXPECT_EQ(another.finish(),
            (QStringList{"saving", "current:" + QString::fromUtf8(*kAddAlice(kPlayersTable)).replace("\r\n", "|"),
                         "saved"}));
  EXPECT_EQ(bytes::read(folder + "/scores"), withRecord(kAddAlice(kPlayersTable), {"BOB", 40}));
  QList<QByteArray> after = before;
  after << QByteArray(GetParam().dataFolder) + "/jeu-du-serpent/scores.lock";
  std::sort(after.begin(), after.end());
  EXPECT_EQ(bytes::tree(root()), after);

  // A save refused there names the path as it is, its byte E9 written out.
  const QByteArray lock = folder + "/scores.lock";
  ASSERT_EQ(::unlink(lock.constData()), 0);
  ASSERT_EQ(::mkfifo(lock.constData(), 0600), 0);
  const QString shown = dataHome() + '/' + GetParam().dataFolderShown + "/jeu-du-serpent";
  try {
    file.save(kAddAlice, kNow);
    ADD_FAILURE() << "the save went through";
  } catch (const platform::EWriteError& error) {
    EXPECT_EQ(QString::fromStdString(error.what()),
              QString::fromUtf8("Impossible d'enregistrer les meilleurs scores dans ") + shown +
                  QString::fromUtf8("/scores\u00A0: le verrou ") + shown +
                  QString::fromUtf8("/scores.lock est un tube nommé, pas un fichier du programme\u202F; retirez-le "
                                    "pour pouvoir enregistrer."));
  }
}

INSTANTIATE_TEST_SUITE_P(
    LatinOne, ByteHomeTest,
    ::testing::Values(ByteHomeCase{"XdgDataHome", "Jos\xE9/data", nullptr, "Jos\xE9/data", "Jos\\xE9/data"},
                      ByteHomeCase{"Home", nullptr, "Jos\xE9", "Jos\xE9/.local/share", "Jos\\xE9/.local/share"},
                      ByteHomeCase{"HomeWithARelativeXdgDataHome", "data", "Jos\xE9", "Jos\xE9/.local/share",
                                   "Jos\\xE9/.local/share"}),
    [](const auto& info) { return std::string(info.param.name); });

// The account's home in the password database, in Latin-1, with neither variable set: a save in
// a user and mount namespace of the test's own, where the database is a file of the test's.
TEST_F(StorageTest, AnAccountsHomeInLatinOneIsUsedAsItIs) {
  QProcess probe;
  probe.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
  if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
    GTEST_SKIP() << "no user and mount namespaces here (unshare: "
                 << probe.readAllStandardError().trimmed().toStdString() << "), so no password database of the test's";
  }
  const QByteArray root = QFile::encodeName(dataHome());
  const QByteArray folder = root + '/' + kLatinOneHome + "/.local/share/jeu-du-serpent";
  bytes::write(folder + "/scores", kPlayersTable);
  bytes::write(root + "/passwd", "root:x:0:0:root:" + root + '/' + kLatinOneHome + ":/bin/sh\n");
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  run.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c",
                        R"(mount --bind "$1/passwd" /etc/passwd && unset HOME XDG_DATA_HOME && "$2" ALICE 50)", "sh",
                        dataHome(), SAVE_ONCE});
  ASSERT_TRUE(run.waitForFinished(60000));
  EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QStringList({"saving", "current:" + QString::fromUtf8(kPlayersTable).replace("\r\n", "|"), "saved"}));
  EXPECT_EQ(bytes::read(folder + "/scores"), kAddAlice(kPlayersTable));
  EXPECT_EQ(bytes::tree(root),
            (QList<QByteArray>{kLatinOneHome, kLatinOneHome + "/.local", kLatinOneHome + "/.local/share",
                               kLatinOneHome + "/.local/share/jeu-du-serpent",
                               kLatinOneHome + "/.local/share/jeu-du-serpent/scores",
                               kLatinOneHome + "/.local/share/jeu-du-serpent/scores.lock", "passwd"}));
}

// How a message shows bytes: UTF-8 as its text, whatever else byte by byte.
struct ShownCase {
  const char* name;
  QByteArray bytes;
  const char* shown;  // UTF-8
};

void PrintTo(const ShownCase& value, std::ostream* out) { *out << value.name; }

class ReadableTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ReadableTextTest, ShowsUtfEightAsTextAndEveryOtherByteWrittenOut) {
  EXPECT_EQ(platform::readableText(GetParam().bytes), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ReadableTextTest,
    ::testing::Values(ShownCase{"Ascii", "/home/zoe/scores", "/home/zoe/scores"},
                      ShownCase{"UtfEight", "/home/Jos\xC3\xA9/\xF0\x9F\x90\x8D", "/home/José/🐍"},
                      ShownCase{"LatinOne", "/home/Jos\xE9/x", "/home/Jos\\xE9/x"},
                      ShownCase{"ALeadByteCutShort", "a\xC3", "a\\xC3"},
                      ShownCase{"AStrayContinuation", "\x80\xBF", "\\x80\\xBF"},
                      ShownCase{"AnOverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
                      ShownCase{"AnEncodedSurrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                      ShownCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                      ShownCase{"AReplacementCharacterThatIsThere", "\xEF\xBF\xBD", "\uFFFD"},
                      ShownCase{"ControlCharacters", QByteArray("a\nb\x1B\x7F", 5), "a\\x0Ab\\x1B\\x7F"},
                      ShownCase{"ANullByte", QByteArray("a\0b", 3), "a\\x00b"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storage_test
