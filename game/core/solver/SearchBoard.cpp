/*
 * Converts between a live board and a flat array of byte codes, so that a search can load a state,
 * run the game's own exchange on it and read the result back. The constructor lays the places out
 * once, floors first and the cabin last, and the other methods index by that order. _codes mirrors
 * what the live board holds: Read, ReadAfter and Write refresh it, and Write finds its work by
 * comparing against it. Exchange leaves the mirror alone, so Read or ReadAfter has to follow it
 * before the next Write.
 */
#include "game/core/solver/SearchBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Character.h"
#include "game/core/board/CharacterPlace.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"

namespace Halvex::Core {

namespace {
// Fat codes lie 24 above single ones, so (code - 1) % 24 drops the size and a further % 12 drops
// the hidden flag. Keep the spacing in step with CodeOf, Assign, RealCategory and Describe.
constexpr uint8_t kFatBase = 25;
constexpr int kMaxFloors = 31;  // one bit per floor in a 32-bit mask
}  // namespace

SearchBoard::SearchBoard(Level& level, Engine::World& world) : _level(level), _world(world) {
    if (level.Elevators.size() != 1)
        throw std::invalid_argument(
            fmt::format("the level has {} elevators; the solver drives levels with exactly one plain cabin",
                        level.Elevators.size()));
    _cabin = dynamic_cast<SimpleElevator*>(level.Elevators[0]);
    if (!_cabin)
        throw std::invalid_argument(
            "the level's elevator is not a plain cabin; the solver drives plain levels");
    _floorCount = static_cast<int>(level.Floors.size());
    if (_floorCount < 1 || _floorCount > kMaxFloors)
        throw std::invalid_argument(
            fmt::format("the level has {} floors; the solver takes 1 to {}", _floorCount, kMaxFloors));
    for (int f = 0; f < _floorCount; ++f)
        for (CharacterPlace* p : level.Floors[static_cast<size_t>(f)]->Places()) _places.push_back({p, f});
    for (auto& p : _cabin->Places()) _places.push_back({&p, _floorCount});
    // There are _floorCount + 1 containers plus one closing bound. Each count is stored one entry
    // to the right, so the running sum turns counts into start positions: floors of 3 and 4 places
    // with a cabin of 2 give 0, 3, 4, 2 and then 0, 3, 7, 9.
    _bounds.assign(static_cast<size_t>(_floorCount) + 2, 0);
    for (const Slot& s : _places) _bounds[static_cast<size_t>(s.Container) + 1] += 1;
    for (size_t i = 1; i < _bounds.size(); ++i) _bounds[i] += _bounds[i - 1];
    for (const Floor* floor : level.Floors) {
        const int category = CategoryValue(floor->GetCategory());
        // A category outside the twelve groups clears the flag just as a repeated one does. The
        // floor's own category is appended only after the lookup, or it would always find itself.
        if (category < 0 || category >= kCategoryGroupCount ||
            std::find(_floorCategories.begin(), _floorCategories.end(), category) != _floorCategories.end())
            _distinctCategories = false;
        _floorCategories.push_back(category);
    }
    for (const auto& p : _cabin->Places()) _openCabinPlaces += p.Closed ? 0 : 1;
    _codes.assign(_places.size(), kFree);
    _dirty.assign(_places.size(), 0);
    std::vector<uint8_t> now(_places.size());
    // The buffer is thrown away; the call is made to fill _codes, which the first Write compares
    // against. It also makes the constructor throw if a character on the board has no code.
    Read(now.data());
}

// A hidden character shows Unknown and keeps its real category as the previous one. For example, a
// hidden fat character of real category 3 gets 25 + 12 + 3 = 40.
uint8_t SearchBoard::CodeOf(const Character& c) const {
    const bool hidden = c.GetCategory() == Category::Unknown;
    const int real = CategoryValue(hidden ? c.PreviousCategory() : c.GetCategory());
    if (real < 0 || real >= kCategoryGroupCount)
        throw std::logic_error(
            fmt::format("a character of category {} / {} stands on the board; the search knows "
                        "Group1…Group12 and hidden ones",
                        ToString(c.GetCategory()), ToString(c.PreviousCategory())));
    return static_cast<uint8_t>((c.Size() == 2 ? kFatBase : 1) + (hidden ? 12 : 0) + real);
}

// Inverse of CodeOf for the codes of first places: 40 gives k = 39 % 24 = 15, hence hidden with
// real category 3. The size is not changed, so the caller must pass a character whose size already
// fits the code.
void SearchBoard::Assign(Character& c, uint8_t code) {
    const int k = (code - 1) % 24;
    const bool hidden = k >= 12;
    const auto real = static_cast<Category>(k % 12);
    c.SetCategories(hidden ? Category::Unknown : real, hidden ? real : Category::None);
}

// Codes are written at board-wide positions, so `codes` must point to the whole state and not to
// the container's part of it.
void SearchBoard::ReadContainer(size_t container, uint8_t* codes) const {
    const size_t start = _bounds[container], stop = _bounds[container + 1];
    for (size_t g = start; g < stop; ++g) {
        const CharacterPlace& place = *_places[g].Place;
        // Busy decides whether a place is taken; a pointer left in a place that is not busy reads
        // as free.
        const Character* c = place.Busy ? place.Character : nullptr;
        uint8_t code = kFree;
        if (c && c->Size() == 2) {
            // The first place in the container that holds the same character is its head. With a
            // fat character on places 5 and 6, place 5 gets the character's code and place 6 gets
            // 64 + 1 = 65.
            size_t head = start;
            while (head < g && _places[head].Place->Character != c) ++head;
            if (head < g) {
                // The distance shares one byte with the 64 offset, so 191 is the largest that
                // fits.
                if (g - head > 255u - kContinuation)
                    throw std::logic_error("a fat character spans places too far apart for the search's key");
                code = static_cast<uint8_t>(kContinuation + (g - head));
            } else {
                code = CodeOf(*c);
            }
        } else if (c) {
            code = CodeOf(*c);
        }
        codes[g] = code;
    }
}

void SearchBoard::Read(uint8_t* codes) {
    for (size_t container = 0; container + 1 < _bounds.size(); ++container) ReadContainer(container, codes);
    std::copy(codes, codes + _places.size(), _codes.begin());
}

// Only two containers are overwritten, so `codes` must already hold the state from before the
// exchange for all the other floors.
void SearchBoard::ReadAfter(int floor, uint8_t* codes) {
    const auto f = static_cast<size_t>(floor), cabin = static_cast<size_t>(_floorCount);
    ReadContainer(f, codes);
    ReadContainer(cabin, codes);
#ifndef NDEBUG
    std::vector<uint8_t> all(_places.size());
    for (size_t container = 0; container < cabin; ++container) ReadContainer(container, all.data());
    ReadContainer(cabin, all.data());
    if (!std::equal(all.begin(), all.end(), codes))
        throw std::logic_error(fmt::format("the exchange at floor {} changed other floors", floor));
#endif
    for (size_t container : {f, cabin})
        std::copy(codes + _bounds[container], codes + _bounds[container + 1],
                  _codes.begin() + static_cast<ptrdiff_t>(_bounds[container]));
}

// The pools are split by size because Assign can change a character's categories but not its size.
Character* SearchBoard::TakeFree(int size) {
    auto& pool = size == 2 ? _freeFats : _freeSingles;
    if (pool.empty())
        throw std::logic_error(
            fmt::format("the state asks for more characters of size {} than the level has", size));
    Character* c = pool.back();
    pool.pop_back();
    return c;
}

// Contract: `codes` is a state read from this level. The places whose code differs from the live
// board, widened to every place of a fat character touching them (on the board now or in `codes`),
// are emptied and refilled; every other place keeps its character. Afterwards the live board reads
// back exactly as `codes`.
void SearchBoard::Write(const uint8_t* codes) {
    const size_t n = _places.size();
    _dirtyList.clear();
    auto mark = [&](size_t g) {
        if (!_dirty[g]) {
            _dirty[g] = 1;
            _dirtyList.push_back(static_cast<int>(g));
        }
    };
    for (size_t g = 0; g < n; ++g)
        if (codes[g] != _codes[g]) mark(g);
    // Widen over fat characters until nothing more joins.
    for (size_t i = 0; i < _dirtyList.size(); ++i) {
        // The list grows while it is being walked, hence the indexing. A place that joins is
        // examined in its turn, so chains of overlapping fat characters, old and new, are followed
        // to the end.
        const auto g = static_cast<size_t>(_dirtyList[i]);
        const auto container = static_cast<size_t>(_places[g].Container);
        const Character* now = _places[g].Place->Character;
        for (size_t h = _bounds[container]; h < _bounds[container + 1]; ++h) {
            if (h == g) continue;
            const bool sameNow = now && now->Size() == 2 && _places[h].Place->Character == now;
            const bool headOf =
                codes[h] > kContinuation && h + (codes[h] - kContinuation) == g;  // h continues g
            const bool continues =
                codes[g] > kContinuation && g - (codes[g] - kContinuation) == h;  // g continues h
            if (sameNow || headOf || continues) mark(h);
        }
    }
    // Ascending order puts a fat character's head before its continuations, which copy their
    // pointer from the head during the refill.
    std::sort(_dirtyList.begin(), _dirtyList.end());
    // The places are set directly, not through CharacterPlace::SetCharacter: the characters' nodes
    // stay where they are. Who stands where is all the exchange reads; a character it moves is
    // taken under its new place's node by the exchange itself.
    auto put = [](CharacterPlace& place, Character* c) {
        place.Character = c;
        place.Busy = c != nullptr;
    };
    // All marked places are emptied before any is refilled, so that a character can move from a
    // later place to an earlier one.
    for (int gi : _dirtyList) {
        CharacterPlace& place = *_places[static_cast<size_t>(gi)].Place;
        Character* c = place.Character;
        put(place, nullptr);
        if (!c) continue;
        auto& pool = c->Size() == 2 ? _freeFats : _freeSingles;
        // A fat character turns up once for each place it stood on but must enter the pool once,
        // or it could be handed out twice.
        if (std::find(pool.begin(), pool.end(), c) == pool.end()) pool.push_back(c);
    }
    for (int gi : _dirtyList) {
        const auto g = static_cast<size_t>(gi);
        _dirty[g] = 0;
        const uint8_t code = codes[g];
        if (code == kFree) continue;
        CharacterPlace& place = *_places[g].Place;
        if (code > kContinuation) {
            // The widening marked the head as well, so it has already been refilled with its new
            // character.
            put(place, _places[g - (code - kContinuation)].Place->Character);
            continue;
        }
        Character* c = TakeFree(code >= kFatBase ? 2 : 1);
        Assign(*c, code);
        put(place, c);
    }
    std::copy(codes, codes + n, _codes.begin());
}

void SearchBoard::Exchange(int floor) {
    _cabin->CharactersMoveHandler(*_level.Floors.at(static_cast<size_t>(floor)));
    // This acts on the tweens of the whole World, not just on those the exchange started.
    _world.Tweens().KillAll(false);
}

// With code 65 on place 6 the code of place 5 is used; if that is 40, the result is 39 % 12 = 3,
// whatever the size or hidden flag.
int SearchBoard::RealCategory(const uint8_t* codes, int place) {
    uint8_t code = codes[place];
    if (code > kContinuation) code = codes[place - (code - kContinuation)];
    return code == kFree ? -1 : (code - 1) % 12;
}

uint32_t SearchBoard::FilledFloors() const {
    uint32_t mask = 0;
    for (int f = 0; f < _floorCount; ++f)
        if (_level.Floors[static_cast<size_t>(f)]->IsFilledWithOwnCategory()) mask |= 1u << f;
    return mask;
}

// The floor is tested on the live board, so call this while the board still holds the result of
// the exchange.
uint32_t SearchBoard::FilledAfter(int floor, uint32_t before) const {
    const uint32_t bit = 1u << floor;
    return _level.Floors[static_cast<size_t>(floor)]->IsFilledWithOwnCategory() ? before | bit
                                                                                : before & ~bit;
}

// Categories are printed counting from 1, and a fat character is repeated on each of its places:
// code 4 prints as G4, 16 as U4, 28 as F4 and 40 as FU4. Whether a free place shows as closed
// comes from the live board, not from `codes`.
std::string SearchBoard::Describe(const uint8_t* codes) const {
    std::string out;
    for (size_t g = 0; g < _places.size(); ++g) {
        if (g > 0)
            out += _places[g].Container != _places[g - 1].Container
                       ? (_places[g].Container == _floorCount ? " || " : " | ")
                       : " ";
        uint8_t code = codes[g];
        if (code > kContinuation) code = codes[g - (code - kContinuation)];
        if (code == kFree) {
            out += _places[g].Place->Closed ? "#" : ".";
            continue;
        }
        const int k = (code - 1) % 24;
        out += fmt::format("{}{}{}", code >= kFatBase ? "F" : "",
                           k >= 12 ? "U" : (code >= kFatBase ? "" : "G"), k % 12 + 1);
    }
    return out;
}

}  // namespace Halvex::Core
