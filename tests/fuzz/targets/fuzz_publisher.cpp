// publisher.json from the data folder, and one "Name=value" switch after it.
#include "game/publisher/PublisherSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    const std::string_view text = LiftwellFuzz::Text(data, size);
    // The last line, when there is more than one, is tried as a switch.
    const size_t newline = text.rfind('\n');
    std::string error;
    auto settings = Halvex::Publisher::PublisherSettings::Parse(text, "publisher.json", error);
    if (settings && newline != std::string_view::npos)
        settings->ApplyFlag(std::string(text.substr(newline + 1)), error);
    return 0;
}
