#pragma once
// ShopContentLoader: reads the shop content at start-up: content/shop/shop.json (the catalogue of
// skins and backgrounds, the symbol glyphs) and the look sets it names, into a ShopSettings and the
// CharacterLookLibrary the renderer draws characters from. Each look set gives one look per category
// a level can show, Group1 … Group12 and Unknown, named "<set>/<Category>"; a skin names its look
// set, and its TemplateBundle names those looks. Broken content is refused with a ContentError
// naming the file, the JSON path and the fault; nothing is repaired. Stateless; the records it
// returns are shared and outlive it.
//
// shop.json:
//   { "ShopElementPrefab": "ShopElement",
//     "Symbols": { "star": "U+F005", ... },          // symbol name -> Font Awesome code point
//     "LookSets": [ "shop/looks/classic.json", { "Name": ..., ... } ],  // files or written in place
//     "Skins": [ { "Id": 0, "Name": "Classic", "Looks": "classic", "Price": 0, "IsOpen": true, ... } ],
//     "Backgrounds": [ { "Id": 0, "Name": "Morning", "Price": 0, "Top": "#8EC9F0",
//                        "Bottom": "#E8F6FF", "Pattern": "Clouds", "PatternColour": "#FFFFFF" } ] }
// A look set:
//   { "Name": "classic", "Shape": "Stickman", "Scale": 1,
//     "Looks": { "Group1": { "Body": "#E53935", "Accent": "#7F1D1D", "Symbol": "star" }, ...,
//                "Unknown": { "Body": "#9E9E9E", "Accent": "#616161", "Symbol": "question" } } }
// A look may name its own "Shape". Every element may give "ActiveIcon", "InactiveIcon",
// "ActiveIconWithOutline" (names for the renderer) and "RewardedOnly", "IsOpen" (false when absent).
// Members none of these name are ignored, or refused when the read options say so.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/flow/content/CharacterLook.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentReadOptions.h"
#include "game/flow/services/shop/ShopSettings.h"

namespace Halvex::Core {

struct ShopContent {
    std::shared_ptr<ShopSettings> Settings;
    std::shared_ptr<CharacterLookLibrary> Looks;
};

class ShopContentLoader {
public:
    static constexpr const char* DefaultFile = "shop/shop.json";

    // Look set files are named relative to contentDir, like `file`.
    static ShopContent Load(const std::filesystem::path& contentDir,
                            const std::filesystem::path& file = DefaultFile,
                            const ContentReadOptions& options = {});
    // The same from the text of shop.json; `file` names it in messages.
    static ShopContent Parse(std::string_view text, const std::string& file,
                             const std::filesystem::path& contentDir, const ContentReadOptions& options = {});
};

}  // namespace Halvex::Core
