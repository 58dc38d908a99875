// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/font_families.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace platform {

void installFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                             QStringList() << QStringLiteral("Comic Neue") << QStringLiteral("Comic Sans"));
  // Liberation Sans has the widths of the fonts the layouts were measured with; DejaVu Sans is
  // wider and would wrap the help window's lines.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList() << QStringLiteral("Microsoft Sans Serif")
                                                                            << QStringLiteral("Liberation Sans")
                                                                            << QStringLiteral("DejaVu Sans"));
}

QString installedFamily(const QString& family) {
  // Fonts installed while the program runs are not looked for.
  static QHash<QString, QString> known;
  const auto found = known.constFind(family);
  if (found != known.constEnd()) return *found;

  // The font database names a family made by more than one foundry "Family [Foundry]".
  QStringList installed = QFontDatabase::families();
  for (QString& name : installed) name = name.section(QStringLiteral(" ["), 0, 0);
  // Qt keeps the substitutes in lower case: the database's spelling is the one named.
  for (const QString& candidate : QStringList(family) + QFont::substitutes(family)) {
    for (const QString& name : installed) {
      if (name.compare(candidate, Qt::CaseInsensitive) == 0) return *known.insert(family, name);
    }
  }
  return *known.insert(family, family);
}

}  // namespace platform
