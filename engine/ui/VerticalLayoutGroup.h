#pragma once
// VerticalLayoutGroup: a LayoutGroup that stacks its children top to bottom. A component,
// owned by its node.

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Engine::UI
