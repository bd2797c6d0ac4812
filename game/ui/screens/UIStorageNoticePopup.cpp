/*
 * Turns the storage findings into one text and shows it at most once per run. The flag for that
 * lives in the shared environment, not in the popup, so another instance of the popup would
 * respect it too.
 */
#include "game/ui/screens/UIStorageNoticePopup.h"

#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/flow/app/AppEnvironment.h"
#include "game/flow/app/StorageReport.h"
#include "game/flow/storage/StoredRecords.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIStorageNoticePopup::BindFields(UIStorageNoticePopup& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_message", self._message);
    field.Handler("ClickOkButtonHandler", self, &UIStorageNoticePopup::ClickOkButtonHandler);
}

void UIStorageNoticePopup::Inject(Engine::Container& c) {
    c.Call(*this, &UIStorageNoticePopup::Construct);
}

void UIStorageNoticePopup::Construct(Core::AppEnvironment& environment, Core::StoredRecords& records) {
    _environment = &environment;
    _records = &records;
}

// Returns false without services, after an earlier notice, or with no findings. The flag is set
// only once something was found, so a call that finds nothing leaves a later one free to show.
bool UIStorageNoticePopup::ShowIfAny() {
    if (!_environment || !_records || _environment->StorageNoticeShown) return false;
    std::vector<std::string> found = Core::StorageReport::Describe(*_environment, *_records);
    if (found.empty()) return false;
    _environment->StorageNoticeShown = true;
    std::string text;
    // A blank line goes between sentences but not before the first: "A" and "B" become "A\n\nB".
    for (const std::string& sentence : found) text += (text.empty() ? "" : "\n\n") + sentence;
    if (_message) _message->SetText(text);
    Show();
    return true;
}

void UIStorageNoticePopup::ClickOkButtonHandler() {
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
