/*
 * Makes the keys and certificates for the HTTPS tests in memory, once, on the first call of Get.
 * Fill creates two self-signed authorities and has them sign three server certificates, each
 * handed with its key to a TestIdentity that frees both. Only the trusted authority's certificate
 * is written to disk, for a client to load. A failing step that is checked throws out of Get, and
 * the half-made object removes its folder on the way.
 */
#include "TestPki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Liftwell::Testing {

namespace {

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("TestPki: ") + what + " failed");
}

EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");  // quick to make, unlike RSA
    Check(key != nullptr, "making a key");
    return key;
}

// `value` is in OpenSSL's configuration syntax. The context names issuer and subject because
// "hash" and "keyid" are worked out from those certificates, so their keys must be set before this
// is called.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "making an extension");
    // X509_add_ext stores a copy, at the end for -1, so our own extension is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`; self-signed when issuer is null.
X509* NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
                     bool authority, const char* altNames) {
    X509* cert = X509_new();
    Check(cert != nullptr, "making a certificate");
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Valid from an hour ago, so a small clock difference does not make it "not yet valid", until
    // seven days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Liftwell tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // A self-signed certificate is its own signer. Its subject name must be complete by now, since
    // it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    if (authority) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        // Clients compare the host with these names; an address needs an "IP:" entry, as a "DNS:"
        // one does not match it. `altNames` must not be null here.
        AddExtension(cert, signer, NID_subject_alt_name, altNames);
        // Copied from the signer's subject key identifier, which is why authorities get one above.
        AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
    }
    // Signed last, because the signature covers everything set before. X509_sign returns the
    // signature's size, so success is any value above zero.
    Check(X509_sign(cert, issuer ? issuerKey : key, EVP_sha256()) > 0, "signing a certificate");
    return cert;
}

void WritePem(X509* cert, const std::filesystem::path& file) {
    FILE* f = std::fopen(file.c_str(), "wb");
    Check(f != nullptr, "writing the authority's certificate");
    const bool ok = PEM_write_X509(f, cert) == 1;
    // Closed before the check, so a failed write does not leave the file open when Check throws.
    std::fclose(f);
    Check(ok, "writing the authority's certificate");
}

void Fill(TestPki& pki) {
    std::string folder = (std::filesystem::temp_directory_path() / "liftwell-pki-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string. Folder is set only once
    // the directory exists, and from then on the destructor removes it.
    Check(mkdtemp(folder.data()) != nullptr, "making a temporary folder");
    pki.Folder = folder;
    pki.CaFile = pki.Folder / "test-ca.pem";

    EVP_PKEY* caKey = NewKey();
    X509* ca = NewCertificate(caKey, "Liftwell Test Authority", nullptr, nullptr, 1, true, nullptr);
    WritePem(ca, pki.CaFile);
    EVP_PKEY* strangerKey = NewKey();
    X509* stranger = NewCertificate(strangerKey, "Stranger Authority", nullptr, nullptr, 2, true, nullptr);

    auto leaf = [&](const char* name, X509* issuer, EVP_PKEY* issuerKey, long serial, const char* altNames) {
        EVP_PKEY* key = NewKey();
        X509* cert = NewCertificate(key, name, issuer, issuerKey, serial, false, altNames);
        return std::make_unique<TestIdentity>(cert, key);
    };
    pki.Good = leaf("127.0.0.1", ca, caKey, 10, "IP:127.0.0.1,DNS:localhost");
    pki.WrongHost = leaf("elsewhere.test", ca, caKey, 11, "DNS:elsewhere.test");
    // The same names as Good, so only the signer can make a client refuse it.
    pki.Untrusted = leaf("127.0.0.1", stranger, strangerKey, 12, "IP:127.0.0.1,DNS:localhost");

    // The server certificates are already signed and do not need the authorities' objects any
    // more.
    X509_free(ca);
    EVP_PKEY_free(caKey);
    X509_free(stranger);
    EVP_PKEY_free(strangerKey);
}

}  // namespace

TestIdentity::TestIdentity(void* certificate, void* key) : _certificate(certificate), _key(key) {}

TestIdentity::~TestIdentity() {
    X509_free(static_cast<X509*>(_certificate));
    EVP_PKEY_free(static_cast<EVP_PKEY*>(_key));
}

TestPki::~TestPki() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of a destructor.
    if (!Folder.empty()) std::filesystem::remove_all(Folder, ec);
}

const TestPki& TestPki::Get() {
    // Initialisation of a local static is thread-safe, and if Fill throws, the next call tries
    // again.
    static const std::unique_ptr<TestPki> pki = [] {
        auto made = std::make_unique<TestPki>();
        Fill(*made);
        return made;
    }();
    return *pki;
}

}  // namespace Liftwell::Testing
