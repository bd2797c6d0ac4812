#pragma once
// UILabelShadow: a text label drawn under another one, offset and darker, as its shadow. It repeats
// the label's text whenever the label changes (a level title, a localised caption), so the two never
// read differently; the look (colour, offset, size) is the shadow's own. A component on the node of
// the shadow's Engine::UI::Text, owned by that node; it refers to the label by a weak handle.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Text;
}

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UILabelShadow : public Engine::Component {
public:
    static void BindFields(UILabelShadow& self, UIFieldReader& field);

    // Takes the shadow's own text widget and repeats the label at once (the screen loader calls it
    // when the asset is built, otherwise it runs on the first frame).
    void OnCreated();
    void Start() override;
    // After every Update, where views and localising widgets set their labels.
    void LateUpdate() override;

    Engine::UI::Text* Label() const { return _label.Get(); }

private:
    void Follow();

    Engine::Ref<Engine::UI::Text> _label;
    Engine::Ref<Engine::UI::Text> _shadow;  // the node's
};

}  // namespace Halvex::FrameworkUI
