/*
 * Puts the localised sprite for the component's key on the Image of its node.
 */
#include "game/flow/services/lang/UILangImage.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::Lang {

void UILangImage::BindFields(UILangImage& self, FrameworkUI::UIFieldReader& field) {
    field.RequireOnNode<Engine::UI::Image>("it shows its sprite on the Image on its node");
    field("key", self._key);
}

bool UILangImage::TakeWidget() {
    _image = GetNode().GetComponent<Engine::UI::Image>();
    return static_cast<bool>(_image);
}

void UILangImage::Apply(const Localizer& localizer) {
    // When GetSprite has none for the key, a default one is set, so the previous language's
    // picture does not stay on.
    if (Engine::UI::Image* widget = _image.Get())
        widget->SetSprite(localizer.GetSprite(_key).value_or(Engine::UI::Sprite{}));
}

}  // namespace Halvex::Lang
