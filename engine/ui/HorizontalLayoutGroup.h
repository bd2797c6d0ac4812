#pragma once
// HorizontalLayoutGroup: a LayoutGroup that stacks its children left to right. A component,
// owned by its node.

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Engine::UI
