/*
 * Keeps a version that rises only on real colour changes, and links graphic and rect while
 * enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Graphic::SetColor(const glm::vec4& color) {
    if (color != _color) _color = color, Touch();
}

void Graphic::OnEnable() {
    _rect = GetNode().GetComponent<RectTransform>();
    if (_rect) _rect->_graphic = this;
}

void Graphic::OnDisable() {
    // The slot may already hold another graphic.
    if (_rect && _rect->_graphic == this) _rect->_graphic = nullptr;
}

}  // namespace Engine::UI
