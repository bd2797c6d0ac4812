/*
 * Reads the content folder into one struct of shared pointers, one kind of record after another.
 * The struct is returned only when each step has come back, so an exception on the way leaves the
 * caller with no half-filled content.
 */
#include "game/flow/app/AppContent.h"

#include "engine/resources/TextResources.h"
#include "game/events/EventSettingsLoader.h"
#include "game/flow/content/CharacterLook.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/effects/EffectLibrary.h"
#include "game/flow/services/geoip/Database.h"
#include "game/flow/services/geoip/GeoIPSettings.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/services/shop/ShopContentLoader.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/sound/SoundSettings.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIScreenKinds.h"

namespace Halvex::Core {

AppContent AppContent::Load(const std::filesystem::path& contentDir, const ContentReadOptions& options) {
    AppContent content;
    content.ContentDir = contentDir;
    ContentLoader loader(contentDir, options);
    content.Game = loader.LoadGameSettings();
    // The event settings are read through the same loader as the game settings, and so with the
    // same folder and options.
    EventSettingsLoader events(loader);
    content.Race = events.LoadRace();
    content.Tournament = events.LoadTournament();
    content.Duel = events.LoadDuel();
    // One read of the shop file yields two records, the shop settings and the character looks.
    auto shop = ShopContentLoader::Load(contentDir, ShopContentLoader::DefaultFile, options);
    content.Shop = shop.Settings;
    content.Looks = shop.Looks;
    // The sounds and effects are loaded without the read options, so a strict read makes no
    // difference to these two calls.
    content.Sound = std::make_shared<SoundSettings>(SoundSettings::Load(contentDir));
    content.Effects = std::make_shared<EffectLibrary>(EffectLibrary::Load(contentDir));
    content.Countries = std::make_shared<const GeoIP::Database>(GeoIP::Database::Load(contentDir, options));
    content.CountryLookup =
        std::make_shared<GeoIP::GeoIPSettings>(GeoIP::GeoIPSettings::Load(contentDir, options));
    content.Screens = std::make_shared<FrameworkUI::UIScreenLibrary>(contentDir);
    content.Resources = std::make_shared<Engine::TextResources>();
    // The language folder is mounted on the shared resources object, the same one the application
    // scope later builds its localiser on.
    Lang::Localizer::MountContent(*content.Resources, contentDir);
    // The check needs the screen library and the list of the game's screen kinds; its result is
    // not kept.
    FrameworkUI::UIScreenLoader::CheckAll(*content.Screens, FrameworkUI::HyperCasual::UIScreenKinds::Game());
    return content;
}

}  // namespace Halvex::Core
