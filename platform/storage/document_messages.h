// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The French sentences that tell the player what happened to a document file: why it could not
// be read or written, and where an unreadable one was set aside. They follow French typography:
// a no-break space before a colon and inside « », a narrow one before ; ! and ?.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// How the sentences name the document, with and without "de": "les meilleurs scores" and
// "des meilleurs scores". French contracts the article, so the caller gives both.
struct DocumentName {
  QString the;  // « Impossible d'enregistrer les meilleurs scores dans … »
  QString of;   // « Le fichier des meilleurs scores … était illisible »
};

// Bytes as a message shows them: UTF-8 as text, and each byte that is not (a Latin-1 "é" in a
// home's name) or that is a control character written out as \xE9, so that a path is shown
// whole and readably whatever it holds.
QString readableText(const QByteArray& bytes);

// Why a file operation failed, as the end of a French sentence: "permission refusée". Every
// error a step of the document file can meet has its words; any other is named by its symbol.
QString failureReason(int error);
// Only when a live process holds the lock.
inline const QString kLockedReason = QStringLiteral("le fichier est verrouillé par un autre programme");
inline const QString kNotAFileReason = QStringLiteral("ce n'est pas un fichier ordinaire");
inline const QString kNoLocksReason =
    QStringLiteral("le dossier ne permet pas de verrouiller un fichier (un dossier réseau sans gestionnaire de verrous)");
inline const QString kAllSetAsideNamesTaken =
    QStringLiteral("tous les noms sous lesquels le mettre de côté à cette seconde sont déjà pris");
// The table its owner left without the owner's write bit (chmod 444): theirs to keep as it is.
inline const QString kReadOnlyReason = QStringLiteral("le fichier est en lecture seule");
// « le fichier appartient au compte « zoe », groupe « jeux » ; le remplacer le lui prendrait »:
// the program cannot give a new file that owner and group, and will not take the table.
QString fileOfAnotherAccount(const QString& owner, const QString& group);
// « le verrou /…/scores.lock est un tube nommé, pas un fichier du programme ; retirez-le pour
// pouvoir enregistrer »: something the program did not make stands at the lock's path.
QString lockNotOurs(const QByteArray& lockPath, const QString& kind);
// « le verrou /…/scores.lock appartient au compte « root » ; retirez-le pour pouvoir
// enregistrer »
QString lockOfAnotherAccount(const QByteArray& lockPath, const QString& owner);
// « le verrou /…/scores.lock ne peut pas être ouvert (permission refusée) »: the program's own
// lock file, which something keeps the program from opening.
QString lockNotOpened(const QByteArray& lockPath, const QString& reason);
// Said once, at the first save, when the account has no home to keep the file in.
inline const QString kKeptForTheRunOnly = QStringLiteral(
    "Les meilleurs scores ne seront gardés que jusqu'à la fermeture du jeu\u00A0: aucun dossier personnel n'est "
    "connu pour les enregistrer (ni XDG_DATA_HOME, ni HOME, ni le dossier du compte).");

// « Impossible d'enregistrer les meilleurs scores dans /…/scores : permission refusée. »
QString saveFailure(const DocumentName& name, const QByteArray& path, const QString& reason);
// « Impossible de lire les meilleurs scores dans /…/scores : un dossier occupe sa place. »
QString readFailure(const DocumentName& name, const QByteArray& path, const QString& reason);
// « Impossible de mettre de côté le fichier illisible des meilleurs scores /…/scores : … »
QString setAsideFailure(const DocumentName& name, const QByteArray& path, const QString& reason);
// « Le fichier des meilleurs scores /…/scores était illisible ; il a été mis de côté sous
// /…/scores.corrupt-20261222-113000 et le tableau par défaut est utilisé. », the consequence
// ("le tableau par défaut est utilisé") being the caller's.
QString setAsideNotice(const DocumentName& name, const QByteArray& path, const QByteArray& setAsidePath,
                       const QString& consequence);

}  // namespace platform
