#pragma once
// ArmedLevelLabel: the small label over an armed character's head that shows its level number. It
// faces the gameplay camera wherever the character turns (the renderer draws it as a billboard).
// A world-space widget component on the label's node (a child of the character's node), owned by
// it.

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
