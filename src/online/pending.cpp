/*
 * Starts a request and returns its `Pending` at once. The callback shares the slot with the
 * returned object, so the answer reaches the caller after the local one is gone.
 */
#include "online/pending.h"

#include "platform/services.h"

namespace zestora {

Pending<platform::HttpResponse> download(const std::string& address) {
    Pending<platform::HttpResponse> response;
    platform::services().http.get(address, response.receiver());
    return response;
}

Pending<std::optional<std::string>> findInStore(const std::string& bucket, const std::string& path) {
    Pending<std::optional<std::string>> address;
    platform::services().fileStore.downloadAddress(bucket, path, address.receiver());
    return address;
}

}  // namespace zestora
