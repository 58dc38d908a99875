// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/document_messages.h"

#include <string.h>

#include <cerrno>

namespace platform {

namespace {

// French puts a space before the colon and the semicolon, a whole one before the colon and a
// narrow one before the semicolon; no-break, so that neither starts a line when the message box
// wraps the sentence.
const QString kColon = QStringLiteral("\u00A0: ");
const QString kSemicolon = QStringLiteral("\u202F; ");

// The inner spaces are no-break, so a wrapped message never leaves a guillemet alone at the end or
// start of a line.
QString quoted(const QString& text) { return QStringLiteral("«\u00A0") + text + QStringLiteral("\u00A0»"); }

// How many bytes the well-formed UTF-8 sequence at `at` takes: none for a byte that starts
// none (a stray continuation, an overlong form, a surrogate, past U+10FFFF, cut short).
int sequenceLength(const QByteArray& bytes, qsizetype at) {
  // Past the end this yields 0, which is no continuation byte, so a sequence cut short by the end
  // of the array fails the checks below without a separate length test.
  const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0; };
  // The bounds default to those of any continuation byte; a few leads narrow them for the second
  // byte.
  const auto continues = [&](qsizetype i, uchar low = 0x80, uchar high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  const uchar lead = byte(at);
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) return continues(at + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would be a
    // surrogate: ED A0 80 would spell U+D800.
    const bool second = lead == 0xE0 ? continues(at + 1, 0xA0) : lead == 0xED ? continues(at + 1, 0x80, 0x9F)
                                                                              : continues(at + 1);
    return second && continues(at + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // After 0xF0 a second byte below 0x90 would be overlong. After 0xF4 the bound is 0x8F: F4 8F
    // BF BF is U+10FFFF, the last code point, and F4 90 would pass it.
    const bool second = lead == 0xF0 ? continues(at + 1, 0x90) : lead == 0xF4 ? continues(at + 1, 0x80, 0x8F)
                                                                              : continues(at + 1);
    return second && continues(at + 2) && continues(at + 3) ? 4 : 0;
  }
  // What comes here is a lead that starts nothing: 0x80 to 0xC1, and 0xF5 to 0xFF.
  return 0;
}

}  // namespace

// Walks the bytes one sequence at a time. In "caf\xE9/jeu" the E9 announces three bytes but a
// slash follows, so its length is 0: it is shown as \xE9 and the walk resumes at the slash.
QString readableText(const QByteArray& bytes) {
  QString shown;
  for (qsizetype at = 0; at < bytes.size();) {
    const int length = sequenceLength(bytes, at);
    const uchar lead = uchar(bytes[at]);
    // Control characters are valid one-byte sequences, so the length alone would let them through;
    // a newline in a path is shown as \x0A and cannot break the sentence.
    if (length == 0 || lead < 0x20 || lead == 0x7F) {
      shown += QString::asprintf("\\x%02X", lead);
      // Steps over one byte only, since the next may start a good sequence: E2 82 41 is shown as
      // \xE2\x82A.
      ++at;
      continue;
    }
    // These bytes have passed the check above, so the decoding puts no replacement character in
    // their place.
    shown += QString::fromUtf8(bytes.constData() + at, length);
    at += length;
  }
  return shown;
}

// The words have no capital and no full stop, because they end up after a colon in saveFailure and
// its siblings, or in the parentheses of lockNotOpened.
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
    // renameAside does not bring this error here: it takes it as the sign to try the next name.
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
      // FileLock gives the same words when taking the lock fails with ENOLCK.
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
    case EOPNOTSUPP:
    case EINVAL:
      return QStringLiteral("le système de fichiers du dossier ne le permet pas");
    case EOVERFLOW:
      return QStringLiteral("le fichier est trop grand pour ce système");
    case ENOTEMPTY:
      return QStringLiteral("un dossier non vide occupe sa place");
    case EAGAIN:
    case EINTR:
      return QStringLiteral("le système était occupé, réessayez");
    default:
      break;
  }
  // Past the errors a save can meet: the error's symbol, which a search finds, not a number.
  const char* symbol = ::strerrorname_np(error);
  // The symbol is null for a number the C library does not know; the number itself is then shown,
  // as "code 9999".
  return QStringLiteral("erreur inattendue du système (%1)")
      .arg(symbol ? QString::fromLatin1(symbol) : QStringLiteral("code %1").arg(error));
}

QString fileOfAnotherAccount(const QString& owner, const QString& group) {
  return QStringLiteral("le fichier appartient au compte ") + quoted(owner) + QStringLiteral(", groupe ") +
         quoted(group) + kSemicolon + QStringLiteral("le remplacer le lui prendrait");
}

// `kind` brings its own article, as kindOf gives it: "un dossier".
QString lockNotOurs(const QByteArray& lockPath, const QString& kind) {
  return QStringLiteral("le verrou ") + readableText(lockPath) + QStringLiteral(" est ") + kind +
         QStringLiteral(", pas un fichier du programme") + kSemicolon +
         QStringLiteral("retirez-le pour pouvoir enregistrer");
}

QString lockOfAnotherAccount(const QByteArray& lockPath, const QString& owner) {
  return QStringLiteral("le verrou ") + readableText(lockPath) + QStringLiteral(" appartient au compte ") +
         quoted(owner) + kSemicolon + QStringLiteral("retirez-le pour pouvoir enregistrer");
}

// The reason goes in parentheses because the whole phrase becomes the reason of saveFailure, which
// already has a colon before it.
QString lockNotOpened(const QByteArray& lockPath, const QString& reason) {
  return QStringLiteral("le verrou ") + readableText(lockPath) + QStringLiteral(" ne peut pas être ouvert (") +
         reason + QStringLiteral(")");
}

// Adds the final full stop itself, so a reason must not end with one. DocumentFile passes the path
// it was given, which may be a link, not the file the link leads to.
QString saveFailure(const DocumentName& name, const QByteArray& path, const QString& reason) {
  return QStringLiteral("Impossible d'enregistrer ") + name.the + QStringLiteral(" dans ") + readableText(path) +
         kColon + reason + QStringLiteral(".");
}

QString readFailure(const DocumentName& name, const QByteArray& path, const QString& reason) {
  return QStringLiteral("Impossible de lire ") + name.the + QStringLiteral(" dans ") + readableText(path) + kColon +
         reason + QStringLiteral(".");
}

// Both load and save can end here, since either may have to move unreadable bytes away. `name.of`
// already holds the contracted article.
QString setAsideFailure(const DocumentName& name, const QByteArray& path, const QString& reason) {
  return QStringLiteral("Impossible de mettre de côté le fichier illisible ") + name.of + QStringLiteral(" ") +
         readableText(path) + kColon + reason + QStringLiteral(".");
}

// `consequence` is a clause that follows "et", without capital or full stop.
QString setAsideNotice(const DocumentName& name, const QByteArray& path, const QByteArray& setAsidePath,
                       const QString& consequence) {
  return QStringLiteral("Le fichier ") + name.of + QStringLiteral(" ") + readableText(path) +
         QStringLiteral(" était illisible") + kSemicolon + QStringLiteral("il a été mis de côté sous ") +
         readableText(setAsidePath) + QStringLiteral(" et ") + consequence + QStringLiteral(".");
}

}  // namespace platform
