#pragma once
// UIMoneyFX: the coin flight of the reward screens: coins start scattered over a 2 × 2 square (in
// the system's units) around the start and fly on arcs to the money counter. A component on the
// coins' particle-system node, owned by that node.

#include "game/ui/effects/UIBaseParticles.h"

namespace Halvex::Particles {

class UIMoneyFX : public UIBaseParticles {
public:
    static void BindFields(UIMoneyFX& self, FrameworkUI::UIFieldReader& field) {
        UIBaseParticles::BindFields(self, field);
    }

protected:
    glm::vec3 StartPosition(int index, glm::vec3 from) override;
};

}  // namespace Halvex::Particles
