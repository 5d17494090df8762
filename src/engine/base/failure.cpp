/*
 * Makes class names readable for messages, and uses them to say what kind of empty reference was
 * used.
 */
#include "engine/base/failure.h"

#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the result needs free; it is null on failure, and
    // the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

void RefBase::throwEmpty(const std::type_info& kind) {
    throw Error("used an empty reference to " + typeName(kind));
}

}  // namespace engine
