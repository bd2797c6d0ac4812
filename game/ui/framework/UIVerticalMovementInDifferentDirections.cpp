/*
 * Reads the two background delays on top of the shared movement fields; the header passes them to
 * AddMovement, one for showing and one for hiding.
 */
#include "game/ui/framework/UIVerticalMovementInDifferentDirections.h"

#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIVerticalMovementInDifferentDirections::BindFields(UIVerticalMovementInDifferentDirections& self,
                                                         UIFieldReader& field) {
    UIVerticalMovementTransition::BindFields(self, field);
    field("fadeInDelay", self._fadeInDelay);
    field("fadeOutDelay", self._fadeOutDelay);
}

}  // namespace Halvex::FrameworkUI
