/*
 * Converts figure shapes to names and back, with ToString as the one source of the spelling.
 */
#include "game/flow/content/CharacterLook.h"

namespace Halvex::Core {

const char* ToString(FigureShape shape) {
    switch (shape) {
        case FigureShape::Stickman:
            return "Stickman";
        case FigureShape::Blob:
            return "Blob";
        case FigureShape::Block:
            return "Block";
        case FigureShape::Animal:
            return "Animal";
    }
    return "?";
}

// On an unknown name out keeps its old value, so callers must check the result. A new shape has to
// be added to this list too.
bool FigureShapeFromName(const std::string& name, FigureShape& out) {
    for (auto s : {FigureShape::Stickman, FigureShape::Blob, FigureShape::Block, FigureShape::Animal})
        if (name == ToString(s)) {
            out = s;
            return true;
        }
    return false;
}

}  // namespace Halvex::Core
