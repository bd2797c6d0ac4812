/*
 * Swaps a character's visible model by category. UpdateTemplate looks up the category in the
 * bundle, hides the old view node, adds a new one and initializes the character again. A bundle
 * must be set beforehand; if anything is lacking, an error is logged and the current view stays.
 */
#include "game/flow/content/CharacterCategoryTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/core/board/Character.h"
#include "game/flow/content/CharacterTemplateBundle.h"
#include "game/flow/content/CharacterView.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::Core {

void CharacterCategoryTemplate::Inject(Engine::Container& c) {
    c.Call(*this, &CharacterCategoryTemplate::Construct);
}

void CharacterCategoryTemplate::Construct(GameSettings& gameSettings) {
    _gameSettings = &gameSettings;
    _character = GetNode().GetComponent<Character>();
}

// Overwrites the look name on the current view only; the next UpdateTemplate takes its name from
// the bundle again. Without a view it does nothing.
void CharacterCategoryTemplate::SetMaterial(const std::string& material) {
    if (!_view) return;
    if (auto* view = _view->GetComponent<CharacterView>()) view->Prefab = material;
}

void CharacterCategoryTemplate::UpdateTemplate() {
    // Builders may call this before Construct has run, so the character is looked up here too.
    if (!_character) _character = GetNode().GetComponent<Character>();
    if (!_character) {
        Engine::Log::Error("CharacterCategoryTemplate: no Character on node '" + GetNode().Name() + "'");
        return;
    }
    if (!_templateBundle) {
        Engine::Log::Errorf(
            "CharacterCategoryTemplate: character '{}' has no template bundle; give it one before "
            "UpdateTemplate",
            GetNode().Name());
        return;
    }
    CharacterTemplate view = _templateBundle->GetTemplate(_character->GetCategory());
    if (view.Prefab.empty()) {
        // Every bundle must cover every category its levels use, Unknown included.
        Engine::Log::Errorf(
            "CharacterCategoryTemplate: the bundle has no view for category {}; the character keeps "
            "its current look",
            ToString(_character->GetCategory()));
        return;
    }
    // Reached only once a new view is certain, so a failed lookup never leaves the character
    // invisible.
    if (_view) _view->SetActive(false);
    Engine::Node& node = GetNode().AddChild("View");
    node.AddComponent<CharacterView>(view.Prefab);
    node.AddComponent<Engine::Animator>();
    _view = &node;
    // Runs at every change of view, after the new view and its Animator exist, so Initialize has
    // to bear repeated calls.
    _character->Initialize();
}

}  // namespace Halvex::Core
