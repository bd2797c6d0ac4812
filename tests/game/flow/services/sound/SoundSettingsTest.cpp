// Reading the sound catalogue: clips are synthesised as they are read, and a broken note is refused
// with the file, the JSON path and the fault.

#include <gtest/gtest.h>

#include <fstream>

#include "game/flow/content/ContentError.h"
#include "game/flow/services/sound/SoundSettings.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using Halvex::Core::ContentError;
using Halvex::Core::SoundSettings;

// Writes a catalogue with one sound of one clip and loads it. The note text is pasted unchanged
// into the array, so it may hold several notes separated by commas.
SoundSettings LoadWithNote(LiftwellTests::TempFolder& dir, const std::string& note) {
    std::filesystem::create_directories(dir.Path() / "sounds");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Load reads the file.
    std::ofstream(dir.Path() / SoundSettings::DefaultFile)
        << R"({ "Voices": 3, "Sounds": [ { "name": "Ring", "clips": [ { "notes": [)" << note
        << R"(], "wave": "sine" } ] } ] })";
    return SoundSettings::Load(dir.Path());
}

// The rest counts towards the length: 0.5 s of tone and 0.25 s of silence make 0.75 s, or 33075
// samples at 44100 Hz.
TEST(SoundSettings, AGoodNoteIsSynthesisedAsItIsRead) {
    LiftwellTests::TempFolder dir;
    SoundSettings s = LoadWithNote(dir, "[523.25, 0.5, 0.4], [0, 0.25, 0]");
    ASSERT_NE(s.Find("Ring"), nullptr);
    EXPECT_EQ(s.Voices, 3);
    EXPECT_EQ(s.Find("Ring")->Clips()[0]->Samples.size(), static_cast<size_t>(0.75 * 44100));
}

TEST(SoundSettings, ABrokenNoteIsRefusedWithItsPathAndFault) {
    struct Case {
        const char* note;
        const char* path;
        const char* fault;
    };
    // The last number of a path is the position inside the note: 0 frequency, 1 duration, 2
    // volume. Seven notes of 10 s are each accepted alone but total 70 s, so that fault names the
    // whole array.
    const Case cases[] = {
        {"[-5, 0.1, 0.5]", "/Sounds/0/clips/0/notes/0/0", "frequency"},
        {"[440, 0.1, 0.5], [30000, 0.1, 0.5]", "/Sounds/0/clips/0/notes/1/0", "frequency"},
        {"[440, 0, 0.5]", "/Sounds/0/clips/0/notes/0/1", "duration"},
        {"[440, 1e9, 0.5]", "/Sounds/0/clips/0/notes/0/1", "duration"},
        {"[440, 0.1, 1.5]", "/Sounds/0/clips/0/notes/0/2", "volume"},
        {"[440, 10, 0.5], [440, 10, 0.5], [440, 10, 0.5], [440, 10, 0.5], [440, 10, 0.5], [440, 10, 0.5], "
         "[440, 10, 0.5]",
         "/Sounds/0/clips/0/notes", "60 seconds"},
        {"[440, 0.1]", "/Sounds/0/clips/0/notes/0", "[frequency, seconds, volume]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        LiftwellTests::TempFolder dir;
        try {
            LoadWithNote(dir, c.note);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), SoundSettings::DefaultFile);
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.Fault();
        }
    }
}

}  // namespace
