#pragma once
// UIStorageNoticePopup: tells the player once a run, over the main menu, what the start found wrong
// with the saved data (an unwritable data folder, damaged data set aside and where the copy is kept).
// A component on the popup's node, owned by that node.

#include "engine/core/Object.h"
#include "game/ui/framework/UIPopupView.h"

namespace Engine {
class Container;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::Core {
struct AppEnvironment;
class StoredRecords;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UIStorageNoticePopup : public UIPopupView {
public:
    static void BindFields(UIStorageNoticePopup& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::AppEnvironment& environment, Core::StoredRecords& records);

    // Shows the findings, the first time there are any this run; true when it showed.
    bool ShowIfAny();
    void ClickOkButtonHandler();

private:
    Engine::Ref<Engine::UI::Text> _message;
    Core::AppEnvironment* _environment = nullptr;
    Core::StoredRecords* _records = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
