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
    /// A scene's expanded data. It needs nothing of the world but its folders, and may be read on any thread.
    static formats::Json readScene(std::string_view name);

    static Object& build(const formats::Json& description, Object& parent);
    static Object& clone(const Object& original, Object& parent);

private:
    friend class SceneInParts;

    struct Unread {
        Component* component;
        const formats::Json* fields;
        const formats::Json* description;
    };

    void fill(Object& object, const formats::Json& description);
    void addComponents(Object& object, const formats::Json& description);
    void readFields() const { readFields(0, unread.size()); }
    /// Of the components from `first` to before `last`, in the order they were added.
    void readFields(std::size_t first, std::size_t last) const;
    static Object& copyTree(const Object& original, Object& parent, CloneResolver& resolver);

    std::vector<Unread> unread;
};

/// A scene built from its expanded data a part at a time: first its objects and components, then their fields, a third
/// of them a part.
class SceneInParts {
public:
    explicit SceneInParts(formats::Json&& description);
    ~SceneInParts();
    SceneInParts(const SceneInParts&) = delete;
    SceneInParts& operator=(const SceneInParts&) = delete;

    /// Builds the next part. True once the scene is whole.
    bool buildNext();

    /// The objects, not yet active, under a root of their own.
    std::unique_ptr<Object> take() { return std::move(root); }

private:
    std::unique_ptr<const formats::Json> description;  ///< where the builder's unread fields point
    std::unique_ptr<Object> root;
    SceneBuilder builder;
    std::size_t fieldsRead = 0;
    bool isFilled = false;
};

}  // namespace engine
