#include "platform/PortyCOM.h"

#include <QDir>
#include <QFileInfo>

namespace imagomet::platform {

QString KatalogPortowCOM() {
  QString baza = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (baza.isEmpty())
    baza = QDir::homePath() + QStringLiteral("/.config");
  return baza + QStringLiteral("/Imagomet/porty");
}

QString SciezkaPortuCOM(int numer) {
  if (numer < 1)
    return {};
  const QString link = KatalogPortowCOM() + QStringLiteral("/COM") + QString::number(numer);
  // A link whose adapter is unplugged is still used: opening it fails and says so, where
  // falling back would quietly reach another port.
  if (QFileInfo(link).exists() || QFileInfo(link).isSymLink())
    return link;
  return QStringLiteral("/dev/ttyS") + QString::number(numer - 1);
}

} // namespace imagomet::platform
