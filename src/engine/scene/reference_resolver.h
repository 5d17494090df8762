#pragma once

#include "engine/scene/object.h"

#include <unordered_map>

namespace engine {

/// Looks up the paths in one object's scene data, by the rules in docs/engine.md.
class ReferenceResolver final : public formats::Resolver {
public:
    explicit ReferenceResolver(Object& holder) : holderObject(holder) {}

    /// The resolver that a `readName` was given. Throws when the value is not being read from scene data.
    static ReferenceResolver& from(formats::Resolver* resolver);

    Object& holder() const { return holderObject; }

    /// Throws when the path names no object, or more than one.
    Object& find(std::string_view path) const;

    std::vector<std::string> expand(std::string_view name) override;

private:
    Object& holderObject;
};

/// Knows the copy of everything in a subtree that is being cloned.
class CloneResolver final : public formats::Resolver {
public:
    std::unordered_map<const Entity*, Entity*> copies;
};

}  // namespace engine
