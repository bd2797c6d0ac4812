#pragma once
// CharacterCategoryTemplate: the look of a character that can change: it shows the view of the
// character's current category from a template bundle (one shop skin). Earlier views are hidden,
// not destroyed. A component on the character node, owned by it.

#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Node;
}

namespace Halvex::Core {

class Character;
class GameSettings;
struct CharacterTemplateBundle;

class CharacterCategoryTemplate : public Engine::Component {
public:
    void Inject(Engine::Container& c) override;
    void Construct(GameSettings& gameSettings);

    void SetTemplateBundle(std::shared_ptr<const CharacterTemplateBundle> bundle) {
        _templateBundle = std::move(bundle);
    }
    const std::shared_ptr<const CharacterTemplateBundle>& TemplateBundle() const { return _templateBundle; }
    // The material of the model (a look variant name the renderer knows).
    void SetMaterial(const std::string& material);
    // Shows the view of the character's current category; the previous view is hidden.
    void UpdateTemplate();

    Engine::Node* View() const { return _view; }

private:
    Engine::Node* _view = nullptr;
    std::shared_ptr<const CharacterTemplateBundle> _templateBundle;
    Character* _character = nullptr;
    GameSettings* _gameSettings = nullptr;
};

}  // namespace Halvex::Core
