/*
 * Finds objects by name, and makes new ones from JSON text, templates or existing objects by way
 * of SceneData and SceneBuilder. Wherever a parent is passed in, an empty reference stands for the
 * scene root. Template::instantiate() keeps expanded data by path, so later calls for the same
 * path go straight to building.
 */
#include "engine/scene/scene.h"

#include "engine/base/resources.h"
#include "engine/base/system.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_data.h"
#include "formats/files.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr std::string_view templateFolder = "templates/";

/// Templates are expanded once: customers and dishes are made from them in the middle of a level.
struct ExpandedTemplates : std::map<std::string, formats::Json> {};

Object& parentOrRoot(const Ref<Object>& parent) {
    return parent ? *parent : sceneRoot();
}

// Depth first: a match deep inside an earlier child wins over a later sibling. An inactive child
// hides its whole subtree, and the scope itself is not tested.
Ref<Object> findActive(const Object& scope, std::string_view name) {
    for (int index = 0; index < scope.childCount(); ++index) {
        Object& child = scope.child(index);
        if (!child.isActiveSelf()) {
            continue;
        }
        if (Ref<Object> found = child.name == name ? Ref<Object>(child) : findActive(child, name)) {
            return found;
        }
    }
    return {};
}

}  // namespace

Ref<Object> findObject(std::string_view name) {
    return findActive(sceneRoot(), name);
}

void validateScene(std::string_view name) {
    // The finished tree is dropped at once; only an exception matters here.
    SceneBuilder::buildScene(name);
}

Object& buildObject(std::string_view json, Ref<Object> parent) {
    return SceneBuilder::build(SceneData().expand(formats::parseJson(json), "inline data"), parentOrRoot(parent));
}

Object& Object::clone(Ref<Object> copyParent) const {
    return SceneBuilder::clone(*this, parentOrRoot(copyParent));
}

std::vector<Template> Template::allIn(std::string_view folder) {
    std::vector<Template> all;
    for (const std::string& file : listData(std::string(templateFolder).append(folder))) {
        all.emplace_back(file.substr(templateFolder.size()));
    }
    return all;
}

bool Template::exists() const {
    return formats::fileExists(dataPath(std::string(templateFolder) + path + ".json"));
}

Object& Template::instantiate(Ref<Object> parent) const {
    auto& expanded = shared<ExpandedTemplates>();
    auto known = expanded.find(path);
    if (known == expanded.end()) {
        // Expansion runs before the entry is added, so a template that throws is not remembered.
        known = expanded.emplace(path, SceneData().expandFile(std::string(templateFolder) + path)).first;
    }
    return SceneBuilder::build(known->second, parentOrRoot(parent));
}

void Template::readName(std::string_view name, formats::Resolver*) {
    path = name;
    // An empty name is accepted and means that no template is set.
    if (!path.empty() && !exists()) {
        throw formats::Error("no template \"" + path + "\"");
    }
}

}  // namespace engine
