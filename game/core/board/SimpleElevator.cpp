#include "game/core/board/SimpleElevator.h"

#include <algorithm>
#include <typeinfo>

#include "engine/app/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/core/board/Character.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/IDancingCharacter.h"
#include "game/core/board/ILockedElevatorPlaceCanvasFactory.h"
#include "game/core/board/SimpleCharacter.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/effects/IEffectPool.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

// CheckFloorCompletion searches this by value, so the order is free. On level 43 a completed floor
// asks for an ad; on level 44 it does not.
const std::vector<int> SimpleElevator::InLevelAdLocations = {23, 28, 33, 38, 42, 43, 47, 68, 73, 77,
                                                             78, 82, 83, 86, 87, 88, 91, 92, 93};

void SimpleElevator::Inject(Engine::Container& c) {
    c.Call(*this, &SimpleElevator::Construct);
}

void SimpleElevator::Construct(GameSettings& settings, const std::vector<Floor*>& levelFloors,
                               GameplayCamera& camera, DataStorer& data,
                               ILockedElevatorPlaceCanvasFactory& badgeFactory, ISoundManager& sound,
                               IAdsManager& ads, IEffectPool& effects) {
    TakeServices(settings, levelFloors, camera, data, badgeFactory, sound);
    _adsManager = &ads;
    _effects = &effects;
}

void SimpleElevator::OnEnable() {
    // One badge per closed place, once: re-enabling the level must not stack badges.
    if (_badgesCreated || !lockedElevatorPlaceCanvasFactory) return;
    // An enable without a factory returns before this flag is set, so a later enable can still
    // make the badges.
    _badgesCreated = true;
    for (auto& place : _elevatorPlaces) {
        if (!place.Closed) continue;
        Engine::Node& badge = lockedElevatorPlaceCanvasFactory->Create(GetNode(), place);
        // The badge must hang under the cabin before it is placed, because the position below is
        // local to its parent.
        if (badge.Parent() != &GetNode()) badge.SetParent(&GetNode(), false);
        badge.SetLocalPosition(place.LocalPosition + glm::vec3(0, 1, -1));
        badge.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

// ---- Start and trips ----------------------------------------------------------------------------

void SimpleElevator::StartGame(Floor* startingFloor) {
    startingFloor = StartingFloor(startingFloor, "SimpleElevator");
    if (!startingFloor) return;
    if (inputHandler) inputHandler->SetEnabled(true);
    // The cabin starts at the first floor: exchange there without an arrival.
    float d0 = CharactersMoveHandler(*floors[0]);
    // MoveTo refuses while this is set, so no tap can start a trip during the first exchange's
    // walks.
    _isLock = true;
    _firstElevatorMoveTimer =
        GetWorld().Timers().Register(d0,
                                     [this, startingFloor] {
                                         // Released before the halt test: a cabin halted during
                                         // the wait would otherwise stay locked after a revive
                                         // lets it go.
                                         _isLock = false;
                                         if (_isHalted) return;  // the level ended before the cabin set off
                                         prevFloorIndex = currentFloorIndex;
                                         currentFloorIndex = IndexOf(startingFloor);
                                         Floor* target = startingFloor;
                                         StartTrip(*target, [this, target] { Arrive(*target); });
                                         // The start trip names its target as both ends of the
                                         // move, whereas MoveTo passes the floor being left.
                                         OnMoveStarted.Raise(this, ElevatorMoveEventArgs(target, target));
                                     },
                                     {false, Engine::TimeKind::Game, this, nullptr});
    // Floors that already hold their full own set complete here, without waiting for a visit.
    // Floor 0 is judged after its exchange, since its places are already reassigned.
    for (Floor* f : floors) CheckFloorCompletion(*f);
    _sortedFloors = 0;
}

void SimpleElevator::MoveTo(Floor* floor) {
    if (_isLock || _isHalted) return;
    if (IsFirstMovePending()) {
        _firstElevatorMoveTimer.Cancel();
        _firstElevatorMoveTimer = {};
    }
    if (!floor) return;
    int index = IndexOf(floor);
    if (index < 0) {
        Engine::Log::Warning("SimpleElevator::MoveTo: the floor is not one of this elevator's floors");
        return;
    }
    // Saved before the current index is overwritten: CompleteMove reads it to name the floor the
    // cabin came from. Choosing the current floor is not refused and makes both indices equal.
    prevFloorIndex = currentFloorIndex;
    currentFloorIndex = index;
    StartTrip(*floor, [this, floor] { Arrive(*floor); });
    OnMoveStarted.Raise(this, ElevatorMoveEventArgs(floors[static_cast<size_t>(prevFloorIndex)], floor));
}

void SimpleElevator::Arrive(Floor& floor) {
    // The exchange goes first because the settling that follows needs its duration and judges the
    // floor by its new occupants.
    float d = CharactersMoveHandler(floor);
    ElevatorMoveCompletedHandler(floor, d);
}

// ---- The exchange -------------------------------------------------------------------------------

void SimpleElevator::Walk(Character& character, const glm::vec3& position, std::function<void()> done) {
    // SimpleCharacter is final: comparing the type is the cast, without a search of the hierarchy.
    if (typeid(character) != typeid(SimpleCharacter)) {
        character.GetNode().SetLocalPosition(position);
        if (done) done();
        return;
    }
    auto& walker = static_cast<SimpleCharacter&>(character);
    // An earlier order of this exchange is overtaken, but what it had to do after the walk (a
    // revealed character's restyling) is still done after the walk that replaces it. Only the order
    // that reveals a character carries such work, and a character is revealed once.
    for (PlannedWalk& planned : _plannedWalks) {
        if (planned.Walker != &walker) continue;
        planned.Walker = nullptr;
        if (!done) done = std::move(planned.Done);
        break;
    }
    // The exchange lasts as long as its longest order, overtaken ones included: no frame plays in
    // between, so each would have started from where the walker stands now.
    _exchangeDuration = std::max(_exchangeDuration, walker.WalkDuration(position));
    _plannedWalks.push_back({&walker, position, std::move(done)});
}

void SimpleElevator::StartPlannedWalks() {
    for (PlannedWalk& planned : _plannedWalks)
        if (planned.Walker) planned.Walker->MoveTo(planned.To, std::move(planned.Done));
    _plannedWalks.clear();
}

void SimpleElevator::CharacterMoveTo(Character& character, const glm::vec3& position) {
    bool revealed = false;
    if (character.GetCategory() == Category::Unknown) {
        // The category changes before the walk starts, so the remaining passes of this exchange
        // match the character by it. Shifts inside the cabin come through here too, so moving by
        // one place is enough to reveal someone.
        character.SetCategory(character.PreviousCategory());
        revealed = true;
    }
    // Only a revealed character has anything to do at the end of its walk (a plain walk then
    // allocates no callback).
    if (!revealed) {
        Walk(character, position, nullptr);
        return;
    }
    // The character may be gone when the walk ends, so the callback holds a reference it can test.
    Engine::Ref<Character> who(&character);
    Walk(character, position, [this, who] {
        if (!who) return;
        if (auto* look = who->GetNode().GetComponent<CharacterCategoryTemplate>()) look->UpdateTemplate();
        if (_effects && gameSettings) {
            if (Engine::Node* fx = _effects->Get(gameSettings->LevelUpFX, who->GetNode().Position(),
                                                 glm::quat(1, 0, 0, 0))) {
                Engine::PlayParticles(*fx);
                _effects->ReleaseAfter(*fx, 3.0);
            }
        }
    });
}

void SimpleElevator::GetOutGoing(Category c, std::vector<CharacterPlaceBundle>& result) {
    result.clear();
    for (auto& p : _elevatorPlaces) {
        if (!p.Busy || !p.Character || p.Character->GetCategory() != c) continue;
        // A fat character holds two places and must leave as one bundle. With F on places 0 and 1
        // and A on 2, the result is {0, 1} with F, then {2} with A.
        auto it = std::find_if(result.begin(), result.end(),
                               [&](const CharacterPlaceBundle& b) { return b.Contains(p.Character); });
        if (it != result.end())
            it->Places.push_back(&p);
        else
            result.push_back({{&p}, {p.Character}});
    }
}

void SimpleElevator::GetOutGoingInPairs(Category c, std::vector<CharacterPlaceBundle>& result) {
    std::vector<CharacterPlaceBundle>& list = _listScratch;
    GetOutGoing(c, list);
    // Empty open places join the list as null characters, but only when somebody is leaving. They
    // fill up an odd single, or form pairs of their own onto which two wrong characters can board.
    if (!list.empty())
        for (auto& p : _elevatorPlaces)
            if (!p.Busy && !p.Closed) list.push_back({{&p}, {nullptr}});
    result.clear();
    size_t i = 0;
    while (i < list.size()) {
        const auto& li = list[i];
        if (li.Characters.size() == 1 && li.Places.size() == 2) {  // a fat character goes alone
            result.push_back(li);
            i += 1;
            continue;
        }
        CharacterPlaceBundle pair{{li.Places[0]}, {li.Characters[0]}};
        // Neighbours in the list pair up unless the next one is fat. Leaving A, B and C with one
        // empty place e gives (A, B) and (C, e); a single followed by a fat character stays a
        // bundle of one.
        if (i + 1 < list.size() &&
            (list[i + 1].Characters[0] == nullptr || list[i + 1].Characters[0]->Size() == 1)) {
            pair.Places.push_back(list[i + 1].Places[0]);
            pair.Characters.push_back(list[i + 1].Characters[0]);
            i += 2;
        } else {
            i += 1;
        }
        result.push_back(std::move(pair));
    }
}

namespace {
void NoteMoved(std::vector<Character*>& moved, Character* c) {
    // Listed once however often it changes places, so a character gets one walk per shift.
    if (c && std::find(moved.begin(), moved.end(), c) == moved.end()) moved.push_back(c);
}

// Standing point of a character over the places of `places` that hold it: mean x, last y and z.
glm::vec3 StandingPoint(const std::vector<CharacterPlace*>& places, const Character* c) {
    float x = 0;
    int n = 0;
    glm::vec3 last(0);
    for (auto* p : places)
        if (p->Character == c) {
            x += p->LocalPosition.x;
            ++n;
            last = p->LocalPosition;
        }
    // A fat character on places at x 1 and 2 stands at 1.5. With no place held, the result is the
    // zero point.
    return {n ? x / static_cast<float>(n) : 0.0f, last.y, last.z};
}
}  // namespace

// Within each stretch between closed places, occupants move to the lowest indices in descending
// order of category value (Unknown first, Group1 last); a closed place is never filled or passed.
void SimpleElevator::ShiftEveryoneOnElevatorToEdge() {
    size_t n = _elevatorPlaces.size();
    if (n < 2) return;
    std::vector<Character*>& moved = _movedScratch;
    moved.clear();
    // Repeated neighbour swaps, as in a bubble sort; n rounds are enough for any order. Category
    // values [1, empty, 3] become [1, 3, empty] in the first round and [3, 1, empty] in the
    // second.
    for (size_t round = 0; round < n; ++round) {
        for (size_t j = 0; j + 1 < n; ++j) {
            CharacterPlace& p = _elevatorPlaces[j];
            CharacterPlace& q = _elevatorPlaces[j + 1];
            if (p.Closed) continue;
            if (!p.Busy && q.Busy) {
                p.SetCharacter(q.Character);
                NoteMoved(moved, q.Character);
                q.SetCharacter(nullptr);
            } else if (p.Busy && q.Busy &&
                       CategoryValue(p.Character->GetCategory()) <
                           CategoryValue(q.Character->GetCategory())) {
                // The comparison is strict, so equal categories keep their order and the two
                // halves of a fat character end up together. With A of higher value, [F, F, A]
                // passes through [F, A, F] to [A, F, F].
                Character* a = p.Character;
                Character* b = q.Character;
                p.SetCharacter(b);
                q.SetCharacter(a);
                NoteMoved(moved, b);
                NoteMoved(moved, a);
            }
        }
    }
    std::vector<CharacterPlace*>& places = _placesScratch;
    places.clear();
    for (auto& p : _elevatorPlaces) places.push_back(&p);
    // Walks start only when the order is final, so nobody is sent to an intermediate place.
    for (Character* c : moved) CharacterMoveTo(*c, StandingPoint(places, c));
}

// Each part's occupants move to the highest indices, keeping their order.
void SimpleElevator::ShiftEveryoneOnFloorToEdge(Floor& floor) {
    for (FloorPart* part : floor.Parts()) {
        auto& places = part->Places();
        size_t n = places.size();
        if (n < 2) continue;
        std::vector<Character*>& moved = _movedScratch;
        moved.clear();
        for (size_t round = 0; round < n; ++round) {
            // The test decrements first, so j runs from n - 2 down to 0 and j + 1 stays in range.
            // [A, B, empty, empty] becomes [empty, A, B, empty] after one round and [empty, empty,
            // A, B] after two.
            for (size_t j = n - 1; j-- > 0;) {
                if (!places[j + 1].Busy && places[j].Busy) {
                    Character* c = places[j].Character;
                    places[j + 1].SetCharacter(c);
                    places[j].SetCharacter(nullptr);
                    NoteMoved(moved, c);
                }
            }
        }
        std::vector<CharacterPlace*>& partPlaces = _placesScratch;
        partPlaces.clear();
        for (auto& p : places) partPlaces.push_back(&p);
        // Uses Walk rather than CharacterMoveTo, so an unknown character pushed along its own
        // floor stays unknown.
        for (Character* c : moved) Walk(*c, StandingPoint(partPlaces, c), nullptr);
    }
}

void SimpleElevator::SwapCharactersInBundles(CharacterPlaceBundle& s, CharacterPlaceBundle& t) {
    // Both lists are copied first, because setting one bundle's characters overwrites what the
    // other side still has to receive.
    BundleList<Character*> a = s.Characters;
    BundleList<Character*> b = t.Characters;
    t.SetCharacters(a);
    for (Character* c : a)
        if (c) CharacterMoveTo(*c, t.GetLocalPosition(c));
    if (!b.empty()) {
        s.SetCharacters(b);
        for (Character* c : b)
            if (c) CharacterMoveTo(*c, s.GetLocalPosition(c));
    } else {
        // Nobody comes back from a free target, so the source places are emptied; otherwise the
        // movers would be held by both bundles' places.
        for (auto* p : s.Places) p->SetCharacter(nullptr);
    }
}

namespace {
// A bundle of one character on two places carries a fat character.
bool CarriesFat(const CharacterPlaceBundle& b) {
    return b.Size() == 2 && b.Characters.size() == 1;
}

// Whether the bundle is two neighbouring places of `row`: consecutive indices, in either order.
bool AreNeighbours(const std::vector<CharacterPlace>& row, const CharacterPlaceBundle& b) {
    if (b.Size() != 2) return false;
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        // Compared by address: the bundle has to point into this very row, and places from two
        // different rows never match.
        const CharacterPlace* p = &row[i];
        const CharacterPlace* q = &row[i + 1];
        if ((b.Places[0] == p && b.Places[1] == q) || (b.Places[0] == q && b.Places[1] == p)) return true;
    }
    return false;
}
}  // namespace

// A swap moves the fat character of either bundle onto the other bundle's places, so those must be
// two neighbouring places of one row. The wrong-category bundle of the floor may be two singles
// standing apart (or in different parts), and a cabin pair may be a single and an empty place
// apart: such a wrong-category destination is passed over for the free run, which is always whole.
std::optional<CharacterPlaceBundle> SimpleElevator::FindDestination(Floor& floor,
                                                                    const CharacterPlaceBundle& s) {
    if (auto wrong = floor.GetWrongCategoryPlaceBundle(s.Size())) {
        // Only a fat character needs a whole destination. Two singles may land on places apart,
        // but a wrong fat one cannot board cabin places 0 and 2, nor can a fat one from the cabin
        // take two floor places in different parts.
        const bool cabinSideWhole = !CarriesFat(*wrong) || AreNeighbours(_elevatorPlaces, s);
        bool floorSideWhole = !CarriesFat(s);
        for (FloorPart* part : floor.Parts())
            floorSideWhole = floorSideWhole || AreNeighbours(part->Places(), *wrong);
        if (cabinSideWhole && floorSideWhole) return wrong;
    }
    // With no free run either, the result is empty and the bundle stays in the cabin for now.
    return floor.GetFreePlaceBundle(s.Size());
}

float SimpleElevator::CharactersMoveHandler(Floor& floor) {
    _exchangeDuration = 0;
    Engine::Log::Debug("CharactersMoveHandler: ");
    const Category c = floor.GetCategory();

    // The bundles go into reused lists: no pass allocates once they have grown.
    std::vector<CharacterPlaceBundle>& bundles = _bundleScratch;
    // Pass 1: pairs (which also let wrong characters board onto empty places).
    GetOutGoingInPairs(c, bundles);
    if (!bundles.empty()) {
        ShiftEveryoneOnElevatorToEdge();
        GetOutGoingInPairs(c, bundles);
        ShiftEveryoneOnFloorToEdge(floor);
        for (auto& s : bundles)
            if (auto t = FindDestination(floor, s)) SwapCharactersInBundles(s, *t);
        ShiftEveryoneOnElevatorToEdge();
    }
    // Pass 2: singles that found no destination as a pair.
    GetOutGoing(c, bundles);
    if (!bundles.empty()) {
        ShiftEveryoneOnElevatorToEdge();
        GetOutGoing(c, bundles);
        ShiftEveryoneOnFloorToEdge(floor);
        for (auto& s : bundles)
            if (auto t = FindDestination(floor, s)) SwapCharactersInBundles(s, *t);
    }
    // Pass 3: wrong characters board onto free places.
    if (GetElevatorFreePlacesAmount() > 0) {
        ShiftEveryoneOnElevatorToEdge();
        floor.GetWrongCategoryPlaceBundles(bundles);
        for (auto& b : bundles) {
            auto t = GetBestFreePlaceBundle(b.Size());
            if (!t) continue;
            t->SetCharacters(b.Characters);
            for (Character* ch : b.Characters)
                if (ch) CharacterMoveTo(*ch, t->GetLocalPosition(ch));
            for (auto* p : b.Places) p->SetCharacter(nullptr);
        }
    }
    StartPlannedWalks();
    return _exchangeDuration;
}

// ---- Arrival and settling -----------------------------------------------------------------------

// Runs once per frame from the frame it starts in: completes the move as soon as everybody stands
// inside, and at the latest after `delay` seconds. A member, so it starts with no callbacks to make.
Engine::Routine SimpleElevator::SettleRoutine(float delay, int id, Floor& floor) {
    const Engine::World& world = GetWorld();
    float elapsed = 0;
    for (;;) {
        if (elapsed >= delay) {
            if (std::find(_moveTimers.begin(), _moveTimers.end(), id) != _moveTimers.end())
                CompleteMove(id, floor);
            UnlockIfSettled();
            co_return;
        }
        elapsed += world.GetTime().DeltaTime;
        SettleFrameStep(id, floor);
        co_await Engine::NextFrame{};
    }
}

void SimpleElevator::ElevatorMoveCompletedHandler(Floor& floor, float duration) {
    if (soundManager) soundManager->PlaySound("ElevatorRing");
    _isLock = true;
    CalculateSortedFloors(floor);
    int id = _timerId;
    StartRoutine(SettleRoutine(std::max(duration, 0.1f), id, floor));
    _moveTimers.push_back(id);
    _timerId += 1;
}

void SimpleElevator::SettleFrameStep(int id, Floor& floor) {
    if (std::find(_moveTimers.begin(), _moveTimers.end(), id) == _moveTimers.end()) return;
    if (!IsReadyToMove()) return;
    CompleteMove(id, floor);
    UnlockIfSettled();
}

void SimpleElevator::CompleteMove(int id, Floor& floor) {
    // The id goes first, so the move no longer counts as settling while the event's handlers run.
    // The floor is completed before they are told.
    std::erase(_moveTimers, id);
    CheckFloorCompletion(floor);
    // Both callers unlock only after this returns, so a MoveTo made from a handler is refused.
    OnMoveCompleted.Raise(this, ElevatorMoveEventArgs(floors[static_cast<size_t>(prevFloorIndex)], &floor));
}

void SimpleElevator::UnlockIfSettled() {
    // While another move is still settling, the lock stays on.
    if (_moveTimers.empty() && _isLock) _isLock = false;
}

bool SimpleElevator::IsReadyToMove() const {
    const Floor* current = floors[static_cast<size_t>(currentFloorIndex)];
    return current->IsAllCharactersInFloor() && IsAllCharactersInElevator();
}

void SimpleElevator::CalculateSortedFloors(Floor& floor) {
    if (floor.IsCompleted() || floor.TakenIntoAccount() || !floor.IsFilledWithOwnCategory()) return;
    _sortedFloors += 1;
    // The mark makes later arrivals skip this floor, so it adds to the count only once.
    floor.SetTakenIntoAccount(true);
}

void SimpleElevator::CheckFloorCompletion(Floor& floor) {
    // Repeated visits to a completed floor end here, so its sound, dances, effects and ad request
    // are not repeated.
    if (floor.IsCompleted() || !floor.IsFilledWithOwnCategory()) return;
    floor.Complete();
    if (soundManager) soundManager->PlaySound("FloorCompleted");
    for (auto* p : floor.GetBusyPlaces())
        if (auto* dancer = dynamic_cast<IDancingCharacter*>(p->Character)) dancer->PlayRandomDance();
    floor.ShowCompletedFX();
    if (dataStorer && dataStorer->IsVibrationsOn()) GetWorld().GetHaptics().Play(Engine::HapticType::Success);
    if (dataStorer && _adsManager &&
        std::find(InLevelAdLocations.begin(), InLevelAdLocations.end(), dataStorer->CurrentBasicLevel()) !=
            InLevelAdLocations.end())
        _adsManager->ShowInterstitial("InLevelAdLocation", [] {});
}

}  // namespace Halvex::Core
