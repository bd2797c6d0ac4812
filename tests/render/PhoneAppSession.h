#pragma once
// PhoneAppSession: the whole game as a screenshot plays it, for the render tests: content from the
// source tree, records in memory, a 540 x 960 screen. The game's process-wide state (analytics,
// purchases, the level sequence a revive switches to) starts fresh for each session and is put back
// when it goes, so one case cannot leak into the next.

#include <optional>

#include "AppSession.h"
#include "ScreenshotRunner.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/lang/Language.h"
#include "game/flow/services/purchases/IAPManager.h"

namespace Liftwell::Testing {

class PhoneAppSession {
public:
    static constexpr int kWidth = 540, kHeight = 960;

    // `level` is the zero-based start in the main line; none starts where fresh records do.
    explicit PhoneAppSession(std::optional<int> level, std::optional<Halvex::Lang::Language> language = {})
        : _session(Settings(level, language)) {}

    // A screenshot request for this session's screen, to fill in.
    static Liftwell::Desktop::ScreenshotRequest Request() {
        Liftwell::Desktop::ScreenshotRequest request;
        request.Size = {kWidth, kHeight};
        return request;
    }

    Liftwell::Desktop::AppSession& operator*() { return _session; }
    Liftwell::Desktop::AppSession* operator->() { return &_session; }

private:
    struct FreshState {
        FreshState() { Reset(); }
        ~FreshState() { Reset(); }
        static void Reset() {
            Halvex::Core::Analytics::Reset();
            Halvex::Core::IAPManager::Reset();
            Halvex::Core::GameManager::Sequence = Halvex::Core::LevelSequenceName::Default;
        }
    };

    static Liftwell::Desktop::AppSession::Settings Settings(std::optional<int> level,
                                                            std::optional<Halvex::Lang::Language> language) {
        Liftwell::Desktop::AppSession::Settings settings;
        settings.ContentDir = Halvex::Core::ContentLoader::DefaultContentDir();
        settings.InMemory = true;
        settings.StartIndex = level;
        settings.Language = language;
        settings.ScreenWidth = kWidth;
        settings.ScreenHeight = kHeight;
        return settings;
    }

    FreshState _fresh;  // first: made before the session and gone after it
    Liftwell::Desktop::AppSession _session;
};

}  // namespace Liftwell::Testing
