#pragma once
// Graphic: the base of everything a canvas draws (images, texts). Holds the colour and whether the
// pointer can hit it (RaycastTarget). A component on a node with a RectTransform, owned by its node.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine::UI {

class RectTransform;

class Graphic : public Component {
public:
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color);
    // False: drawn but never hit by the pointer (a label over a button lets the button take it).
    bool RaycastTarget = true;

    // The rect on the same node (none when the node has none: then nothing is drawn or hit).
    RectTransform* Rect() const { return _rect; }
    // Grows when anything that changes the drawing changes.
    uint64_t Version() const { return _version; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class RectTransform;
    void Touch() { ++_version; }

private:
    glm::vec4 _color{1};
    RectTransform* _rect = nullptr;
    uint64_t _version = 1;
};

}  // namespace Engine::UI
