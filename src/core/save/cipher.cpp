/*
 * Turns the player's record into an encrypted text export and back. SaveEncrypted writes the
 * record as XML, passes it through Encrypt and stores the result in the data folder, in a file
 * separate from the regular save.
 */
#include "core/save/cipher.h"

#include "core/game/game_controller.h"
#include "core/records/daily_task.h"
#include "formats/binary.h"
#include "formats/ciphers.h"
#include "formats/files.h"
#include "platform/services.h"

namespace zestora {

namespace {

std::string exportKey() {
    return formats::md5(platform::services().settings.secrets.exportPassPhrase);
}

}  // namespace

std::string Cipher::Encrypt(std::string_view text) {
    return formats::encodeBase64(formats::encryptTripleDes(text, exportKey()));
}

std::string Cipher::Decrypt(std::string_view text) {
    // Undoes Encrypt in reverse order, with the key derived from the same pass phrase.
    return formats::decryptTripleDes(formats::decodeBase64(text), exportKey());
}

void ckGameController::SaveEncrypted() {
    const std::string text = Cipher::Encrypt(Cipher::SerializeObject(*playerDaya));
    formats::replaceFile(platform::services().dataFolder.file("data"), formats::toBinary(text));
}

}  // namespace zestora
