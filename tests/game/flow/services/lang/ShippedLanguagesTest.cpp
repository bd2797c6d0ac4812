// The shipped language files against the shipped screens: every key a screen asset's localising
// widget names has a text (or, for an image, a sprite) in every shipped language, the files read
// cleanly with the same keys, and every fixed label of the game's screens is localised. A new
// screen that names a key must add it to every file.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/TextResources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/flow/services/lang/LanguageXmlReader.h"
#include "game/flow/services/lang/Localizer.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvex::Lang;

const fs::path kLangContent = LIFTWELL_CONTENT_DIR;

struct NamedKey {
    std::string Asset, Kind, Key;
};

void CollectKeys(const nlohmann::json& node, const std::string& asset, std::vector<NamedKey>& out) {
    if (node.is_object()) {
        if (node.contains("kind") && node["kind"].is_string()) {
            const std::string kind = node["kind"];
            if (kind == "UILangText" || kind == "UILangRichText" || kind == "UILangImage")
                out.push_back({asset, kind, node.value("key", std::string())});
        }
        for (auto& [name, value] : node.items()) CollectKeys(value, asset, out);
    } else if (node.is_array()) {
        for (auto& value : node) CollectKeys(value, asset, out);
    }
}

std::vector<NamedKey> ScreenKeys() {
    std::vector<NamedKey> keys;
    for (auto& entry : fs::directory_iterator(kLangContent / "screens")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        CollectKeys(nlohmann::json::parse(in), entry.path().filename().string(), keys);
    }
    return keys;
}

// A label of a screen asset: a node with a Text whose design-time text has a letter.
struct Label {
    std::string Path, Text;
    bool Localised = false;  // carries a UILangText or UILangRichText, or shadows another label
};

bool HasLetter(const std::string& text) {
    // Any byte of a multi-byte UTF-8 sequence counts: a label in another script is a word too.
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// Walks the node tree; `refs` gathers every text member that holds a node path ("Root/…"), the
// fields through which a view or another component reaches a node.
void CollectLabels(const nlohmann::json& node, const std::string& path, std::vector<Label>& labels,
                   std::set<std::string>& refs) {
    std::optional<Label> label;
    bool localised = false;
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        const std::string kind = component.value("kind", std::string());
        if (kind == "Text" && HasLetter(component.value("text", std::string())))
            label = Label{path, component.value("text", std::string())};
        if (kind == "UILangText" || kind == "UILangRichText" || kind == "UILabelShadow") localised = true;
        for (auto& [name, value] : component.items())
            if (value.is_string()) refs.insert(value.get<std::string>());
    }
    if (label) {
        label->Localised = localised;
        labels.push_back(*label);
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        CollectLabels(child, (path.empty() ? "" : path + "/") + child.value("name", std::string()), labels,
                      refs);
}

std::vector<Language> ShippedLanguages(const Engine::TextResources& resources) {
    std::vector<Language> shipped;
    for (Language lang : kAllLanguages)
        if (LanguageXmlReader::IssetLangFile(resources, Localizer::rootPath, lang)) shipped.push_back(lang);
    return shipped;
}

TEST(ShippedLanguages, EveryKeyTheScreensNameExistsInEveryLanguage) {
    Engine::TextResources resources;
    Localizer::MountContent(resources, kLangContent);
    const std::vector<Language> shipped = ShippedLanguages(resources);
    ASSERT_EQ(shipped, (std::vector<Language>{Language::English, Language::Russian}));
    const std::vector<NamedKey> keys = ScreenKeys();
    ASSERT_FALSE(keys.empty()) << "no screen asset names a localised key";

    for (Language lang : shipped) {
        SCOPED_TRACE(ToString(lang));
        Engine::CaptureLog log;
        auto table = LanguageXmlReader::Read(resources, Localizer::rootPath, lang);
        ASSERT_TRUE(table);
        EXPECT_TRUE(log.Records().empty()) << log.Records().front().Message;
        Engine::MemoryKeyValueStore store;
        Localizer localizer(resources, store);
        localizer.SetLang(lang);
        for (const NamedKey& k : keys) {
            EXPECT_FALSE(k.Key.empty()) << k.Asset << ": a " << k.Kind << " without a key";
            if (k.Kind == "UILangImage")
                EXPECT_TRUE(localizer.GetSprite(k.Key)) << k.Asset << " names the sprite " << k.Key;
            else
                EXPECT_TRUE(table->contains(k.Key)) << k.Asset << " names the key " << k.Key;
        }
    }
}

// A label that no field of its asset names cannot be written by the game's code: it is fixed, and a
// fixed label must be localised. (A label a view holds may be one it writes, so it is let be.) The
// galleries (the widget, effects and flag showcases) are left out.
TEST(ShippedLanguages, EveryFixedLabelOfTheGamesScreensIsLocalised) {
    size_t checked = 0;
    for (auto& entry : fs::directory_iterator(kLangContent / "screens")) {
        const std::string asset = entry.path().filename().string();
        if (entry.path().extension() != ".json" || asset.find("Gallery") != std::string::npos ||
            asset == "theme.json")
            continue;
        std::ifstream in(entry.path());
        std::vector<Label> labels;
        std::set<std::string> refs;
        CollectLabels(nlohmann::json::parse(in), "", labels, refs);
        for (const Label& label : labels) {
            if (refs.contains(label.Path)) continue;
            ++checked;
            EXPECT_TRUE(label.Localised) << asset << ": the label " << label.Path << " (\"" << label.Text
                                         << "\") is fixed; give it a UILangText and its key in every "
                                            "language file (a shadow: a UILabelShadow)";
        }
    }
    EXPECT_GT(checked, 0u);
}

TEST(ShippedLanguages, EveryLanguageHasTheSameKeys) {
    Engine::TextResources resources;
    Localizer::MountContent(resources, kLangContent);
    std::optional<std::set<std::string>> first;
    for (Language lang : ShippedLanguages(resources)) {
        auto table = LanguageXmlReader::Read(resources, Localizer::rootPath, lang);
        ASSERT_TRUE(table) << ToString(lang);
        std::set<std::string> keys;
        for (auto& [key, text] : *table) {
            keys.insert(key);
            EXPECT_FALSE(text.empty()) << ToString(lang) << " " << key;
        }
        if (!first) first = keys;
        EXPECT_EQ(keys, *first) << ToString(lang) << " differs from " << ToString(Language::English);
    }
}

}  // namespace
