// A language file: read from a mounted folder as the game reads its languages.
#include "engine/resources/TextResources.h"
#include "game/flow/services/lang/DuplicateLanguageKeyError.h"
#include "game/flow/services/lang/LanguageXmlReader.h"
#include "tests/fuzz/FuzzSupport.h"

// The reader takes its text through mounted resources, so each input is first written to disk as
// English.xml. Folder and mount are set up once per process and the file is replaced each time.
// Only the duplicate key error counts as an expected refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex::Lang;
    static const std::filesystem::path root = LiftwellFuzz::Scratch() / "lang";
    static Engine::TextResources resources = [] {
        Engine::TextResources r;
        r.Mount("Lang/", root);
        return r;
    }();
    LiftwellFuzz::WriteFile(root / "English" / "English.xml", LiftwellFuzz::Text(data, size));
    try {
        LanguageXmlReader::Read(resources, "Lang/", Language::English);
    } catch (const DuplicateLanguageKeyError&) {
    }
    return 0;
}
