#pragma once
// AppContent: every content record of the game, read once at start-up from content/: the game
// settings with their level catalogues, the event and duel settings, the shop catalogue with the
// character looks, the sound catalogue, the effects, the country table and lookup, the screen assets (every
// one built once in a scratch world as a check) and the text resources (the language files, read when used).
// Broken content throws ContentError (the game never starts on it). The composer owns it for the whole run;
// the records are shared.

#include <filesystem>
#include <memory>

#include "game/flow/content/ContentReadOptions.h"

namespace Engine {
class TextResources;
}
namespace Halvex::FrameworkUI {
class UIScreenLibrary;
}
namespace Halvex::GeoIP {
class Database;
struct GeoIPSettings;
}  // namespace Halvex::GeoIP

namespace Halvex::Core {

class GameSettings;
class RaceEventSettings;
class TournamentEventSettings;
class DuelSettings;
class ShopSettings;
class CharacterLookLibrary;
struct SoundSettings;
class EffectLibrary;

struct AppContent {
    std::filesystem::path ContentDir;
    std::shared_ptr<GameSettings> Game;
    std::shared_ptr<RaceEventSettings> Race;
    std::shared_ptr<TournamentEventSettings> Tournament;
    std::shared_ptr<DuelSettings> Duel;
    std::shared_ptr<ShopSettings> Shop;
    std::shared_ptr<CharacterLookLibrary> Looks;
    std::shared_ptr<SoundSettings> Sound;
    std::shared_ptr<EffectLibrary> Effects;
    std::shared_ptr<FrameworkUI::UIScreenLibrary> Screens;
    std::shared_ptr<Engine::TextResources> Resources;     // the language files (Lang/) and their sprites
    std::shared_ptr<const GeoIP::Database> Countries;     // the country table with its flags
    std::shared_ptr<GeoIP::GeoIPSettings> CountryLookup;  // the user-information server and its limits

    // The game reads with the default options; the content tool's validator reads strictly.
    static AppContent Load(const std::filesystem::path& contentDir, const ContentReadOptions& options = {});
};

}  // namespace Halvex::Core
