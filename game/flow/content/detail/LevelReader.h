#pragma once
// LevelReader: turns the parsed JSON of one level file into a LevelSettings and checks that its
// template is a board the game can build. Internal to ContentLoader; throws ContentError.

#include "game/flow/content/LevelSettings.h"
#include "game/flow/content/detail/JsonCursor.h"

namespace Halvex::Core::detail {

LevelSettings ReadLevel(const JsonCursor& root);
LevelTemplate ReadLevelTemplate(const JsonCursor& cursor);
void Get(const JsonCursor& c, Reward& out);

}  // namespace Halvex::Core::detail
