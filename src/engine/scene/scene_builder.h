#pragma once

#include "engine/scene/reference_resolver.h"
#include "formats/json.h"

namespace engine {

/// Makes objects from expanded scene data or from other objects. All objects and components exist before any field is
/// read, and no component is created before all fields are.
class SceneBuilder {
public:
    /// The scene's objects, not yet active, under a root of their own.
    static std::unique_ptr<Object> buildScene(std::string_view name);
    static std::unique_ptr<Object> buildRead(const formats::Json& description);
    /// A scene's expanded data. It needs nothing of the world but its folders, and may be read on any thread.
    static formats::Json readScene(std::string_view name);

    static Object& build(const formats::Json& description, Object& parent);
    static Object& clone(const Object& original, Object& parent);

private:
    struct Unread {
        Component* component;
        const formats::Json* fields;
        const formats::Json* description;
    };

    void fill(Object& object, const formats::Json& description);
    void addComponents(Object& object, const formats::Json& description);
    void readFields() const;
    static Object& copyTree(const Object& original, Object& parent, CloneResolver& resolver);

    std::vector<Unread> unread;
};

}  // namespace engine
