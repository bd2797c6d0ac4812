#pragma once
// TestPki: certificates made once per test process, never stored in the repository: a trusted test
// authority (its certificate in a PEM file the client is given), a server identity it signed for
// 127.0.0.1 and localhost, one it signed for another host name, and one signed by an authority the
// client does not trust. The files live in a fresh temporary folder, removed at exit. Owned by a
// function-local static.

#include <filesystem>
#include <memory>

namespace Liftwell::Testing {

// A server's certificate and private key (OpenSSL objects, freed with it).
class TestIdentity {
public:
    TestIdentity(void* certificate, void* key);
    ~TestIdentity();
    TestIdentity(const TestIdentity&) = delete;
    TestIdentity& operator=(const TestIdentity&) = delete;
    // OpenSSL's X509* and EVP_PKEY*, for the server's context.
    void* Certificate() const { return _certificate; }
    void* Key() const { return _key; }

private:
    void* _certificate;
    void* _key;
};

class TestPki {
public:
    static const TestPki& Get();
    TestPki() = default;
    ~TestPki();  // removes the folder
    TestPki(const TestPki&) = delete;
    TestPki& operator=(const TestPki&) = delete;

    std::filesystem::path Folder;
    std::filesystem::path CaFile;             // the trusted authority's certificate (PEM)
    std::unique_ptr<TestIdentity> Good;       // for 127.0.0.1 and localhost, by the trusted authority
    std::unique_ptr<TestIdentity> WrongHost;  // for "elsewhere.test", by the trusted authority
    std::unique_ptr<TestIdentity> Untrusted;  // for 127.0.0.1, by an authority nobody trusts
};

}  // namespace Liftwell::Testing
