/*
 * Turns text rows into live nodes and components, wires them to recording services and steps the
 * world until the board rests. AddFloor and SetCabin both go through MakePlaces, which creates the
 * characters and collects them in Characters; Build then hands floors, characters and cabin to the
 * level, so it must come last. Describe and DescribeCabin read the places back through Token, the
 * reverse of the parsing. The level node stays inactive until Build has constructed everything
 * under it.
 */
#include "support/TestBoard.h"

#include <sstream>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxTrigger.h"
#include "game/core/board/Character.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/SimpleCharacter.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/ScenarioRunner.h"

using namespace Halvex::Core;

namespace Liftwell::Testing {

namespace {
std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// The number in the text is one higher than the category's value: "G5" gives stoi("5") - 1 = 4. A
// token without digits after its letter makes stoi throw.
Category Group(const std::string& token) {
    return static_cast<Category>(std::stoi(token.substr(1)) - 1);
}

// For a hidden character the number comes from PreviousCategory, since its current category is
// Unknown, and it prints as U whatever its size. For the others, size 2 decides between F and G.
std::string Token(const Character* c) {
    if (!c) return ".";
    std::string n = std::to_string(CategoryValue(c->GetCategory()) + 1);
    if (c->GetCategory() == Category::Unknown)
        return "U" + std::to_string(CategoryValue(c->PreviousCategory()) + 1);
    return (c->Size() == 2 ? "F" : "G") + n;
}
}  // namespace

TestBoard::TestBoard()
    : Data(std::make_unique<DataStorer>()), Effects(std::make_unique<RecordingEffects>(World)) {
    LevelSettings.MaxSteps = -1;
    Settings.LevelUpFX = "LevelUp";
    Settings.FloorMatchCompletedFX = "FloorCompleted";
    LevelNode = &World.CreateNode("Level");
    LevelNode->SetActive(false);
    Race = std::make_unique<RaceEventStorer>(std::make_shared<RaceEventSettings>(), Time);
    Engine::Node& cam = World.CreateNode("Camera");
    Camera = &cam.AddComponent<GameplayCamera>();
    // Data and Race are dereferenced here, so both must exist before the camera is initialised.
    Camera->Initialize(Settings, *Data, *Race);
}

TestBoard::~TestBoard() = default;

Character& TestBoard::MakeCharacter(Engine::Node& root, const std::string& token) {
    Engine::Node& n = root.AddChild("Character" + std::to_string(Characters.size()));
    auto& c = n.AddComponent<SimpleCharacter>();
    n.AddChild("Model").AddComponent<Engine::Animator>();
    if (token[0] == 'U')
        c.SetCategories(Category::Unknown, Group(token));
    else
        c.SetCategories(Group(token), Category::None);
    if (token[0] == 'F') c.SetSize(2);
    Characters.push_back(&c);
    return c;
}

std::vector<CharacterPlace> TestBoard::MakePlaces(Engine::Node& root, const std::string& row, float x0) {
    auto tokens = Tokens(row);
    std::vector<CharacterPlace> places;
    Character* fat = nullptr;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        glm::vec3 pos(x0 + static_cast<float>(i), 0, 0);
        Character* c = nullptr;
        if (t == "." || t == "#") {
            fat = nullptr;
        } else if (t[0] == 'F' && fat && tokens[i - 1] == t) {
            // The second of two equal F tokens reuses the character and clears fat, so "F3 F3 F3
            // F3" gives two characters, not one spread over four places.
            c = fat;
            fat = nullptr;
        } else {
            c = &MakeCharacter(root, t);
            fat = t[0] == 'F' ? c : nullptr;
        }
        places.emplace_back(pos, &root, t == "#", false, c);
    }
    // A fat character stands between its two places.
    for (size_t i = 0; i + 1 < places.size(); ++i)
        if (places[i].Character && places[i].Character == places[i + 1].Character)
            places[i].Character->GetNode().SetLocalPosition(
                {(places[i].LocalPosition.x + places[i + 1].LocalPosition.x) / 2, 0, 0});
    return places;
}

Floor& TestBoard::AddFloor(Category category, const std::vector<std::string>& partRows) {
    Engine::Node& fn = LevelNode->AddChild("Floor" + std::to_string(Floors.size()));
    // The floor's index is the count before it is added: the first stands at y = 0, the second at
    // one DistanceBetweenFloors. A test that changes that setting must do so before AddFloor.
    fn.SetLocalPosition({0, Settings.DistanceBetweenFloors * static_cast<float>(Floors.size()), 0});
    auto& floor = fn.AddComponent<Floor>();
    floor.SetCategory(category);
    std::vector<FloorPart*> parts;
    for (size_t p = 0; p < partRows.size(); ++p) {
        float width = static_cast<float>(Tokens(partRows[p]).size());
        bool right = p == 0;
        Engine::Node& pn = fn.AddChild(right ? "PartRight" : "PartLeft");
        // Right parts start beside the cabin; left parts stand beyond it.
        pn.SetLocalPosition({right ? 0.1f + width / 2 : -10.0f - width / 2, 0, 0});
        auto& part = pn.AddComponent<FloorPart>();
        // Places are one unit apart and centred on the part's node: for width 3 they stand at x =
        // -1, 0 and 1. A right part of that width has its node at 1.6, so its left edge is at 0.1.
        part.Setup(right ? Location::Right : Location::Left, width,
                   MakePlaces(pn, partRows[p], -(width - 1) / 2));
        auto& trigger = pn.AddComponent<Engine::BoxTrigger>();
        trigger.Center = {0, 1, 0};
        trigger.Size = {width, 2, 2};
        pn.SetLayer("Raycast");
        part.SetRaycastTrigger(&trigger);
        parts.push_back(&part);
    }
    floor.SetFloorParts(parts);
    Floors.push_back(&floor);
    return floor;
}

SimpleElevator& TestBoard::SetCabin(const std::string& row, bool withInput) {
    Engine::Node& en = LevelNode->AddChild("Elevator");
    if (withInput) en.AddComponent<ElevatorInputHandler>().Initialize(Settings, *Camera);
    float width = static_cast<float>(Tokens(row).size());
    // Puts the cabin's right edge at x = -0.2 whatever its width: two places give a centre of
    // -1.2.
    en.SetLocalPosition({-width / 2 - 0.2f, 0, 0});
    Cabin = &en.AddComponent<SimpleElevator>();
    Cabin->Setup(ElevatorSide::Left, width, MakePlaces(en, row, -(width - 1) / 2));
    return *Cabin;
}

SimpleLevel& TestBoard::Build() {
    if (!Cabin) throw std::logic_error("TestBoard::Build: set the cabin first");
    Level = &LevelNode->AddComponent<SimpleLevel>();
    LevelSettings.Floors = static_cast<int>(Floors.size());
    for (Floor* f : Floors) f->Construct(Settings, *Effects);
    for (Character* c : Characters) c->Construct(Settings, *Camera, Sound);
    Cabin->Construct(Settings, Floors, *Camera, *Data, Badges, Sound, Ads, *Effects);
    Level->Construct(LevelSettings, *Data, Settings, *Camera, Floors, Characters, {Cabin}, *ShopRecord,
                     *Shop);
    LevelNode->SetActive(true);
    return *Level;
}

std::string TestBoard::Row(const std::vector<CharacterPlace>& places) const {
    std::string out;
    for (auto& p : places) {
        if (!out.empty()) out += ' ';
        if (p.Closed) out += '#';
        // A closed place without a character prints a bare "#"; calling Token for it as well would
        // give "#.".
        if (!p.Closed || p.Character) out += Token(p.Character);
    }
    return out;
}

std::string TestBoard::Describe(const Floor& floor) const {
    std::string out;
    for (FloorPart* part : floor.Parts()) {
        if (!out.empty()) out += " | ";
        out += Row(part->Places());
    }
    return out;
}

std::string TestBoard::DescribeCabin() const {
    return Row(Cabin->Places());
}

bool TestBoard::Settle(double maxSeconds) {
    return World.StepUntil([&] { return ScenarioRunner::IsIdle(*Level); }, maxSeconds);
}

bool TestBoard::Tap(int index) {
    // at() throws for an index outside Floors, a negative one included, since the cast turns it
    // into a huge value.
    Cabin->MoveTo(Floors.at(static_cast<size_t>(index)));
    // One step passes before idleness is tested, so Settle judges the board after the move has had
    // a frame to begin.
    World.Step(Engine::kFixedStep);
    return Settle();
}

}  // namespace Liftwell::Testing
