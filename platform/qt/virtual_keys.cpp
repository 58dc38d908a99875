#include "platform/qt/virtual_keys.h"

#include <Qt>

#include "platform/core/virtual_keys.h"

namespace platform {

std::uint16_t virtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_Space: return kVkSpace;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    default: break;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint16_t>(kVkLetterA + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::uint16_t>(kVkDigit0 + (qtKey - Qt::Key_0));
  return 0;
}

}  // namespace platform
