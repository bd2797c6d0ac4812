// A store file on disk as a damaged disk may leave it: the first byte picks the encrypted records
// store or the plain options store, the rest is the file. The store opens (keeping a bad file
// aside), takes a value and saves.
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlainKeyValueStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    if (size == 0) return 0;
    const std::filesystem::path dir = LiftwellFuzz::Scratch() / "store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);  // kept-aside copies of the last input go with it
    std::filesystem::create_directories(dir);
    const std::string_view bytes = LiftwellFuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        // The seed corpus's records.dat is sealed with tests/fuzz/records.key (a key made for these
        // tests, nobody's data), so the fuzzer starts from a file that opens.
        static const std::filesystem::path key = [] {
            std::filesystem::path copy = LiftwellFuzz::Scratch() / "records.key";
            std::filesystem::copy_file(LIFTWELL_FUZZ_DIR "/records.key", copy,
                                       std::filesystem::copy_options::overwrite_existing);
            std::filesystem::permissions(
                copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            return copy;
        }();
        LiftwellFuzz::WriteFile(dir / "records.dat", bytes);
        Engine::EncryptedKeyValueStore store(dir / "records.dat", key);
        store.WriteInt("fuzz", 1);
        store.Flush();
    } else {
        LiftwellFuzz::WriteFile(dir / "options.dat", bytes);
        Engine::PlainKeyValueStore store(dir / "options.dat");
        store.WriteInt("fuzz", 1);
        store.Flush();
    }
    return 0;
}
