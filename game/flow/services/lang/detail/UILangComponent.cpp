/*
 * Connects a widget to a localiser and decides when to refill it. Injection after creation,
 * creation itself and the first frame end in UpdateIfStale, which compares the localiser and its
 * change count with those last applied, so a widget already up to date is not refilled. A change
 * event, or a new key after creation, calls UpdateLang directly.
 */
#include "game/flow/services/lang/detail/UILangComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/flow/services/lang/Localizer.h"

namespace Halvex::Lang::detail {

void UILangComponent::Construct(Localizer& localizer) {
    _localizer = &localizer;
    if (_created) UpdateIfStale();
}

void UILangComponent::Inject(Engine::Container& scope) {
    // A screen built without the application (a test, one level on its own) keeps its texts.
    if (Localizer* localizer = scope.TryResolve<Localizer>()) Construct(*localizer);
}

void UILangComponent::OnCreated() {
    if (_created) return;
    _created = true;
    _hasWidget = TakeWidget();
    // An injected localiser takes precedence over the class-wide one.
    if (!_localizer) _localizer = Localizer::Current();
    UpdateIfStale();
}

void UILangComponent::Start() {
    OnCreated();
    if (_localizer)
        _subscription =
            _localizer->OnChangedLanguage.Connect([this](const LanguageEventArgs&) { UpdateLang(); });
    // Catches a language change made between OnCreated and the connection above.
    UpdateIfStale();
}

void UILangComponent::OnDestroy() {
    // The connected lambda captures this, so it must not stay connected once the component is
    // gone.
    _subscription.Reset();
}

void UILangComponent::SetKey(std::string key) {
    _key = std::move(key);
    if (_created) UpdateLang();
}

void UILangComponent::UpdateIfStale() {
    if (_localizer && (_shown != _localizer || _shownChanges != _localizer->Changes())) UpdateLang();
}

void UILangComponent::UpdateLang() {
    if (!_localizer || !_hasWidget) return;
    // Recorded before the key test, so an empty key does not warn again at each staleness check.
    _shown = _localizer;
    _shownChanges = _localizer->Changes();
    if (_key.empty()) {
        Engine::Log::Warningf("Key in the {} component on {} is null or empty", ClassName(),
                              GetNode().Name());
        return;
    }
    Apply(*_localizer);
}

}  // namespace Halvex::Lang::detail
