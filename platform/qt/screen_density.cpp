#include "platform/qt/screen_density.h"

#include <QGuiApplication>

namespace platform {

void useWholeDevicePixelRatios() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

}  // namespace platform
