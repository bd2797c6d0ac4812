#pragma once
// ArmedLevelLabel: the number floating over a fighter, drawn by the renderer as a billboard so it
// reads the same whichever way the fighter turns. A world-space widget component on the label's
// node (a child of the character's node), owned by it.

#include <string>

#include "engine/core/Component.h"

namespace Halvex::Core {

class ArmedLevelLabel : public Engine::Component {
public:
    // Where the label floats over the character's feet.
    static constexpr float kHeight = 1.68f;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace Halvex::Core
