#include "platform/qt/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                             QStringList() << QStringLiteral("Comic Neue") << QStringLiteral("Comic Sans"));
  // Earlier names win: DejaVu Sans is preferred to Liberation Sans when both are present.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList() << QStringLiteral("Microsoft Sans Serif")
                                                                            << QStringLiteral("DejaVu Sans")
                                                                            << QStringLiteral("Liberation Sans"));
}

}  // namespace platform
