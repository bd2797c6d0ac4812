#pragma once
// EncryptedKeyValueStore: a file store whose bytes are sealed with XChaCha20-Poly1305 (libsodium),
// so the player's records can be neither read nor changed unnoticed. Owned by the application scope.
//
// Store file (all flushes, version 1):
//   bytes 0-3   magic "LWKE"
//   byte  4     format version, 1
//   bytes 5-28  nonce, 24 random bytes, fresh for every flush
//   bytes 29-   ciphertext of the store's JSON object (see FileKeyValueStore) with its 16-byte tag;
//               the 5 header bytes are the associated data, so they are authenticated too.
// Key file: exactly 32 random bytes, mode 0600, one per installation, created on first use with
// O_EXCL. The key never appears in the code, the log or a message.
//
// Opening: a store file that is truncated, has a bad magic or version, or fails authentication is
// kept aside (see FileKeyValueStore) and the store starts empty. A store file whose key file is
// missing or damaged is kept aside likewise (a damaged key file too) and a new key is made.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/storage/FileKeyValueStore.h"

namespace Engine {

class EncryptedKeyValueStore final : public FileKeyValueStore {
public:
    static constexpr std::size_t kKeyBytes = 32;
    static constexpr std::size_t kNonceBytes = 24;
    static constexpr std::size_t kTagBytes = 16;
    static constexpr std::size_t kHeaderBytes = 5;
    static constexpr std::size_t kMinFileBytes = kHeaderBytes + kNonceBytes + kTagBytes;

    // Opens the store kept in `file`, sealed with the key in `keyFile` (made when missing). `clock`
    // names kept-aside files.
    EncryptedKeyValueStore(std::filesystem::path file, std::filesystem::path keyFile, Clock clock = {});
    ~EncryptedKeyValueStore() override;

    const std::filesystem::path& KeyFile() const { return _keyFile; }

private:
    bool Encode(const std::string& json, std::string& bytes, std::string& error) override;
    bool Decode(const std::string& bytes, std::string& json, std::string& error) override;

    // Reads the key or makes a new one, keeping aside whatever it can no longer open. False when
    // the store must not be loaded.
    bool PrepareKey();
    bool CreateKey(std::string& error);
    void EnsurePrivateMode();

    std::filesystem::path _keyFile;
    std::array<unsigned char, kKeyBytes> _key{};
    bool _hasKey = false;
};

}  // namespace Engine
