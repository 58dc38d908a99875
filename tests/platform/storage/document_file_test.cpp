// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document file when all goes well and when its file is unreadable: where it is, what a load
// and a save write and leave, setting aside, the size limit, and two instances saving at once.
#include "platform/storage/document_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>

#include "platform/core/errors.h"
#include "score_tables.h"
#include "storage_fixture.h"

namespace storage_test {
namespace {

using platform::DocumentFile;

const auto kAcceptTables = [](const QByteArray& bytes) { return parseTable(bytes).has_value(); };
const QByteArray kGarbage = "\x00\xff not a table \r\n\x01";

// Where the data folder is, from what the environment, the account and the file system say.
struct DataHomeCase {
  const char* name;
  std::optional<QByteArray> xdgDataHome, home, accountHome;
  std::optional<QByteArray> expected;
};

void PrintTo(const DataHomeCase& value, std::ostream* out) { *out << value.name; }

class DataHomeTest : public ::testing::TestWithParam<DataHomeCase> {};

TEST_P(DataHomeTest, IsAnAbsoluteFolderBelowTheRootOrNone) {
  // Only these exist: a home is found, never made.
  const QList<QByteArray> folders{"/home/zoe", "/var/account", "/home/jos\xE9"};
  const platform::DataHomeSources sources{GetParam().xdgDataHome, GetParam().home, GetParam().accountHome,
                                          [&](const QByteArray& path) { return folders.contains(path); }};
  EXPECT_EQ(platform::dataHomeFrom(sources), GetParam().expected);
}

const auto kNone = std::nullopt;
INSTANTIATE_TEST_SUITE_P(
    UserDataFolder, DataHomeTest,
    ::testing::Values(
        DataHomeCase{"XdgDataHomeAbsolute", "/data/zoe", "/home/zoe", "/var/account", "/data/zoe"},
        DataHomeCase{"XdgDataHomeMissingIsMadeLater", "/not/yet/made", kNone, kNone, "/not/yet/made"},
        DataHomeCase{"XdgDataHomeCleaned", "/data//zoe/./x/../", "/home/zoe", kNone, "/data/zoe"},
        DataHomeCase{"XdgDataHomeRelativeIsIgnored", "rel/data", "/home/zoe", kNone, "/home/zoe/.local/share"},
        DataHomeCase{"XdgDataHomeEmptyIsIgnored", "", "/home/zoe", kNone, "/home/zoe/.local/share"},
        DataHomeCase{"XdgDataHomeTheRootIsIgnored", "/", "/home/zoe", kNone, "/home/zoe/.local/share"},
        DataHomeCase{"HomeUnsetGivesTheAccountsHome", kNone, kNone, "/var/account", "/var/account/.local/share"},
        DataHomeCase{"HomeRelativeGivesTheAccountsHome", "", "zoe", "/var/account", "/var/account/.local/share"},
        DataHomeCase{"HomeEmptyGivesTheAccountsHome", kNone, "", "/var/account", "/var/account/.local/share"},
        DataHomeCase{"HomeTheRootGivesTheAccountsHome", kNone, "/", "/var/account", "/var/account/.local/share"},
        DataHomeCase{"HomeMissingGivesTheAccountsHome", kNone, "/home/gone", "/var/account",
                     "/var/account/.local/share"},
        DataHomeCase{"NoHomeAnywhere", kNone, kNone, kNone, kNone},
        DataHomeCase{"AnAccountHomeOfTheRootIsNone", kNone, kNone, "/", kNone},
        DataHomeCase{"AnAccountHomeThatIsMissingIsNone", "rel", "rel", "/nonexistent", kNone},
        // Bytes that are no UTF-8 (a Latin-1 "é") are a path like any other, kept as they are.
        DataHomeCase{"XdgDataHomeInLatinOne", "/data/jos\xE9//x/..", kNone, kNone, "/data/jos\xE9"},
        DataHomeCase{"HomeInLatinOne", kNone, "/home/jos\xE9/", kNone, "/home/jos\xE9/.local/share"},
        DataHomeCase{"AccountHomeInLatinOne", kNone, kNone, "/home/jos\xE9", "/home/jos\xE9/.local/share"},
        DataHomeCase{"AHomeOtherThanTheLatinOneFolderIsNone", kNone, "/home/jos\xEF\xBF\xBD", kNone, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserDataFile, IsInTheProgramsFolderOfTheUsersDataFolder) {
  const QByteArray old = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", "/somewhere/data");
  EXPECT_EQ(platform::userDataFile("jeu-du-serpent", "scores"), "/somewhere/data/jeu-du-serpent/scores");
  qputenv("XDG_DATA_HOME", old);
}

using DocumentFileTest = StorageTest;

TEST_F(DocumentFileTest, AMissingFileLoadsAsMissingAndNothingIsMade) {
  bool asked = false;
  const auto loaded = scores().load([&](const QByteArray&) { return asked = true; }, kNow);
  EXPECT_FALSE(loaded.document);
  EXPECT_FALSE(loaded.setAsidePath);
  EXPECT_FALSE(asked);
  EXPECT_EQ(entries(dataHome()), QStringList());
}

TEST_F(DocumentFileTest, TheFirstSaveMakesPrivateFoldersAndTheFileWithTheDocumentAlone) {
  // The data folder itself is missing too, as on a fresh account: every missing folder is made.
  const QString dataFolder = dataHome() + "/home/user/.local/share";
  qputenv("XDG_DATA_HOME", dataFolder.toUtf8());
  std::vector<std::optional<QByteArray>> merged;
  const auto saved = saveSeeing(merged, [](const auto&) { return std::optional(kDefaultTable); });

  EXPECT_EQ(merged, std::vector<std::optional<QByteArray>>{std::nullopt});
  EXPECT_EQ(saved.document, kDefaultTable);
  EXPECT_FALSE(saved.setAsidePath);
  const QString folder = dataFolder + "/jeu-du-serpent";
  EXPECT_EQ(readFile(folder + "/scores"), kDefaultTable);
  EXPECT_EQ(entries(folder), QStringList({"scores", "scores.lock"}));
  for (const QString& made : {dataHome() + "/home", dataFolder, folder}) {
    EXPECT_EQ(modeOf(made), 0700) << made.toStdString();
  }
  EXPECT_EQ(modeOf(folder + "/scores"), 0600);
}

TEST_F(DocumentFileTest, ASaveMergesWithTheFileAsItIsNowAndKeepsItsMode) {
  const QByteArray before = tableText({{"ZOE", 90}, {"YVES", 70}, {"XAVI", 30}, {"WILL", 20}, {"VERA", 10}});
  writeFile(scoresPath(), before);
  QFile::setPermissions(scoresPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  std::optional<QByteArray> seen;
  const auto saved = scores().save(
      [&](const std::optional<QByteArray>& current) {
        seen = current;
        return withRecord(current, {"ALICE", 50});
      },
      kNow);

  EXPECT_EQ(seen, before);
  const QByteArray after = tableText({{"ZOE", 90}, {"YVES", 70}, {"ALICE", 50}, {"XAVI", 30}, {"WILL", 20}});
  EXPECT_EQ(saved.document, after);
  EXPECT_EQ(readFile(scoresPath()), after);
  EXPECT_EQ(modeOf(scoresPath()), 0640);
  EXPECT_EQ(entries(folder()), QStringList({"scores", "scores.lock"}));
}

TEST_F(DocumentFileTest, AnAcceptedFileLoadsAsItIsAndNothingIsWritten) {
  writeFile(scoresPath(), kDefaultTable);
  const auto loaded = scores().load(kAcceptTables, kNow);
  EXPECT_EQ(loaded.document, kDefaultTable);
  EXPECT_FALSE(loaded.setAsidePath);
  EXPECT_EQ(entries(folder()), QStringList{"scores"});
}

// Unreadable bytes go aside under the first free name of the moment, at load and at save.
struct SetAsideCase {
  const char* name;
  QStringList taken;  // set-aside names already there
  QString expected;
};

void PrintTo(const SetAsideCase& value, std::ostream* out) { *out << value.name; }

class SetAsideTest : public StorageTest, public ::testing::WithParamInterface<SetAsideCase> {};

TEST_P(SetAsideTest, UnreadableBytesAreSetAsideIntactUnderAFreeName) {
  for (const bool atLoad : {true, false}) {
    SCOPED_TRACE(atLoad ? "load" : "save");
    QDir(folder()).removeRecursively();
    writeFile(scoresPath(), kGarbage);
    for (const QString& taken : GetParam().taken) writeFile(folder() + "/" + taken, "taken " + taken.toUtf8());
    const QString expected = folder() + "/" + GetParam().expected;

    if (atLoad) {
      const auto loaded = scores().load(kAcceptTables, kNow);
      EXPECT_FALSE(loaded.document);
      EXPECT_EQ(loaded.setAsidePath, expected);
      EXPECT_FALSE(QFile::exists(scoresPath()));
    } else {
      std::vector<std::optional<QByteArray>> merged;
      const auto saved = saveSeeing(merged, [](const auto& current) { return withRecord(current, {"ALICE", 50}); });
      EXPECT_EQ(merged, (std::vector<std::optional<QByteArray>>{kGarbage, std::nullopt}));
      EXPECT_EQ(saved.setAsidePath, expected);
      EXPECT_EQ(readFile(scoresPath()), withRecord(std::nullopt, {"ALICE", 50}));
    }
    EXPECT_EQ(readFile(expected), kGarbage);
    for (const QString& taken : GetParam().taken)
      EXPECT_EQ(readFile(folder() + "/" + taken), "taken " + taken.toUtf8());
    QStringList expectedEntries = GetParam().taken;
    expectedEntries << GetParam().expected << "scores.lock";
    if (!atLoad) expectedEntries << "scores";
    expectedEntries.sort();
    EXPECT_EQ(entries(folder()), expectedEntries);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DocumentFile, SetAsideTest,
    ::testing::Values(SetAsideCase{"NameOfTheMoment", {}, "scores" + kStamp},
                      SetAsideCase{"SecondOfTheMoment", {"scores" + kStamp}, "scores" + kStamp + "-2"},
                      SetAsideCase{
                          "ThirdOfTheMoment", {"scores" + kStamp, "scores" + kStamp + "-2"}, "scores" + kStamp + "-3"},
                      SetAsideCase{"AGapIsNotFilled", {"scores" + kStamp + "-2"}, "scores" + kStamp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentFileTest, TheSetAsideNoticeNamesBothFiles) {
  EXPECT_EQ(
      platform::setAsideNotice(kScoresName, "/h/scores", pathBytes("/h/scores" + kStamp),
                               "le tableau par défaut est utilisé"),
      QString::fromUtf8("Le fichier des meilleurs scores /h/scores était illisible\u202F; il a été mis de côté "
                        "sous "
                        "/h/scores.corrupt-20261222-113000 et le tableau par défaut est utilisé."));
}

// Unreadable bytes its owner made read-only are theirs to keep as they are, under their name:
// neither the load nor the save sets them aside or writes over them.
TEST_F(DocumentFileTest, AnUnreadableTableItsOwnerMadeReadOnlyIsNeitherSetAsideNorReplaced) {
  writeFile(scoresPath(), kGarbage);
  ASSERT_EQ(::chmod(QFile::encodeName(scoresPath()).constData(), 0444), 0);
  const auto refused = [&](const std::function<void()>& step) {
    try {
      step();
    } catch (const platform::EWriteError& error) {
      return QString::fromStdString(error.what());
    }
    return QStringLiteral("<went through>");
  };
  EXPECT_EQ(refused([] { scores().load(kAcceptTables, kNow); }),
            platform::setAsideFailure(kScoresName, pathBytes(scoresPath()), platform::kReadOnlyReason));
  EXPECT_EQ(refused([] { scores().save([](const auto&) { return std::optional(kDefaultTable); }, kNow); }),
            platform::saveFailure(kScoresName, pathBytes(scoresPath()), platform::kReadOnlyReason));
  EXPECT_EQ(readFile(scoresPath()), kGarbage);
  EXPECT_EQ(modeOf(scoresPath()), 0444);
  EXPECT_EQ(entries(folder()), QStringList({"scores", "scores.lock"}));
}

// A file up to the limit is read whole; one byte more and it is no document, set aside unread,
// however large it is (the largest here is sparse: a gigabyte that takes no room).
TEST_F(DocumentFileTest, AFileOverTheLimitIsSetAsideUnreadAndOneAtTheLimitIsRead) {
  const QByteArray atLimit(platform::kDocumentSizeLimit, 'x');
  writeFile(scoresPath(), atLimit);
  std::optional<QByteArray> seen;
  EXPECT_EQ(scores().load([&](const QByteArray& bytes) { return seen = bytes, true; }, kNow).document, atLimit);
  EXPECT_EQ(seen, atLimit);

  for (const qint64 size : {platform::kDocumentSizeLimit + 1, qint64(1) << 30}) {
    SCOPED_TRACE(size);
    const auto makeTooLarge = [&] {
      writeFile(scoresPath(), QByteArray(platform::kDocumentSizeLimit + 1, 'x'));
      QFile::resize(scoresPath(), size);
    };
    QDir(folder()).removeRecursively();
    makeTooLarge();
    bool asked = false;
    const auto loaded = scores().load([&](const QByteArray&) { return asked = true; }, kNow);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(loaded.document);
    EXPECT_EQ(loaded.setAsidePath, scoresPath() + kStamp);
    EXPECT_EQ(QFileInfo(scoresPath() + kStamp).size(), size);

    makeTooLarge();
    std::vector<std::optional<QByteArray>> merged;
    const auto saved = saveSeeing(merged, [](const auto&) { return std::optional(kDefaultTable); });
    EXPECT_EQ(merged, std::vector<std::optional<QByteArray>>{std::nullopt});
    EXPECT_EQ(saved.setAsidePath, scoresPath() + kStamp + "-2");
    EXPECT_EQ(QFileInfo(scoresPath() + kStamp + "-2").size(), size);
    EXPECT_EQ(readFile(scoresPath()), kDefaultTable);
  }
}

// The caller's faults are errors of the program, and the file stays as it was.
TEST_F(DocumentFileTest, AMergeThatFailsOrGivesWhatCannotBeStoredLeavesTheFileAsItWas) {
  writeFile(scoresPath(), kDefaultTable);
  const auto tooLarge = [](const std::optional<QByteArray>&) {
    return std::optional(QByteArray(platform::kDocumentSizeLimit + 1, 'x'));
  };
  EXPECT_THROW(scores().save(tooLarge, kNow), std::logic_error);
  const auto throws = [](const std::optional<QByteArray>&) -> std::optional<QByteArray> {
    throw std::runtime_error("merge failed");
  };
  EXPECT_THROW(scores().save(throws, kNow), std::runtime_error);
  EXPECT_EQ(readFile(scoresPath()), kDefaultTable);
  EXPECT_EQ(entries(folder()), QStringList({"scores", "scores.lock"}));

  QFile::remove(scoresPath());
  const auto refusesEvenNothing = [](const std::optional<QByteArray>&) { return std::optional<QByteArray>(); };
  EXPECT_THROW(scores().save(refusesEvenNothing, kNow), std::logic_error);
  EXPECT_EQ(entries(folder()), QStringList{"scores.lock"});
}

// What a killed save leaves behind is a temporary file of the program's own name, regular and
// of this account: the next save removes it. Anything else stays, byte for byte, whatever its
// name: the player's own copies, the leftovers of older versions (which cannot be told from
// the player's), a name of the program's shape that is no file of this account's.
TEST_F(DocumentFileTest, TheNextSaveRemovesTheProgramsOwnLeftoversAndNothingElse) {
  writeFile(scoresPath(), kDefaultTable);
  const QStringList leftovers{".scores.saving-1234-0123456789abcdef", ".scores.saving-99999999-fedcba9876543210"};
  for (const QString& name : leftovers) writeFile(folder() + "/" + name, sequenceTable(1));
  const QStringList kept{"scores.backup",   "scores.Winner",      "scores.AbCdEf",
                         "scores.lock.old", "scores.lock.rmlock", "other.AbCdEf",
                         "scores" + kStamp, ".scores.saving-1234-0123456789ABCDEF",
                         ".scores.saving-12-0123", ".scores.saving--0123456789abcdef",
                         ".other.saving-1234-0123456789abcdef", ".scores.saving-1234-0123456789abcdef0"};
  for (const QString& name : kept) writeFile(folder() + "/" + name, "mine " + name.toUtf8());
  // The program's shape, but a link and a folder: nothing it makes.
  const QString link = ".scores.saving-7-aaaaaaaaaaaaaaaa", inFolder = ".scores.saving-8-bbbbbbbbbbbbbbbb";
  ASSERT_TRUE(QFile::link(folder() + "/scores.backup", folder() + "/" + link));
  ASSERT_TRUE(QDir().mkpath(folder() + "/" + inFolder + "/inside"));
  const QStringList before = snapshot(folder());

  scores().save([](const std::optional<QByteArray>& current) { return withRecord(current, {"ALICE", 50}); }, kNow);

  QStringList expected;
  for (QString line : before) {
    if (line.startsWith(".scores.saving-1234-0123456789abcdef:") ||
        line.startsWith(".scores.saving-99999999-")) continue;
    if (line.startsWith("scores: ")) {
      line = "scores: " + QString::fromLatin1(withRecord(kDefaultTable, {"ALICE", 50})->toHex());
    }
    expected << line;
  }
  expected << "scores.lock: ";
  expected.sort();
  EXPECT_EQ(snapshot(folder()), expected);
}

// A process killed while it holds the lock: the kernel dropped its lock with it, so the next
// save and the next load go through at once (kImpatient asks once).
TEST_F(DocumentFileTest, TheLockOfAKilledInstanceDoesNotHoldTheNextSaveNorLoad) {
  writeFile(scoresPath(), kDefaultTable);
  for (const bool atLoad : {false, true}) {
    SCOPED_TRACE(atLoad ? "load" : "save");
    {
      SaveOnce killed(dataHome(), "KILLED", 99, true);
      ASSERT_EQ(killed.nextLine(), "saving");
      ASSERT_TRUE(killed.nextLine().startsWith("current:"));
      ASSERT_EQ(killed.nextLine(), "holding");
      killed.kill();
    }
    if (atLoad) {
      writeFile(scoresPath(), kGarbage);
      EXPECT_EQ(scores().load(kAcceptTables, kNow).setAsidePath, scoresPath() + kStamp);
      EXPECT_EQ(entries(folder()), QStringList({"scores" + kStamp, "scores.lock"}));
    } else {
      scores().save([](const std::optional<QByteArray>& current) { return withRecord(current, {"ALICE", 50}); },
                    kNow);
      EXPECT_EQ(readFile(scoresPath()), withRecord(std::nullopt, {"ALICE", 50}));
    }
  }
}

// Two instances in one process: while one saves, the other cannot; once it has, the other
// merges with what it wrote, and both records are kept.
TEST_F(DocumentFileTest, WhileOneStoreSavesAnotherCannotThenMergesWithIt) {
  const DocumentFile first = scores();
  const DocumentFile second = scores();
  const auto addBob = [](const std::optional<QByteArray>& current) { return withRecord(current, {"BOB", 40}); };
  std::optional<std::string> refused;
  first.save(
      [&](const std::optional<QByteArray>& current) {
        try {
          second.save(addBob, kNow);
        } catch (const platform::EWriteError& error) {
          refused = error.what();
        }
        return withRecord(current, {"ALICE", 50});
      },
      kNow);
  EXPECT_EQ(refused,
            platform::saveFailure(kScoresName, pathBytes(scoresPath()), platform::kLockedReason).toStdString());
  second.save(addBob, kNow);
  EXPECT_EQ(readFile(scoresPath()), withRecord(withRecord(std::nullopt, {"ALICE", 50}), {"BOB", 40}));
}

// Two instances of the game: the second starts its save while the first holds the lock, waits,
// then merges with what the first wrote.
TEST_F(DocumentFileTest, ASecondInstanceWaitsForTheFirstAndMergesWithWhatItWrote) {
  SaveOnce first(dataHome(), "ALICE", 50, true);
  ASSERT_EQ(first.nextLine(), "saving");
  ASSERT_EQ(first.nextLine(), "current:none");
  ASSERT_EQ(first.nextLine(), "holding");

  SaveOnce second(dataHome(), "BOB", 40);
  ASSERT_EQ(second.nextLine(), "saving");
  EXPECT_EQ(first.release(), QStringList{"saved"});
  const QString aliceFirst = QString::fromUtf8(*withRecord(std::nullopt, {"ALICE", 50})).replace("\r\n", "|");
  EXPECT_EQ(second.finish(), (QStringList{"current:" + aliceFirst, "saved"}));
  EXPECT_EQ(readFile(scoresPath()), withRecord(withRecord(std::nullopt, {"ALICE", 50}), {"BOB", 40}));
  EXPECT_EQ(entries(folder()), QStringList({"scores", "scores.lock"}));
}

}  // namespace
}  // namespace storage_test
