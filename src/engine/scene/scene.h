#pragma once

#include "engine/scene/object.h"

namespace engine {

/// The nameless object that holds everything at the top of the scene.
Object& sceneRoot();

/// Replaces the scene with data/scenes/<name>.json at the end of the frame.
void loadScene(std::string_view name);
const std::string& sceneName();

/// Raised after a loaded scene's creation and enable steps, before its start steps.
Event<>& onSceneLoaded();

/// The first active object of that name, or the first component of that kind on an active object.
Ref<Object> findObject(std::string_view name);

template <class T>
Ref<T> findComponent(Hidden hidden = Hidden::Skip) {
    return sceneRoot().findInChildren<T>(hidden);
}

/// The name of a file in data/templates/. As a field it is checked at load.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : path(std::move(name)) {}

    /// All templates under a folder, sorted by name.
    static std::vector<Template> allIn(std::string_view folder);

    const std::string& name() const { return path; }
    bool exists() const;

    /// Builds the template as the last child of `parent`, or at the top of the scene. Throws for broken data.
    Object& instantiate(Ref<Object> parent = {}) const;

    void readName(std::string_view name, formats::Resolver* resolver);

private:
    std::string path;
};

/// Loads a scene beside the running one without activating it, and throws if its data is broken.
void validateScene(std::string_view name);

/// Builds one object from JSON text, as if it stood in a scene file.
Object& buildObject(std::string_view json, Ref<Object> parent = {});

}  // namespace engine
