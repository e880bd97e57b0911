/*
 * Enciphers the credential on its way into the preferences and deciphers it on the way out.
 * Storing joins a new nonce, the tag and the cipher text into one hexadecimal string, and reading
 * cuts it at the same offsets. Both take the key from one file, which only storing creates.
 * Changing a size or the order of the parts makes values stored earlier unreadable.
 */
#include "platform/shell/Credentials.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/shell/Folders.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

// The stored form is the hexadecimal of nonce, tag and cipher text under AES-256-GCM.
namespace ink {
namespace {

constexpr int KEY_SIZE = 32;
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Path keyFile() {
    return ink_library_path() / "credential.key";
}

std::optional<std::string> storedKey() {
    auto key = readFile(keyFile());
    // A file of any other length counts as no key, so the next seal writes a new one over it.
    return key && key->size() == KEY_SIZE ? key : std::nullopt;
}

std::string createKey() {
    std::string key = randomBytes(KEY_SIZE);
    writeFile(keyFile(), key, FileAccess::OwnerOnly);
    return key;
}

/// Turns `text` into its other form in place. Enciphering fills `tag`; deciphering checks it.
bool crypt(Direction direction, std::string key, std::string nonce, std::string& tag, std::string& text) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owned.get();
    const bool enciphering = direction == Direction::Encipher;
    int size = 0;
    // The chain stops at the first failure, and its order matters: deciphering needs the tag set
    // before the final step, while enciphering has one to fetch only after it. GCM keeps the
    // text's length, which is why the same buffer serves as input and output. After a failed
    // decipher the buffer holds unverified bytes, so the caller must drop it.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), enciphering) &&
           EVP_CipherUpdate(cipher, bytesOf(text), &size, bytesOf(text), static_cast<int>(text.size())) &&
           (enciphering || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data())) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + size, &size) > 0 &&
           (!enciphering || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()));
}

std::string seal(std::string text) {
    const auto key = storedKey();
    // GCM must not use a nonce twice under one key, hence a new one for each seal.
    const std::string nonce = randomBytes(NONCE_SIZE);
    std::string tag(TAG_SIZE, '\0');
    if (!crypt(Direction::Encipher, key ? *key : createKey(), nonce, tag, text)) {
        throw std::runtime_error("cannot encipher the credential");
    }
    return toHex(nonce + tag + text);
}

std::string fromHex(const std::string& digits) {
    std::string bytes(digits.size(), '\0');
    std::size_t size = 0;
    // The zero separator means that the digits stand without any between them. Malformed digits
    // give an empty text, which readCredential treats as nothing stored.
    if (!OPENSSL_hexstr2buf_ex(bytesOf(bytes), bytes.size(), &size, digits.c_str(), '\0')) return {};
    return bytes.substr(0, size);
}

}  // namespace

void storeCredential(std::string_view credential) {
    preferences().setString(pref::USER_PWD, credential.empty() ? "" : seal(std::string(credential)));
}

std::string readCredential() {
    const std::string sealed = fromHex(preferences().getString(pref::USER_PWD));
    const auto key = storedKey();
    // Nonce and tag alone take 28 bytes, so a credential of 8 bytes makes 36, and anything up to
    // 28 has no cipher text to read.
    if (!key || sealed.size() <= NONCE_SIZE + TAG_SIZE) return {};

    std::string tag = sealed.substr(NONCE_SIZE, TAG_SIZE);
    std::string text = sealed.substr(NONCE_SIZE + TAG_SIZE);
    return crypt(Direction::Decipher, *key, sealed.substr(0, NONCE_SIZE), tag, text) ? text : "";
}

}  // namespace ink
