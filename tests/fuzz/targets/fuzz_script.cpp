// A liftwell-sim game script: parsed whole before anything runs.
#include "game/flow/app/GameScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    Halvex::Core::GameScript::Parse(LiftwellFuzz::Text(data, size), error);
    return 0;
}
