#pragma once
// ChestRewardView: the world-space widget that rises above an opening chest with its reward: the
// amount's text and the opacity of its content group (the renderer draws it as a billboard). A
// component on the view's node, a child of the chest's node, owned by it.

#include <string>

#include "engine/core/Component.h"

namespace Halvex::Core {

class ChestRewardView : public Engine::Component {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The content group's opacity, 0 (transparent) to 1.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    std::string _text;
    float _alpha = 1.0f;
};

}  // namespace Halvex::Core
