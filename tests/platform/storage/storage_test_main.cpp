// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The storage tests run on Qt Core alone. Before anything else, the user's data folder is moved
// into a temporary folder, so that not even a test that forgets to set its own can touch the
// real one; each test then sets a fresh one of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
  const QTemporaryDir dataHome;
  if (!dataHome.isValid()) return 1;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
