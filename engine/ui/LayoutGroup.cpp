#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutGroup::SetPadding(const Padding& padding) {
    if (!(padding == _padding)) _padding = padding, ++_settingsVersion;
}
void LayoutGroup::SetSpacing(float spacing) {
    if (spacing != _spacing) _spacing = spacing, ++_settingsVersion;
}
void LayoutGroup::SetChildAlignment(TextAlignment alignment) {
    if (alignment != _alignment) _alignment = alignment, ++_settingsVersion;
}
void LayoutGroup::SetControlChildWidth(bool control) {
    if (control != _controlWidth) _controlWidth = control, ++_settingsVersion;
}
void LayoutGroup::SetControlChildHeight(bool control) {
    if (control != _controlHeight) _controlHeight = control, ++_settingsVersion;
}
void LayoutGroup::SetFitToChildren(bool fit) {
    if (fit != _fit) _fit = fit, ++_settingsVersion;
}

uint64_t LayoutGroup::Signature() const {
    return _settingsVersion;
}

bool LayoutGroup::Apply() {
    return false;
}

void LayoutGroup::OnEnable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->_layout = this;
    ++_settingsVersion;
}

void LayoutGroup::OnDisable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect && rect->_layout == this)
        rect->_layout = nullptr;
}

}  // namespace Engine::UI
