# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The thirteen pictures of the sprite set, in its member order: each the sprite's name in the
# code and the name of the bitmap resource it is loaded from. The one list of them: the build
# embeds res/bitmaps/<RESOURCE>.dib for each, and generates game/sprite_names.h from it for the
# sprite set, the art generator and the tests.
set(SERPENT_SPRITE_LIST
  HeadUp=HEADUP     HeadDown=HEADDOWN   HeadLeft=HEADLEFT   HeadRight=HEADRIGHT
  BodyUp=BODYUP     BodyDown=BODYDOWN   BodyLeft=BODYLEFT   BodyRight=BODYRIGHT
  BackUp=BACKUP     BackDown=BACKDOWN   BackLeft=BACKLEFT   BackRight=BACKRIGHT
  Frog=GRENOUILLE)

# SERPENT_SPRITES: the resource names alone, in the same order.
set(SERPENT_SPRITES "")
foreach(entry IN LISTS SERPENT_SPRITE_LIST)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 1 resource)
  list(APPEND SERPENT_SPRITES ${resource})
endforeach()
