// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/document_messages.h"

#include <cerrno>

namespace platform {

namespace {

// French puts a space before the colon and the semicolon; a no-break one keeps them from
// starting a line when the message box wraps the sentence.
const QString kColon = QStringLiteral("\u00A0: ");
const QString kSemicolon = QStringLiteral("\u00A0; ");

}  // namespace

QString failureReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral("permission refusée");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("plus de place sur le disque");
    case EROFS:
      return QStringLiteral("le dossier est en lecture seule");
    case EISDIR:
      return QStringLiteral("un dossier occupe sa place");
    case ENOTDIR:
      return QStringLiteral("un fichier occupe la place d'un dossier du chemin");
    case ENOENT:
      return QStringLiteral("un dossier du chemin a disparu");
    case EFBIG:
      return QStringLiteral("la taille de fichier permise est dépassée");
    case EIO:
      return QStringLiteral("erreur d'entrée-sortie sur le disque");
    case ENAMETOOLONG:
      return QStringLiteral("le chemin est trop long");
    case ELOOP:
      return QStringLiteral("trop de liens symboliques dans le chemin");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("trop de fichiers ouverts");
    default:
      return QStringLiteral("erreur du système n° %1").arg(error);
  }
}

QString saveFailure(const DocumentName& name, const QString& path, const QString& reason) {
  return QStringLiteral("Impossible d'enregistrer ") + name.the + QStringLiteral(" dans ") + path + kColon + reason +
         QStringLiteral(".");
}

QString readFailure(const DocumentName& name, const QString& path, const QString& reason) {
  return QStringLiteral("Impossible de lire ") + name.the + QStringLiteral(" dans ") + path + kColon + reason +
         QStringLiteral(".");
}

QString setAsideFailure(const DocumentName& name, const QString& path, const QString& reason) {
  return QStringLiteral("Impossible de mettre de côté le fichier illisible ") + name.of + QStringLiteral(" ") + path +
         kColon + reason + QStringLiteral(".");
}

QString setAsideNotice(const DocumentName& name, const QString& path, const QString& setAsidePath,
                       const QString& consequence) {
  return QStringLiteral("Le fichier ") + name.of + QStringLiteral(" ") + path + QStringLiteral(" était illisible") +
         kSemicolon + QStringLiteral("il a été mis de côté sous ") + setAsidePath + QStringLiteral(" et ") +
         consequence + QStringLiteral(".");
}

}  // namespace platform
