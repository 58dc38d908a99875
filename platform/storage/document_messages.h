// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The French sentences that tell the player what happened to a document file: why it could not
// be read or written, and where an unreadable one was set aside.
#pragma once

#include <QString>

namespace platform {

// How the sentences name the document, with and without "de": "les meilleurs scores" and
// "des meilleurs scores". French contracts the article, so the caller gives both.
struct DocumentName {
  QString the;  // « Impossible d'enregistrer les meilleurs scores dans … »
  QString of;   // « Le fichier des meilleurs scores … était illisible »
};

// Why a file operation failed, as the end of a French sentence: "permission refusée".
QString failureReason(int error);
inline const QString kLockedReason = QStringLiteral("le fichier est verrouillé par un autre programme");
inline const QString kNotAFileReason = QStringLiteral("ce n'est pas un fichier ordinaire");

// « Impossible d'enregistrer les meilleurs scores dans /…/scores : permission refusée. »
QString saveFailure(const DocumentName& name, const QString& path, const QString& reason);
// « Impossible de lire les meilleurs scores dans /…/scores : un dossier occupe sa place. »
QString readFailure(const DocumentName& name, const QString& path, const QString& reason);
// « Impossible de mettre de côté le fichier illisible des meilleurs scores /…/scores : … »
QString setAsideFailure(const DocumentName& name, const QString& path, const QString& reason);
// « Le fichier des meilleurs scores /…/scores était illisible ; il a été mis de côté sous
// /…/scores.corrupt-20261222-113000 et le tableau par défaut est utilisé. », the consequence
// ("le tableau par défaut est utilisé") being the caller's.
QString setAsideNotice(const DocumentName& name, const QString& path, const QString& setAsidePath,
                       const QString& consequence);

}  // namespace platform
