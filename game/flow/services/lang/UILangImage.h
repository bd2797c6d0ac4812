#pragma once
// UILangImage: shows on the image of its node the localiser's sprite for its key (none: a plain
// image), and again on every language change. A component on the node of an Engine::UI::Image,
// owned by that node.

#include "engine/core/Object.h"
#include "game/flow/services/lang/detail/UILangComponent.h"

namespace Engine::UI {
class Image;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::Lang {

class UILangImage : public detail::UILangComponent {
public:
    static void BindFields(UILangImage& self, FrameworkUI::UIFieldReader& field);

    Engine::UI::Image* GetImage() const { return _image.Get(); }

protected:
    const char* ClassName() const override { return "UILangImage"; }
    bool TakeWidget() override;
    void Apply(const Localizer& localizer) override;

private:
    Engine::Ref<Engine::UI::Image> _image;  // the node's
};

}  // namespace Halvex::Lang
