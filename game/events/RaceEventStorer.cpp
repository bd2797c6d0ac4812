#include "game/events/RaceEventStorer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "game/flow/storage/RecordLoader.h"
#include "game/flow/storage/RecordRepair.h"

namespace Halvex::Core {

namespace {

// How a simulated participant keeps up: the largest lead (in levels) the player may hold over it
// before it jumps to the player's level, and the seconds it takes per level otherwise.
struct FakePace {
    int32_t Id;
    int32_t LargestLead;
    double Interval;
};
constexpr std::array<FakePace, 3> kFakePaces = {{{1, 2, 300.0}, {2, 3, 1500.0}, {3, 4, 2600.0}}};
// No single update credits a simulated participant more levels than this.
constexpr int64_t kMostLevelsPerUpdate = 5;

const FakePace* PaceOf(int32_t id) {
    for (const FakePace& pace : kFakePaces)
        if (pace.Id == id) return &pace;
    return nullptr;
}

std::shared_ptr<const RaceEventSettings> Require(std::shared_ptr<const RaceEventSettings> settings) {
    if (!settings)
        throw std::invalid_argument(
            "RaceEventStorer: no RaceEventSettings given; load content/events/race.json and pass it");
    return settings;
}

}  // namespace

RaceEventStorer::RaceEventStorer(std::shared_ptr<const RaceEventSettings> settings,
                                 const Tools::DateTimeExt& clock)
    : _settings(Require(std::move(settings))), _clock(&clock) {}

std::unique_ptr<RaceEventStorer> RaceEventStorer::Load(Engine::IKeyValueStore& records,
                                                       std::shared_ptr<const RaceEventSettings> settings,
                                                       const Tools::DateTimeExt& clock) {
    Require(settings);
    LoadedRecord<RaceEventStorer> loaded = RecordLoader(records).Load<RaceEventStorer>(
        [&] { return std::make_unique<RaceEventStorer>(settings, clock); });
    if (loaded.Origin == RecordOrigin::Stored) loaded.Record->OnAfterDeserialize(settings);
    return std::move(loaded.Record);
}

void RaceEventStorer::StartRaceEvent(int32_t startLevel, int32_t endLevel) {
    const double now = Now();
    _startLevel = startLevel;
    _endLevel = endLevel;
    _startTime = now;
    _isFinished = false;

    // The points of completing every level from startLevel to endLevel.
    const int64_t maxScore = (static_cast<int64_t>(endLevel) - startLevel) * PointsPerLevel + PointsPerLevel;
    const auto ceiling = static_cast<int32_t>(std::clamp<int64_t>(maxScore, 0, INT32_MAX));
    _participants.clear();
    for (int32_t id = 0; id < 4; ++id) {
        RaceEventParticipant& p = _participants.emplace_back(id, ceiling, startLevel, endLevel, now);
        p.SetScore(30 * id);
    }
    UpdateParticipantPlaces();
}

RaceEventParticipant* RaceEventStorer::FindPlayer() {
    auto it = std::find_if(_participants.begin(), _participants.end(),
                           [](const RaceEventParticipant& p) { return p.IsPlayer(); });
    return it == _participants.end() ? nullptr : &*it;
}

const RaceEventParticipant* RaceEventStorer::Player() const {
    auto it = std::find_if(_participants.begin(), _participants.end(),
                           [](const RaceEventParticipant& p) { return p.IsPlayer(); });
    return it == _participants.end() ? nullptr : &*it;
}

void RaceEventStorer::LevelFinish(int32_t levelIndex) {
    if (_lastFinishedLevel < levelIndex) {
        _lastFinishedLevel = levelIndex;
        // Each credited level is a new step of the race: a racer that does not move in it keeps its
        // score as its previous one, so its badge stays where it stands instead of sliding again.
        for (RaceEventParticipant& p : _participants) p.PreviousScore = p.Score();
        if (RaceEventParticipant* player = FindPlayer()) {
            player->LastLevelFinishTime = Now();
            player->SetScore(static_cast<int64_t>(player->Score()) + PointsPerLevel);
            player->SetLastFinishLevel(levelIndex);
        }
        UpdateFakeData();
        UpdateParticipantPlaces();
    }
    // Finishing the last level ends the race even when the level was credited before; only a
    // running race can end, so a stray call between races cannot skip a stage.
    if (_startTime != 0 && static_cast<int64_t>(levelIndex) + 1 == _endLevel) FinishRaceEvent();
}

void RaceEventStorer::UpdateFakeData() {
    UpdateFakeDataAt(Now());
}

// Inputs: t, the moment to bring the simulated participants up to; the player's level L.
// For each simulated participant (ids 1-3, pace from kFakePaces), in list order:
//   lead d = L - its level; if d > its largest lead it jumps to L with 100 x d points at t.
//   Otherwise it gains one level (and 100 points) per whole interval since its last progress, at
//   most five; when it gains any, its clock restarts at t and the rest of the elapsed time is
//   dropped; less than one interval waits for the next update.
void RaceEventStorer::UpdateFakeDataAt(double t) {
    const RaceEventParticipant* player = FindPlayer();
    if (!player) return;
    const int64_t playerLevel = player->LastFinishLevel();
    for (RaceEventParticipant& p : _participants) {
        const FakePace* pace = p.IsPlayer() ? nullptr : PaceOf(p.Id);
        if (!pace) continue;
        const int64_t lead = playerLevel - p.LastFinishLevel();
        if (lead > pace->LargestLead) {
            p.LastLevelFinishTime = t;
            p.SetScore(p.Score() + PointsPerLevel * lead);
            p.SetLastFinishLevel(playerLevel);
            continue;
        }
        const double intervals = std::trunc((t - p.LastLevelFinishTime) / pace->Interval);
        if (!(intervals >= 1)) continue;  // also a clock set back, or a damaged time
        const int64_t levels =
            intervals > kMostLevelsPerUpdate ? kMostLevelsPerUpdate : static_cast<int64_t>(intervals);
        p.LastLevelFinishTime = t;
        p.SetScore(p.Score() + PointsPerLevel * levels);
        p.SetLastFinishLevel(p.LastFinishLevel() + levels);
    }
}

void RaceEventStorer::UpdateParticipantPlaces() {
    // Equal scores keep their current order.
    std::stable_sort(
        _participants.begin(), _participants.end(),
        [](const RaceEventParticipant& a, const RaceEventParticipant& b) { return a.Score() > b.Score(); });
    for (size_t i = 0; i < _participants.size(); ++i) _participants[i].Place = static_cast<int32_t>(i) + 1;
}

void RaceEventStorer::FinishRaceEvent() {
    _isFinished = true;
    _startTime = 0;
    _stage += 1;
}

void RaceEventStorer::SetLastLevelFinishTimeValueToCurrentTime() {
    const double now = Now();
    for (RaceEventParticipant& p : _participants) p.LastLevelFinishTime = now;
}

void RaceEventStorer::Reset() {
    _isFinished = false;
    _startTime = 0;
    _isPlayerJoined = false;
}

std::chrono::duration<double> RaceEventStorer::GetTimeLeftUntilEnd() const {
    return std::chrono::duration<double>(_startTime - Now() + _settings->Duration);
}

std::string RaceEventStorer::GetPrintTimeLeftUntilEnd() const {
    return FormatTimeLeft(GetTimeLeftUntilEnd());
}

std::string RaceEventStorer::FormatTimeLeft(std::chrono::duration<double> left) {
    // Whole seconds, truncated; nothing below zero (nor a NaN); capped far beyond any race so the
    // conversion to an integer stays defined. Hours are counted in full rather than wrapping at a day.
    const double seconds = left.count() > 0 ? std::min(left.count(), 1e12) : 0.0;
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void RaceEventStorer::OnAfterDeserialize(std::shared_ptr<const RaceEventSettings> settings) {
    _settings = Require(std::move(settings));
    const double now = Now();
    RepairStoredValues(now);
    // Standings only move while a race runs, and never for time after its end: a race that ran
    // out while the game was closed is simulated up to its end, and a finished race stays as it
    // ended until its result is shown.
    if (_startTime != 0) {
        UpdateFakeDataAt(std::min(now, _startTime + _settings->Duration));
    }
    UpdateParticipantPlaces();
    if (_startTime != 0 && now - _startTime >= _settings->Duration) FinishRaceEvent();
}

void RaceEventStorer::RepairStoredValues(double now) {
    RecordRepair repair("RaceEventStorer");
    // A race cannot have started later than now; one that did (a clock set back) starts now.
    repair.Clamp("_startTime", _startTime, 0.0, std::max(now, 0.0));
    repair.Clamp("_lastFinishedLevel", _lastFinishedLevel, -1, RecordRepair::kMaxIndex);
    repair.Clamp("_stage", _stage, 1, kLastStage);
    repair.Clamp("_startLevel", _startLevel, 0, RecordRepair::kMaxInt);
    repair.Clamp("_endLevel", _endLevel, _startLevel, RecordRepair::kMaxInt);
    for (size_t i = 0; i < _participants.size(); ++i)
        _participants[i].RepairStoredValues(repair, fmt::format("_participants/{}", i), std::max(now, 0.0));
}

bool RaceEventStorer::IsActive() const {
    return Now() < _startTime + _settings->Duration;
}

}  // namespace Halvex::Core
