// shop.json, read strictly over the shipped look sets.
#include "game/flow/services/shop/ShopContentLoader.h"
#include "tests/fuzz/FuzzSupport.h"

// The whole input is the shop text, with no selector byte, so an empty input is parsed too. A
// ContentError is the expected refusal; another exception would end the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex::Core;
    ContentReadOptions strict;
    strict.RefuseUnknownMembers = true;
    try {
        ShopContentLoader::Parse(LiftwellFuzz::Text(data, size), "shop.json",
                                 ContentLoader::DefaultContentDir(), strict);
    } catch (const ContentError&) {
    }
    return 0;
}
