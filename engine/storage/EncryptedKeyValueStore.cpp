/*
 * Adds encryption to the file store through its two hooks: the base calls Encode when flushing and
 * Decode when loading. The constructor settles the key before it loads, since Decode needs it. A
 * store that the current key cannot open is moved aside before a new key is made, so a fresh key
 * is not set against old data. If the key file cannot be made at opening, the store still works in
 * memory and Encode tries again at each flush.
 */
#include "engine/storage/EncryptedKeyValueStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/detail/AtomicFile.h"

namespace Engine {

namespace {

// Four magic bytes, then the format version. The same bytes are passed to the cipher as associated
// data, so Encode and Decode must use identical ones.
constexpr unsigned char kHeader[EncryptedKeyValueStore::kHeaderBytes] = {'L', 'W', 'K', 'E', 1};

// The class declares these sizes without including sodium.h; a mismatch with the library stops the
// build here instead of overrunning a buffer.
static_assert(EncryptedKeyValueStore::kKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(EncryptedKeyValueStore::kNonceBytes == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(EncryptedKeyValueStore::kTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);

// sodium_init is safe to repeat, but once per process is all it needs.
bool SodiumReady() {
    // sodium_init returns 0 on success, 1 when already initialised and -1 on failure, so both 0
    // and 1 count as ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Wipes a copy of key material when it goes away.
struct WipeOnExit {
    // A reference, so the guard must be declared after the string it wipes: it is then destroyed
    // first, while the buffer still exists.
    std::string& Bytes;
    ~WipeOnExit() { sodium_memzero(Bytes.data(), Bytes.size()); }
};

}  // namespace

EncryptedKeyValueStore::EncryptedKeyValueStore(std::filesystem::path file, std::filesystem::path keyFile,
                                               Clock clock)
    : FileKeyValueStore(std::move(file), std::move(clock), "EncryptedKeyValueStore"),
      _keyFile(std::move(keyFile)) {
    if (!SodiumReady()) {
        // Without the library nothing can be read or sealed; leave the files as they are.
        BlockSaving("libsodium could not be initialised (is the system's random source available?)");
        Log::Errorf("{}: {}; {} stays untouched", Kind(), *SavingBlocked(), File().string());
        return;
    }
    // Load is called here and not in the base constructor, where a virtual call would not reach
    // this class's Decode. When PrepareKey returns false, KeepAside has already blocked saving, so
    // the files stay as they are.
    if (PrepareKey()) Load();
}

EncryptedKeyValueStore::~EncryptedKeyValueStore() {
    sodium_memzero(_key.data(), _key.size());
}

// A readable key of exactly kKeyBytes is used as it is. Otherwise the damaged key file, if there
// is one, and the store sealed with it are moved aside, and a new key is made.
bool EncryptedKeyValueStore::PrepareKey() {
    AtomicFile::ReadResult read = AtomicFile::ReadWhole(_keyFile);
    WipeOnExit wipe{read.Bytes};
    if (read.Status == AtomicFile::ReadStatus::Ok && read.Bytes.size() == kKeyBytes) {
        std::memcpy(_key.data(), read.Bytes.data(), kKeyBytes);
        _hasKey = true;
        EnsurePrivateMode();
        return true;
    }

    std::error_code ec;
    // symlink_status looks at the link itself, so a store path that is a dangling link still
    // counts as existing and is moved aside.
    const bool storeExists = std::filesystem::exists(std::filesystem::symlink_status(File(), ec));
    if (read.Status != AtomicFile::ReadStatus::Missing) {
        std::string problem =
            read.Status == AtomicFile::ReadStatus::Failed
                ? read.Error
                : fmt::format("it holds {} bytes, a key is {}", read.Bytes.size(), kKeyBytes);
        // The key file goes first, then the store. Each must be out of the way before CreateKey
        // runs; if either move fails, no new key is made.
        if (!KeepAside(_keyFile, fmt::format("damaged key file: {}", problem))) return false;
        if (storeExists && !KeepAside(File(), fmt::format("its key file {} was damaged", _keyFile.string())))
            return false;
    } else if (storeExists) {
        if (!KeepAside(File(), fmt::format("its key file {} is missing", _keyFile.string()))) return false;
    }

    std::string error;
    if (!CreateKey(error)) {
        // Nothing is lost yet: the first Flush tries again and reports if it still cannot.
        Log::Warningf("{}: {}; saving {} will fail until the key can be made", Kind(), error,
                      File().string());
    }
    // True even without a key: a store that was found has been moved aside by now, so Load has
    // nothing to decode.
    return true;
}

// Memory takes the key only after the key file has been written or read back, so nothing is sealed
// with a key that exists only in this process.
bool EncryptedKeyValueStore::CreateKey(std::string& error) {
    std::string bytes(kKeyBytes, '\0');
    WipeOnExit wipe{bytes};
    crypto_aead_xchacha20poly1305_ietf_keygen(reinterpret_cast<unsigned char*>(bytes.data()));
    bool alreadyExists = false;
    // Exclusive creation means an existing key file is not overwritten, which would make the data
    // sealed with it unreadable. alreadyExists separates that case from a real failure.
    if (AtomicFile::CreateExclusive(_keyFile, bytes, alreadyExists, error)) {
        std::memcpy(_key.data(), bytes.data(), kKeyBytes);
        _hasKey = true;
        return true;
    }
    if (!alreadyExists) {
        error = fmt::format("cannot make the key file: {}", error);
        return false;
    }
    // Another writer made the key between our read and our create: use theirs.
    AtomicFile::ReadResult read = AtomicFile::ReadWhole(_keyFile);
    WipeOnExit wipeRead{read.Bytes};
    if (read.Status != AtomicFile::ReadStatus::Ok || read.Bytes.size() != kKeyBytes) {
        error = fmt::format("the key file {} appeared but cannot be used; remove it to make a new one",
                            _keyFile.string());
        return false;
    }
    std::memcpy(_key.data(), read.Bytes.data(), kKeyBytes);
    _hasKey = true;
    return true;
}

void EncryptedKeyValueStore::EnsurePrivateMode() {
    struct stat st {};
    // 077 covers the group and other bits: 0644 & 077 is 044, so the mode is tightened, while 0600
    // gives 0 and is left alone. Failing to change it only warns, and the key is still used.
    if (::stat(_keyFile.c_str(), &st) != 0 || (st.st_mode & 077) == 0) return;
    if (::chmod(_keyFile.c_str(), 0600) == 0) {
        Log::Warningf("{}: the key file {} was readable by others; made it private (0600)", Kind(),
                      _keyFile.string());
    } else {
        Log::Warningf("{}: the key file {} is readable by others; run chmod 600 on it", Kind(),
                      _keyFile.string());
    }
}

bool EncryptedKeyValueStore::Encode(const std::string& json, std::string& bytes, std::string& error) {
    if (!_hasKey && !CreateKey(error)) return false;
    // Room for header, nonce, text and tag: the 2-byte text {} gives 5 + 24 + 2 + 16 = 47 bytes.
    bytes.assign(kMinFileBytes + json.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    std::memcpy(out, kHeader, kHeaderBytes);
    unsigned char* nonce = out + kHeaderBytes;
    // The key stays the same between flushes, so the nonce must differ each time: reusing one
    // under the same key breaks the cipher's protection. It need not be secret and is stored in
    // the file for Decode.
    randombytes_buf(nonce, kNonceBytes);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        out + kHeaderBytes + kNonceBytes, &sealedSize, reinterpret_cast<const unsigned char*>(json.data()),
        json.size(), kHeader, kHeaderBytes, nullptr, nonce, _key.data());
    bytes.resize(kHeaderBytes + kNonceBytes + sealedSize);
    return true;
}

bool EncryptedKeyValueStore::Decode(const std::string& bytes, std::string& json, std::string& error) {
    // Checked first so that the magic and version bytes can be read. The full minimum length is
    // tested only after the version, so a short file of another version is reported as a version
    // mismatch.
    if (bytes.size() < kHeaderBytes) {
        error = fmt::format("truncated: {} bytes, an encrypted store has at least {}", bytes.size(),
                            kMinFileBytes);
        return false;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(in, kHeader, 4) != 0) {
        error = "bad magic: not a Liftwell encrypted store";
        return false;
    }
    if (in[4] != kHeader[4]) {
        error = fmt::format("format version {}, this build reads version {}", in[4], kHeader[4]);
        return false;
    }
    if (bytes.size() < kMinFileBytes) {
        error = fmt::format("truncated: {} bytes, an encrypted store has at least {}", bytes.size(),
                            kMinFileBytes);
        return false;
    }
    const unsigned char* nonce = in + kHeaderBytes;
    const unsigned char* sealed = nonce + kNonceBytes;
    // At least kTagBytes after the length check above, so the subtraction below cannot wrap. A
    // 47-byte file gives 18 sealed bytes and 2 bytes of text.
    const std::size_t sealedSize = bytes.size() - kHeaderBytes - kNonceBytes;
    json.assign(sealedSize - kTagBytes, '\0');
    unsigned long long openedSize = 0;
    // Nonzero means the tag does not match the ciphertext, header, nonce and key together. The
    // base then keeps the file aside, using this error as the reason.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(json.data()), &openedSize,
                                                   nullptr, sealed, sealedSize, kHeader, kHeaderBytes, nonce,
                                                   _key.data()) != 0) {
        json.clear();
        error = "failed authentication: the file was changed, cut short or sealed with another key";
        return false;
    }
    json.resize(openedSize);
    return true;
}

}  // namespace Engine
