#include "game/uPictures.h"

#include <memory>

#include "platform/core/resources.h"

namespace game {

using platform::loadBitmapResource;

TPictures::TPictures()
    : HeadUp(loadBitmapResource("HEADUP")),
      HeadDown(loadBitmapResource("HEADDOWN")),
      HeadLeft(loadBitmapResource("HEADLEFT")),
      HeadRight(loadBitmapResource("HEADRIGHT")),
      BodyUp(loadBitmapResource("BODYUP")),
      BodyDown(loadBitmapResource("BODYDOWN")),
      BodyLeft(loadBitmapResource("BODYLEFT")),
      BodyRight(loadBitmapResource("BODYRIGHT")),
      BackUp(loadBitmapResource("BACKUP")),
      BackDown(loadBitmapResource("BACKDOWN")),
      BackLeft(loadBitmapResource("BACKLEFT")),
      BackRight(loadBitmapResource("BACKRIGHT")),
      Frog(loadBitmapResource("GRENOUILLE")) {}

const TPictures& CreatePictures() {
  // Lives until the program ends: segments keep references to its pictures.
  static std::unique_ptr<const TPictures> instance;
  if (!instance) {
    instance = std::make_unique<const TPictures>();
    Pictures = instance.get();
  }
  return *instance;
}

}  // namespace game
