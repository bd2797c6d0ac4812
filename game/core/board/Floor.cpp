/*
 * Answers questions about who stands on a storey: which places are busy, free or held by a
 * character of another category, and whether the floor is filled. CollectPlaces flattens the
 * parts' places into _places, a list of pointers in part order that most of the queries walk.
 * Those pointers aim into vectors owned by the parts, so replacing a part's vector calls for a new
 * collection. The bundle queries group places by character, and ShowCompletedFX borrows its bursts
 * from the effect pool.
 */
#include "game/core/board/Floor.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/board/Character.h"
#include "game/core/board/FloorPart.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/IEffectPool.h"

namespace Halvex::Core {

void Floor::Inject(Engine::Container& c) {
    c.Call(*this, &Floor::Construct);
}

void Floor::Construct(GameSettings& settings, IEffectPool& effects) {
    _gameSettings = &settings;
    _effects = &effects;
    // Collecting here as well picks up parts whose places were filled after SetFloorParts ran.
    CollectPlaces();
}

void Floor::SetFloorParts(std::vector<FloorPart*> parts) {
    _parts = std::move(parts);
    CollectPlaces();
}

void Floor::CollectPlaces() {
    // Clearing first lets the collection run repeatedly without listing a place twice.
    _places.clear();
    for (FloorPart* part : _parts)
        for (auto& p : part->Places()) _places.push_back(&p);
}

bool Floor::IsWrong(const CharacterPlace& place) const {
    // A busy place with no character set is not wrong; the null test also guards the category
    // call.
    return place.Busy && place.Character && place.Character->GetCategory() != _category;
}

std::vector<CharacterPlace*> Floor::GetBusyPlaces() const {
    std::vector<CharacterPlace*> out;
    for (auto* p : _places)
        if (p->Busy) out.push_back(p);
    return out;
}

std::vector<CharacterPlaceBundle> Floor::GetWrongCategoryPlaceBundles() const {
    std::vector<CharacterPlaceBundle> result;
    GetWrongCategoryPlaceBundles(result);
    return result;
}

void Floor::GetWrongCategoryPlaceBundles(std::vector<CharacterPlaceBundle>& result) const {
    result.clear();
    for (auto* p : _places) {
        if (!IsWrong(*p)) continue;
        bool joined = false;
        for (auto& b : result) {
            if (b.Contains(p->Character)) {
                b.Places.push_back(p);  // a fat character's second place
                joined = true;
                break;
            }
        }
        // With A in one place and B in the next two, both of the wrong category, the result is two
        // bundles: A with one place, B with two.
        if (!joined) result.push_back({{p}, {p->Character}});
    }
}

std::optional<CharacterPlaceBundle> Floor::GetWrongCategoryPlaceBundle(int characterSize) const {
    // The member list is reused to save allocations and is overwritten by each call, so callers
    // get a copy. Two threads must not run this on the same floor at once.
    std::vector<CharacterPlaceBundle>& bundles = _bundleScratch;
    GetWrongCategoryPlaceBundles(bundles);
    // A bundle of exactly the requested size wins over a joined pair, even when it stands later in
    // the list.
    for (auto& b : bundles)
        if (b.Size() == characterSize) return b;
    size_t i = 0;
    while (i < bundles.size()) {
        const auto& bi = bundles[i];
        if (bi.Characters.size() == 1 && bi.Places.size() == 2) {
            if (characterSize == 2) return CharacterPlaceBundle{bi.Places, bi.Characters};
            i += 1;
            continue;
        }
        // For a request of 2 with single bundles A, B and C, the candidate starts as A, takes B's
        // place and character, and is returned. With A alone the loop breaks and the result is
        // nullopt.
        CharacterPlaceBundle candidate{{bi.Places[0]}, {bi.Characters[0]}};
        if (characterSize == 1) return candidate;
        if (i + 1 >= bundles.size()) break;
        candidate.Places.push_back(bundles[i + 1].Places[0]);
        candidate.Characters.push_back(bundles[i + 1].Characters[0]);
        if (characterSize == 2) return candidate;
        i += 2;
    }
    return std::nullopt;
}

std::optional<CharacterPlaceBundle> Floor::GetFreePlaceBundle(int size) const {
    // Parts are tried in order and the first run found wins; searching them one by one keeps a run
    // from spanning two parts.
    for (FloorPart* part : _parts)
        if (auto run = FindFreeRun(part->Places(), size, false)) return run;
    return std::nullopt;
}

bool Floor::IsAllCharactersInFloor() const {
    for (auto* p : _places) {
        if (!p->Busy || !p->Character) continue;
        glm::vec3 pos = p->Character->GetNode().Position();
        bool inside = false;
        // An occupant may stand within any part of the floor, not just the one that owns its
        // place.
        for (FloorPart* part : _parts)
            if (part->GetBounds().Contains(pos)) {
                inside = true;
                break;
            }
        if (!inside) return false;
    }
    return true;
}

glm::vec2 Floor::GetSize() const {
    float w = 0;
    // Borders count for each part: two parts of width 3 give 3.2 + 3.2 = 6.4.
    for (FloorPart* part : _parts) w += part->WidthWithBorder();
    return {w, 2};
}

void Floor::ShowCompletedFX() {
    if (!_effects || !_gameSettings) return;
    for (FloorPart* part : _parts) {
        Engine::Node& partNode = part->GetNode();
        // The burst stays in the pool's keeping (not under the floor, which goes with its level)
        // and goes back to the pool once it has played, so every completed floor reuses one.
        Engine::Node* fx = _effects->Get(_gameSettings->FloorMatchCompletedFX,
                                         partNode.TransformPoint({0, 1.5f, 0}), glm::quat(1, 0, 0, 0));
        if (!fx) continue;
        for (auto* ps : fx->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            // Set on every use, since a pooled burst may last have served a part of another width.
            ps->ShapeScale = {part->Width(), 1, 2};
            ps->EmissionRate = 10;
            ps->Play();
        }
        _effects->ReleaseAfter(*fx, kCompletedFXSeconds);
    }
}

CharacterPlace* Floor::GetFreePlace() const {
    for (auto* p : _places)
        if (!p->Busy) return p;
    throw std::logic_error("Floor::GetFreePlace: the floor has no free place; check GetBusyPlaces first");
}

CharacterPlace* Floor::GetWrongCategoryPlace() const {
    for (auto* p : _places)
        if (IsWrong(*p)) return p;
    return nullptr;
}

std::vector<CharacterPlace*> Floor::GetWrongCategoryPlaces() const {
    std::vector<CharacterPlace*> out;
    for (auto* p : _places)
        if (IsWrong(*p)) out.push_back(p);
    return out;
}

bool Floor::IsAnyStickmanMoving() const {
    for (auto* p : _places)
        if (p->Busy && p->Character && p->Character->IsMoving()) return true;
    return false;
}

bool Floor::IsFilledWithOwnCategory() const {
    // One empty place or one occupant of another category fails the floor; a floor with no places
    // passes.
    for (auto* p : _places)
        if (!p->Busy || !p->Character || p->Character->GetCategory() != _category) return false;
    return true;
}

}  // namespace Halvex::Core
