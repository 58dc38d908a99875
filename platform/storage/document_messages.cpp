// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/document_messages.h"

#include <string.h>

#include <cerrno>

namespace platform {

namespace {

// French puts a space before the colon and the semicolon; a no-break one keeps them from
// starting a line when the message box wraps the sentence.
const QString kColon = QStringLiteral("\u00A0: ");
const QString kSemicolon = QStringLiteral("\u00A0; ");

}  // namespace

// Takes a positive errno value and returns a fragment with no capital and no full stop, because
// the sentence builders below put it after a colon and close the sentence themselves. Codes that
// call for the same words share one case.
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
    // DocumentFile also passes this code itself when it finds a folder where the document should
    // be, so it need not come from a failed call.
    case EISDIR:
      return QStringLiteral("un dossier occupe sa place");
    case ENOTDIR:
      return QStringLiteral("un fichier occupe la place d'un dossier du chemin");
    // A missing document is no failure to load or save, which handle it before asking for a
    // reason; hence words about a folder of the path.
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
    // Numbered set-aside names do not end here: renameAside takes this code as a sign to try the
    // next number.
    case EEXIST:
      return QStringLiteral("un fichier du même nom existe déjà");
    case EBUSY:
    case ETXTBSY:
      return QStringLiteral("le fichier est occupé par le système");
    case EXDEV:
      return QStringLiteral("le fichier et sa copie seraient sur deux disques différents");
    case ENXIO:
    case ENODEV:
      return QStringLiteral("un périphérique occupe sa place");
    case EMLINK:
      return QStringLiteral("le dossier a trop de liens");
    case ENOLCK:
      return kNoLocksReason;
    case ENOMEM:
      return QStringLiteral("plus assez de mémoire");
    case ESTALE:
      return QStringLiteral("le fichier a disparu du serveur qui partage le dossier");
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
      return QStringLiteral("le serveur qui partage le dossier ne répond pas");
    // On Linux ENOTSUP has the same value as EOPNOTSUPP, so a separate case for it would not
    // compile.
    case EOPNOTSUPP:
    case EINVAL:
      return QStringLiteral("le système de fichiers du dossier ne le permet pas");
    case EOVERFLOW:
      return QStringLiteral("le fichier est trop grand pour ce système");
    case ENOTEMPTY:
      return QStringLiteral("un dossier non vide occupe sa place");
    // A lock held elsewhere does not get these words: FileLock turns EAGAIN from locking into Held
    // and gives kLockedReason.
    case EAGAIN:
    case EINTR:
      return QStringLiteral("le système était occupé, réessayez");
    default:
      break;
  }
  // Past the errors a save can meet: the error's symbol, which a search finds, not a number.
  const char* symbol = ::strerrorname_np(error);
  // The symbol is null for a number the C library does not know: EBADF ends in "(EBADF)", 99999 in
  // "(code 99999)".
  return QStringLiteral("erreur inattendue du système (%1)")
      .arg(symbol ? QString::fromLatin1(symbol) : QStringLiteral("code %1").arg(error));
}

// `kind` is a noun with its article, as kindOf in the lock's code gives it, to fit after "est".
// The result is itself a reason, which save passes to saveFailure, so it has no full stop.
QString lockNotOurs(const QString& lockPath, const QString& kind) {
  return QStringLiteral("le verrou ") + lockPath + QStringLiteral(" est ") + kind +
         QStringLiteral(", pas un fichier du programme") + kSemicolon +
         QStringLiteral("retirez-le pour pouvoir enregistrer");
}

QString lockOfAnotherAccount(const QString& lockPath) {
  return QStringLiteral("le verrou ") + lockPath + QStringLiteral(" appartient à un autre compte");
}

// The pieces are joined with + rather than filled in by arg(), so a path that contains "%1" comes
// out unchanged.
QString saveFailure(const DocumentName& name, const QString& path, const QString& reason) {
  return QStringLiteral("Impossible d'enregistrer ") + name.the + QStringLiteral(" dans ") + path + kColon + reason +
         QStringLiteral(".");
}

QString readFailure(const DocumentName& name, const QString& path, const QString& reason) {
  return QStringLiteral("Impossible de lire ") + name.the + QStringLiteral(" dans ") + path + kColon + reason +
         QStringLiteral(".");
}

// Uses `name.of`, since the document's name here completes "le fichier illisible". Both load and
// save can throw this sentence.
QString setAsideFailure(const DocumentName& name, const QString& path, const QString& reason) {
  return QStringLiteral("Impossible de mettre de côté le fichier illisible ") + name.of + QStringLiteral(" ") + path +
         kColon + reason + QStringLiteral(".");
}

// `consequence` follows "et" and precedes the full stop, so it must be a clause with neither
// capital nor final stop.
QString setAsideNotice(const DocumentName& name, const QString& path, const QString& setAsidePath,
                       const QString& consequence) {
  return QStringLiteral("Le fichier ") + name.of + QStringLiteral(" ") + path + QStringLiteral(" était illisible") +
         kSemicolon + QStringLiteral("il a été mis de côté sous ") + setAsidePath + QStringLiteral(" et ") +
         consequence + QStringLiteral(".");
}

}  // namespace platform
