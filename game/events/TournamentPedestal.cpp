/*
 * Builds the podium node with its three animated chests and later stands a dancing figure behind
 * one of them. Build stores each chest's animator in the component, so it must run before the
 * other methods, which dereference those pointers unchecked.
 */
#include "game/events/TournamentPedestal.h"

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "game/core/board/Character.h"

namespace Halvex::Core {

TournamentPedestal& TournamentPedestal::Build(Engine::Node& parent, const std::string& name) {
    Engine::Node& root = parent.AddChild(name);
    auto chest = [&root](const char* chestName, glm::vec3 at) {
        Engine::Node& node = root.AddChild(chestName);
        node.SetLocalPosition(at);
        return &node.AddComponent<Engine::Animator>();
    };
    auto& pedestal = root.AddComponent<TournamentPedestal>();
    // The heights step down from 6.4: gold at (0, 6.4, 0), silver at (2, 5.4, 0), bronze at (-2,
    // 4.4, 0).
    pedestal._goldenChest = chest("GoldenChest", {0, kFirstPlaceTop, 0});
    pedestal._silverChest = chest("SilverChest", {kPlaceSpacing, kFirstPlaceTop - kStepRise, 0});
    pedestal._bronzeChest = chest("BronzeChest", {-kPlaceSpacing, kFirstPlaceTop - 2 * kStepRise, 0});
    return pedestal;
}

Engine::Animator& TournamentPedestal::GetChestByPlace(int32_t place) const {
    if (place == 1) return *_goldenChest;
    if (place == 2) return *_silverChest;
    return *_bronzeChest;
}

void TournamentPedestal::SetWinnerPlace(int32_t place) {
    // Later calls reuse the node, so a changed place moves the figure instead of adding a second
    // one.
    if (!_winner) {
        _winner = &GetNode().AddChild("Winner");
        _winner->SetLocalScale(glm::vec3(kWinnerScale));
        _winner->AddComponent<Engine::Animator>();
    }
    const Engine::Animator& chest = GetChestByPlace(place);
    // Chest and winner are both children of the pedestal's node, so local positions can be added
    // directly; place 2 gives (2, 5.4, 0.95).
    _winner->SetLocalPosition(chest.GetNode().LocalPosition() + glm::vec3(0, 0, kWinnerBehindChest));
    auto* animator = _winner->GetComponent<Engine::Animator>();
    animator->SetInteger(Character::DanceIdAnimParameter, 1);
    animator->SetBool(Character::DancingAnimParameter, true);
}

}  // namespace Halvex::Core
