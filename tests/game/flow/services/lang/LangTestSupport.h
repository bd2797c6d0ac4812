/*
 * Gives a localisation test a content folder of its own, with text resources mounted over it and
 * options kept in memory. A test writes its language files or sprites first, then reads them
 * through the resources or through a localiser built on the same resources and options.
 */
#pragma once
// Language files written into a temporary content folder, and a localiser over them with a memory
// store, for the localisation tests.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/TextResources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/TempFolder.h"
#include "game/flow/services/lang/Language.h"
#include "game/flow/services/lang/Localizer.h"

namespace LiftwellTests {

// Content is declared first, so the folder exists before the constructor mounts it and is
// destroyed after the other members.
struct LangFiles {
    TempFolder Content;
    Engine::TextResources Resources;
    Engine::MemoryKeyValueStore Options;

    LangFiles() { Halvex::Lang::Localizer::MountContent(Resources, Content.Path()); }

    // content/lang/<Lang>/<Lang>.xml
    std::filesystem::path Write(Halvex::Lang::Language lang, std::string_view xml) {
        const std::string name = Halvex::Lang::ToString(lang);
        std::filesystem::create_directories(Content / "lang" / name);
        std::filesystem::path file = Content / "lang" / name / (name + ".xml");
        WriteBytes(file, xml);
        return file;
    }
    // An XML document of <string key="…">…</string> entries.
    std::filesystem::path WriteEntries(Halvex::Lang::Language lang, std::string_view entries) {
        return Write(lang, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n" + std::string(entries) +
                               "\n</strings>\n");
    }
    void WriteSprite(Halvex::Lang::Language lang, const std::string& key, std::string_view json) {
        const std::string name = Halvex::Lang::ToString(lang);
        std::filesystem::create_directories(Content / "lang" / name);
        WriteBytes(Content / "lang" / name / (key + ".json"), json);
    }
    std::unique_ptr<Halvex::Lang::Localizer> MakeLocalizer() {
        return std::make_unique<Halvex::Lang::Localizer>(Resources, Options);
    }
};

}  // namespace LiftwellTests
