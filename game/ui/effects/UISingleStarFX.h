#pragma once
// UISingleStarFX: a star (or a few on top of each other) flying on an arc from one point to a
// target. A component on the star's particle-system node, owned by that node.

#include "game/ui/effects/UIBaseParticles.h"

namespace Halvex::Particles {

class UISingleStarFX : public UIBaseParticles {
public:
    static void BindFields(UISingleStarFX& self, FrameworkUI::UIFieldReader& field) {
        UIBaseParticles::BindFields(self, field);
    }

protected:
    glm::vec3 StartPosition(int, glm::vec3 from) override { return from; }
};

}  // namespace Halvex::Particles
