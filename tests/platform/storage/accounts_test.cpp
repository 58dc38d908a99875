// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table and its folder where accounts meet: root saving in a player's folder (sudo keeps
// HOME), a player meeting a table or a lock that another account left, a table its owner made
// read-only. A replaced table keeps its owner, group and mode, as an editor keeps them; what
// root makes in a player's folder is the player's; a table that cannot keep its owner, and a
// read-only one, are not replaced; a lock of another account is named with its owner. Only
// root can give a file to another account, so most cases need the tests to run as root (as
// they do in CI): they are skipped, and say so, elsewhere.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"
#include "storage_fixture.h"

namespace storage_test {
namespace {

using platform::DocumentFile;

constexpr uid_t kAccount = AsAnotherUser::kAccount;
constexpr gid_t kGroup = AsAnotherUser::kGroup;
// A group the account is not in: the table may still be in it.
constexpr gid_t kOtherGroup = 100;

const auto kAddAlice = [](const std::optional<QByteArray>& current) { return withRecord(current, {"ALICE", 50}); };
const QByteArray kPlayersTable = tableText({{"ZOE", 90}, {"YVES", 70}, {"XAVI", 30}, {"WILL", 20}, {"VERA", 10}});

struct Owner {
  uid_t account;
  gid_t group;
  int mode;
  bool operator==(const Owner&) const = default;
};

void PrintTo(const Owner& value, std::ostream* out) {
  *out << value.account << ':' << value.group << " 0" << std::oct << value.mode << std::dec;
}

std::optional<Owner> ownerOf(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return Owner{status.st_uid, status.st_gid, int(status.st_mode & 07777)};
}

void give(const QString& path, const Owner& owner) {
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), owner.account, owner.group), 0) << name.toStdString();
  ASSERT_EQ(::chmod(name.constData(), mode_t(owner.mode)), 0) << name.toStdString();
}

// A table line as save_once prints what it merged with.
QString printed(const std::optional<QByteArray>& table) {
  return "current:" + (table ? QString::fromUtf8(*table).replace("\r\n", "|") : QStringLiteral("none"));
}

class AccountsTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
    // The other account must be able to reach the folders it is given.
    ::chmod(QFile::encodeName(dataHome()).constData(), 0755);
  }
};

// Root saves in the folder of another account, which then saves in it itself: what root
// replaced keeps its owner, group and mode, and what root made (the folder, the table, the
// lock) is the folder's owner's, so that the owner reads root's record and saves after it.
struct RootSavesCase {
  const char* name;
  bool folderMade;                // only the data folder is the account's: the program makes its own
  std::optional<Owner> table;     // the table there before, none for none
  Owner tableAfter;
  // The account itself cannot give its new table a group it is not in: it is refused, and says
  // which, rather than move the table out of the group.
  bool accountMaySave = true;
};

void PrintTo(const RootSavesCase& value, std::ostream* out) { *out << value.name; }

class RootSavesTest : public AccountsTest, public ::testing::WithParamInterface<RootSavesCase> {};

TEST_P(RootSavesTest, WhatRootReplacesOrMakesInAnAccountsFolderStaysThatAccounts) {
  const QString dataFolder = dataHome() + "/home";
  const QString folder = dataFolder + "/jeu-du-serpent";
  const QString table = folder + "/scores";
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder));
  ASSERT_TRUE(QDir().mkpath(GetParam().folderMade ? dataFolder : folder));
  give(dataFolder, {kAccount, kGroup, 0700});
  if (!GetParam().folderMade) give(folder, {kAccount, kGroup, 0700});
  std::optional<QByteArray> before;
  if (GetParam().table) {
    writeFile(table, kPlayersTable);
    give(table, *GetParam().table);
    before = kPlayersTable;
  }

  const DocumentFile file(pathBytes(table), kScoresName, kImpatient);
  EXPECT_EQ(file.save(kAddAlice, kNow).document, kAddAlice(before));
  EXPECT_EQ(ownerOf(table), GetParam().tableAfter);
  EXPECT_EQ(ownerOf(table + ".lock"), (Owner{kAccount, kGroup, 0600}));
  EXPECT_EQ(ownerOf(folder), (Owner{kAccount, kGroup, 0700}));
  EXPECT_EQ(entries(folder), QStringList({"scores", "scores.lock"}));
  // Root's next save takes the lock the account now owns.
  EXPECT_EQ(file.save(kAddAlice, kNow).document, kAddAlice(kAddAlice(before)));

  const AsAnotherUser owner;
  SaveOnce saved(dataFolder, "BOB", 40, false, owner.command());
  const QByteArray rootsTable = *kAddAlice(kAddAlice(before));
  if (GetParam().accountMaySave) {
    EXPECT_EQ(saved.finish(), (QStringList{"saving", printed(rootsTable), "saved"}));
    EXPECT_EQ(readFile(table), withRecord(rootsTable, {"BOB", 40}));
  } else {
    EXPECT_EQ(saved.finish(),
              (QStringList{"saving", printed(rootsTable),
                           QString::fromUtf8("error:Impossible d'enregistrer les meilleurs scores dans ") + table +
                               QString::fromUtf8(" : le fichier appartient au compte « nobody », groupe "
                                                 "« users » ; le remplacer le lui prendrait.")}));
    EXPECT_EQ(readFile(table), rootsTable);
  }
  EXPECT_EQ(ownerOf(table), GetParam().tableAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, RootSavesTest,
    ::testing::Values(
        RootSavesCase{"ATableOfTheAccount", false, Owner{kAccount, kGroup, 0640}, {kAccount, kGroup, 0640}},
        RootSavesCase{"ATableInAGroupTheAccountIsNotIn", false, Owner{kAccount, kOtherGroup, 0660},
                      {kAccount, kOtherGroup, 0660}, false},
        RootSavesCase{"NoTableYet", false, std::nullopt, {kAccount, kGroup, 0600}},
        RootSavesCase{"NoFolderOfTheProgramYet", true, std::nullopt, {kAccount, kGroup, 0600}}),
    [](const auto& info) { return std::string(info.param.name); });

// A player's folder holding a table of another account, which the player could replace (the
// folder is theirs) but not give back: the save is refused, the table stays whole and its
// owner's.
TEST_F(AccountsTest, ATableThePlayerCannotGiveBackToItsOwnerIsNotReplaced) {
  writeFile(scoresPath(), kPlayersTable);
  give(folder(), {kAccount, kGroup, 0700});
  give(scoresPath(), {0, 0, 0644});
  const AsAnotherUser player;
  SaveOnce refused(dataHome(), "ALICE", 50, false, player.command());
  EXPECT_EQ(refused.finish(),
            (QStringList{"saving", printed(kPlayersTable),
                         QString::fromUtf8("error:Impossible d'enregistrer les meilleurs scores dans ") + scoresPath() +
                             QString::fromUtf8("\u00A0: le fichier appartient au compte «\u00A0root\u00A0», groupe "
                                               "«\u00A0root\u00A0»\u202F; le remplacer le lui prendrait.")}));
  EXPECT_EQ(readFile(scoresPath()), kPlayersTable);
  EXPECT_EQ(ownerOf(scoresPath()), (Owner{0, 0, 0644}));
  EXPECT_EQ(entries(folder()), QStringList({"scores", "scores.lock"}));
}

// A lock that root left in a player's folder, whatever its mode, one of the folder's owner
// that the player cannot open, or the player's own that the player made read-only: the sentence
// names the lock, and its owner when it is another account.
struct ForeignLockCase {
  const char* name;
  Owner folder;
  Owner lock;
  const char* reason;  // after the lock's path
};

void PrintTo(const ForeignLockCase& value, std::ostream* out) { *out << value.name; }

class ForeignLockTest : public AccountsTest, public ::testing::WithParamInterface<ForeignLockCase> {};

TEST_P(ForeignLockTest, TheSentenceNamesTheLockAndItsOwner) {
  ASSERT_TRUE(QDir().mkpath(folder()));
  give(folder(), GetParam().folder);
  const QString lock = scoresPath() + ".lock";
  writeFile(lock, "");
  give(lock, GetParam().lock);
  const QStringList before = snapshot(dataHome());
  const AsAnotherUser player;
  SaveOnce refused(dataHome(), "ALICE", 50, false, player.command());
  EXPECT_EQ(refused.finish(),
            (QStringList{"saving", QString::fromUtf8("error:Impossible d'enregistrer les meilleurs scores dans ") +
                                       scoresPath() + QString::fromUtf8("\u00A0: le verrou ") + lock +
                                       QString::fromUtf8(GetParam().reason) + "."}));
  EXPECT_EQ(snapshot(dataHome()), before);
  EXPECT_EQ(ownerOf(lock), GetParam().lock);
}

const char* const kOfRoot = " appartient au compte «\u00A0root\u00A0»\u202F; retirez-le pour pouvoir enregistrer";
INSTANTIATE_TEST_SUITE_P(
    Accounts, ForeignLockTest,
    ::testing::Values(ForeignLockCase{"OfRootMode0600", {kAccount, kGroup, 0700}, {0, 0, 0600}, kOfRoot},
                      ForeignLockCase{"OfRootMode0644", {kAccount, kGroup, 0700}, {0, 0, 0644}, kOfRoot},
                      ForeignLockCase{"OfRootMode0666", {kAccount, kGroup, 0700}, {0, 0, 0666}, kOfRoot},
                      ForeignLockCase{"OfTheFoldersOwner", {0, 0, 0777}, {0, 0, 0644}, kOfRoot},
                      ForeignLockCase{"ThePlayersOwnMadeReadOnly", {kAccount, kGroup, 0700}, {kAccount, kGroup, 0444},
                                      " ne peut pas être ouvert (permission refusée)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storage_test
