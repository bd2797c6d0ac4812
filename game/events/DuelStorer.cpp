/*
 * Keeps the duel's league table and the state of the current match, from loading a stored record
 * to listing the rows around the player. The entries live in _opponents and _player, while
 * _participants holds pointers to them in ranked order, so places written through the pointers
 * land in the record itself. A fresh record has no table until Initialize; a stored one goes
 * through OnAfterDeserialize, which repairs the values before it builds the pointers. Code that
 * replaces the opponents must call RebuildParticipants and then SortParticipants, because ranking
 * works on the pointers alone.
 */
#include "game/events/DuelStorer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/flow/storage/RecordLoader.h"
#include "game/flow/storage/RecordRepair.h"

namespace Halvex::Core {

namespace {
// Hands the pointer back, so the check can sit in the constructor's initializer list, ahead of any
// use of _settings.
std::shared_ptr<const DuelSettings> Require(std::shared_ptr<const DuelSettings> settings) {
    if (!settings)
        throw std::invalid_argument(
            "DuelStorer: no DuelSettings given; load content/events/duel.json and pass it");
    return settings;
}
}  // namespace

DuelStorer::DuelStorer(std::shared_ptr<const DuelSettings> settings)
    : _settings(Require(std::move(settings))) {}

std::unique_ptr<DuelStorer> DuelStorer::Load(Engine::IKeyValueStore& records,
                                             std::shared_ptr<const DuelSettings> settings) {
    // Checked up front, so missing settings throw before the store is read, whether or not a
    // record exists.
    Require(settings);
    LoadedRecord<DuelStorer> loaded =
        RecordLoader(records).Load<DuelStorer>([&] { return std::make_unique<DuelStorer>(settings); });
    // A fresh record got its settings from the constructor and has no table, so only a stored one
    // needs repair and rebuilding.
    if (loaded.Origin == RecordOrigin::Stored) loaded.Record->OnAfterDeserialize(settings);
    return std::move(loaded.Record);
}

void DuelStorer::Initialize(const std::string& userCountry) {
    if (_isInit) return;
    const DuelParticipant& player = _settings->Player;
    _player = DuelParticipant(player.Id(), player.Name(), userCountry, player.Score(), player.Place(), true);
    // A copy, so points earned by opponents do not alter the shared settings.
    _opponents = _settings->Opponents;
    RebuildParticipants();
    SortParticipants();
    _isInit = true;
}

void DuelStorer::RebuildParticipants() {
    // The pointers aim into the vector's buffer, so adding, removing or replacing opponents can
    // leave them dangling until this runs again.
    _participants.clear();
    _participants.reserve(_opponents.size() + 1);
    for (DuelParticipant& opponent : _opponents) _participants.push_back(&opponent);
    _participants.push_back(&_player);
}

void DuelStorer::SortParticipants() {
    // Equal opponents keep their current order.
    std::stable_sort(_participants.begin(), _participants.end(),
                     [](const DuelParticipant* a, const DuelParticipant* b) {
                         if (a->Score() != b->Score()) return a->Score() > b->Score();
                         // With opponents at 50 and 70 and the player at 50, the order becomes 70,
                         // player, 50, and the loop below gives them places 1, 2 and 3.
                         return a->IsPlayer() && !b->IsPlayer();
                     });
    for (size_t i = 0; i < _participants.size(); ++i) _participants[i]->SetPlace(static_cast<int32_t>(i) + 1);
}

DuelParticipant* DuelStorer::GetCurrentOpponent() {
    if (_currentOpponentIndex < 0 || static_cast<size_t>(_currentOpponentIndex) >= _opponents.size())
        return nullptr;
    return &_opponents[static_cast<size_t>(_currentOpponentIndex)];
}

const DuelParticipant* DuelStorer::GetCurrentOpponent() const {
    return const_cast<DuelStorer*>(this)->GetCurrentOpponent();
}

int32_t DuelStorer::GetRandomOpponentIndex(Engine::Random& random) const {
    return random.Range(0, static_cast<int>(_opponents.size()));
}

std::vector<DuelParticipant> DuelStorer::GetDisplayedParticipants() const {
    auto it = std::find_if(_participants.begin(), _participants.end(),
                           [](const DuelParticipant* p) { return p->IsPlayer(); });
    if (it == _participants.end()) return {};
    const auto p = it - _participants.begin();
    // Signed arithmetic lets the bound drop below 0 before it is clamped. With the player at
    // position 3 of 40, first is max(0, -11) = 0 and last is min(39, 17) = 17, which makes 18
    // rows.
    const auto first = std::max<std::ptrdiff_t>(0, p - DisplayedAroundPlayer);
    const auto last = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(_participants.size()) - 1,
                                               p + DisplayedAroundPlayer);
    std::vector<DuelParticipant> shown;
    shown.reserve(static_cast<size_t>(last - first + 1));
    for (auto i = first; i <= last; ++i) shown.push_back(*_participants[static_cast<size_t>(i)]);
    return shown;
}

void DuelStorer::OnAfterDeserialize(std::shared_ptr<const DuelSettings> settings) {
    // Attached before the repair, which may refill the opponents from these settings.
    _settings = Require(std::move(settings));
    RepairStoredValues();
    _participants.clear();
    if (_isInit) {
        RebuildParticipants();
        SortParticipants();
    }
}

void DuelStorer::RepairStoredValues() {
    RecordRepair repair("DuelStorer");
    // The duel catalogue wraps round like every catalogue, so any index from 0 names a level.
    repair.Clamp("_currentLevel", _currentLevel, 0, RecordRepair::kMaxIndex);
    repair.Clamp("_levelAtWhichPopupIsShown", _levelAtWhichPopupIsShown, 0, RecordRepair::kMaxIndex);
    repair.Clamp("_matches", _matches, 0, RecordRepair::kMaxInt);
    // A first, wide limit that also covers a record without a table. The limit set by the table's
    // size comes at the end, once the opponents may have been refilled.
    repair.Clamp("_currentOpponentIndex", _currentOpponentIndex, 0, RecordRepair::kMaxIndex);
    if (!_isInit) return;
    if (_opponents.empty() && !_settings->Opponents.empty()) {
        // The player's entry and score survive; the opponents start again from the settings.
        repair.Note(fmt::format("league table had no opponents; took the {} of the duel settings",
                                _settings->Opponents.size()));
        _opponents = _settings->Opponents;
    }
    // GetDisplayedParticipants finds the player by this mark, and the tie rule in SortParticipants
    // depends on it, so exactly one entry must carry it. The entry is rebuilt with its other
    // values carried over.
    if (!_player.IsPlayer()) {
        repair.Note("_player entry was not marked as the player's; marked it");
        _player = DuelParticipant(_player.Id(), _player.Name(), _player.Country(), _player.Score(),
                                  _player.Place(), true);
    }
    for (size_t i = 0; i < _opponents.size(); ++i) {
        DuelParticipant& o = _opponents[i];
        if (o.IsPlayer()) {
            repair.Note(fmt::format("opponent {} was marked as the player; unmarked it", o.Id()));
            o = DuelParticipant(o.Id(), o.Name(), o.Country(), o.Score(), o.Place(), false);
        }
        // Clamp works on a local copy, which goes back into the entry only when Clamp returns
        // true.
        int32_t score = o.Score();
        if (repair.Clamp(fmt::format("_opponents/{}/_score", i), score, 0, RecordRepair::kMaxInt))
            o.SetScore(score);
    }
    int32_t score = _player.Score();
    if (repair.Clamp("_player/_score", score, 0, RecordRepair::kMaxInt)) _player.SetScore(score);
    // Taking at least 1 before subtracting keeps an empty table from wrapping size_t and yields 0.
    // With 20 opponents, a stored index of 25 is brought down to 19.
    const auto last = static_cast<int32_t>(std::max<size_t>(_opponents.size(), 1) - 1);
    repair.Clamp("_currentOpponentIndex", _currentOpponentIndex, 0, last);
}

void DuelStorer::SetPlayerScore(int32_t value) {
    // Before the table exists there are no pointers to sort, so only the score changes.
    _player.SetScore(value);
    SortParticipants();
}

}  // namespace Halvex::Core
