#pragma once
// UILangComponent: what the three localising widgets share: a key, the localiser (injected, else
// the class-wide one), and keeping the node's widget in step with the language: when created, when
// injected, on its first frame (in case the language changed in between) and on every
// OnChangedLanguage until it is destroyed. An empty key logs "Key in the <class> component on
// <node> is null or empty" and leaves the widget alone. A component, owned by its node; it borrows
// the localiser, which outlives the screens (the application scope's).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Halvex::Lang {
class Localizer;
}

namespace Halvex::Lang::detail {

class UILangComponent : public Engine::Component {
public:
    void Construct(Localizer& localizer);
    void Inject(Engine::Container& scope) override;
    // Takes the widget of its node and updates it (the screen loader calls it once the asset is
    // bound; otherwise it runs on the first frame).
    void OnCreated();
    void Start() override;
    void OnDestroy() override;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    // Fills the widget from the localiser's current language.
    void UpdateLang();

protected:
    // The class name the warning names.
    virtual const char* ClassName() const = 0;
    // Finds the widget on the node; false when there is none.
    virtual bool TakeWidget() = 0;
    virtual void Apply(const Localizer& localizer) = 0;

    std::string _key;

private:
    void UpdateIfStale();

    Localizer* _localizer = nullptr;
    Engine::Subscription _subscription;
    bool _created = false;
    bool _hasWidget = false;
    const Localizer* _shown = nullptr;  // the localiser and change count last applied
    uint64_t _shownChanges = 0;
};

}  // namespace Halvex::Lang::detail
