/*
 * Builds object trees from expanded JSON or from other objects, in separate passes. fill() makes
 * an object, its components and its children and queues each component's JSON in `unread`;
 * readFields() then reads the queue, so a path can name an object that stands later in the data.
 * clone() follows the same order: it copies the whole tree, then relinks the references in it.
 * build() and clone() finish with a lifecycle refresh, while buildScene() and SceneInParts hand
 * over a tree that has had none.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/scene_data.h"
#include "engine/scene/world_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace engine {

using formats::Json;

namespace {

/// An error that already names its file and object.
class PlacedError : public Error {
public:
    PlacedError(const Json& description, const std::string& place, const std::exception& cause)
        : Error(fmt::format("{}: {}: {}", description.value(SceneData::sourceKey, ""), place, cause.what())) {}
};

template <class T>
void read(const Json& json, T& value) {
    formats::readJson(json, &value, formats::typeOf<T>(), {.strict = true});
}

// Takes a name, [x, y] for a single point, or [min x, min y, max x, max y]. The named boxes show
// the directions: x grows to the right and y grows upwards.
Box readAnchors(const Json& anchor) {
    static const std::map<std::string, Box> named = {
        {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
        {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
        {"fill", {{0, 0}, {1, 1}}},
    };
    if (anchor.is_string() && named.contains(anchor.get<std::string>())) {
        return named.at(anchor.get<std::string>());
    }
    if (!anchor.is_array() || (anchor.size() != 2 && anchor.size() != 4)) {
        throw Error("unknown anchor " + anchor.dump());
    }
    const auto corner = [&anchor](std::size_t at) {
        return Vec2(anchor[at].get<float>(), anchor[at + 1].get<float>());
    };
    // With two numbers both corners start at index 0 and the box is a point. With four the second
    // starts at index 2, so [0, 0.5, 1, 0.5] equals "fill-x".
    return {corner(0), corner(anchor.size() - 2)};
}

void readRect(const Json& json, Rect& rect) {
    for (const auto& [key, value] : json.items()) {
        if (key == "anchor") {
            const Box anchors = readAnchors(value);
            rect.anchorMin = anchors.min;
            rect.anchorMax = anchors.max;
        } else if (key == "at") {
            read(value, rect.anchoredPosition);
        } else if (key == "size") {
            read(value, rect.sizeDelta);
        } else if (key == "pivot") {
            read(value, rect.pivot);
        } else {
            throw Error("unknown member \"" + key + "\" in its rect");
        }
    }
}

// Walks a value by its type description to reach references nested in lists, optionals and
// structs. The fields are visited even when the type has a relink function of its own.
void relink(void* value, const formats::Type& type, CloneResolver& resolver) {
    if (type.relink != nullptr) {
        type.relink(value, resolver);
    } else if (type.kind == formats::Kind::List || type.kind == formats::Kind::Optional) {
        for (std::size_t index = 0; index < type.size(value); ++index) {
            relink(type.at(value, index), type.element(), resolver);
        }
    }
    for (const formats::Field& field : type.fields) {
        relink(field.in(value), field.type(), resolver);
    }
}

}  // namespace

void SceneBuilder::fill(Object& object, const Json& description) {
    try {
        // Set before the other members are read, so that an error in one of them can report the
        // object by name.
        object.name = description.value("name", "");
        for (const auto& [key, value] : description.items()) {
            if (key == "tag") {
                read(value, object.tag);
            } else if (key == "active") {
                read(value, object.activeSelf);
            } else if (key == "position") {
                read(value, object.offset);
            } else if (key == "scale") {
                // A single number leaves depth alone, so that scaling a thing never changes what it is in front of.
                read(value.is_number() ? Json::array({value, value}) : value, object.localScale);
            } else if (key == "rotation") {
                // A single number is the third component: 90 is read as [0, 0, 90].
                read(value.is_number() ? Json::array({0, 0, value}) : value, object.localRotation);
            } else if (key == "rect") {
                readRect(value, object.layout.emplace());
            } else if (key != "name" && key != "components" && key != "children" && key != SceneData::sourceKey) {
                // The keys excluded above are handled elsewhere in the building. A new key needs a
                // branch here, or the data that uses it is rejected.
                throw Error("unknown member \"" + key + "\"");
            }
        }
        addComponents(object, description);
    } catch (const std::exception& error) {
        throw PlacedError(description, object.path(), error);
    }
    // Outside the try block, because a child's error already names its own place and would
    // otherwise get the parent's put in front of it.
    if (const auto children = description.find("children"); children != description.end()) {
        for (const Json& child : *children) {
            // The child is adopted before it is filled, so that its path in an error message can
            // include its containers.
            fill(object.adopt(std::make_unique<Object>("")), child);
        }
    }
}

void SceneBuilder::addComponents(Object& object, const Json& description) {
    const auto components = description.find("components");
    if (components == description.end()) {
        return;
    }
    for (const auto& [key, fields] : components->items()) {
        // The key is cut at '#', so "Image" and "Image#2" can stand side by side in one JSON
        // object and attach two components of the same class.
        Component& component = object.attach(ComponentClass::named(key.substr(0, key.find('#'))));
        component.setEnabled(fields.value("enabled", true));
        // These are pointers into the description, which must stay alive and unchanged until
        // readFields() has run.
        unread.push_back({&component, &fields, &description});
    }
}

void SceneBuilder::readFields(std::size_t first, std::size_t last) const {
    for (const auto& [component, fields, description] : std::span(unread).subspan(first, last - first)) {
        const ComponentClass& kind = component->componentClass();
        ReferenceResolver resolver(component->object());
        const formats::JsonOptions options{.strict = true, .resolver = &resolver};
        try {
            if (fields->contains("enabled")) {
                // addComponents() has already applied "enabled", and it must not reach the strict
                // reader as a field. The description is const, so the key is erased from a copy,
                // made only for components that have it.
                Json own = *fields;
                own.erase("enabled");
                formats::readJson(own, kind.record(*component), kind.type(), options);
            } else {
                formats::readJson(*fields, kind.record(*component), kind.type(), options);
            }
        } catch (const std::exception& error) {
            throw PlacedError(*description, describePlace(*component), error);
        }
    }
}

std::unique_ptr<Object> SceneBuilder::buildScene(std::string_view name) {
    SceneInParts scene(readScene(name));
    // The loop needs no body: each call builds one part.
    while (!scene.buildNext()) {
    }
    return scene.take();
}

Json SceneBuilder::readScene(std::string_view name) {
    return SceneData().expandFile(fmt::format("scenes/{}", name));
}

SceneInParts::SceneInParts(Json&& description)
    : description(std::make_unique<const Json>(std::move(description))), root(std::make_unique<Object>("")) {}

SceneInParts::~SceneInParts() = default;

bool SceneInParts::buildNext() {
    constexpr std::size_t partsOfFields = 3;
    // The first call only makes the objects and components and returns false, even if there turn
    // out to be no fields to read.
    if (!std::exchange(isFilled, true)) {
        builder.fill(*root, *description);
        return false;
    }
    const std::size_t count = builder.unread.size();
    // The part size is rounded up so that three parts are enough: ten components are read up to 4,
    // 8 and then 10. With no components the second call finishes at once.
    const std::size_t until = std::min(count, fieldsRead + (count + partsOfFields - 1) / partsOfFields);
    builder.readFields(fieldsRead, until);
    fieldsRead = until;
    return fieldsRead == count;
}

Object& SceneBuilder::build(const Json& description, Object& parent) {
    // The object joins its parent before its fields are read, so that their paths can lead
    // outwards to the parent and its other children.
    Object& object = parent.adopt(std::make_unique<Object>(""));
    try {
        SceneBuilder builder;
        builder.fill(object, description);
        builder.readFields();
    } catch (const std::exception&) {
        // A failed build must not leave a half-made object under the parent.
        object.detach();
        throw;
    }
    currentWorld().lifecycle.refresh(object);
    return object;
}

Object& SceneBuilder::copyTree(const Object& original, Object& parent, CloneResolver& resolver) {
    auto copy = std::make_unique<Object>(original.name);
    // Objects and components alike are recorded with their copies, since a reference may point at
    // either.
    resolver.copies[&original] = copy.get();
    copy->tag = original.tag;
    copy->activeSelf = original.activeSelf;
    copy->offset = original.offset;
    copy->layout = original.layout;
    copy->localScale = original.localScale;
    copy->localRotation = original.localRotation;
    for (const auto& component : original.componentList) {
        const ComponentClass& kind = component->componentClass();
        Component& twin = copy->attach(kind);
        resolver.copies[component.get()] = &twin;
        twin.setEnabled(component->isEnabled());
        for (const formats::Field& field : kind.type().fields) {
            // A field type without an assign function is skipped, and the copy keeps the value it
            // was created with. Copied references still point at the originals until clone()
            // relinks them.
            if (const auto assign = field.type().assign) {
                assign(field.in(kind.record(twin)), field.in(kind.record(*component)));
            }
        }
    }
    for (const auto& child : original.childList) {
        copyTree(*child, *copy, resolver);
    }
    // Adopted only after the original's children are copied. When an object is cloned into itself,
    // adopting earlier would add the copy to the very list being walked.
    return parent.adopt(std::move(copy));
}

Object& SceneBuilder::clone(const Object& original, Object& parent) {
    CloneResolver resolver;
    Object& copy = copyTree(original, parent, resolver);
    // Relinking waits for the whole tree, because an early component may refer to an object copied
    // later. Hidden objects are included, or their references would still lead to the originals.
    copy.visit(Hidden::Include, [&resolver](Component& component) {
        const ComponentClass& kind = component.componentClass();
        relink(kind.record(component), kind.type(), resolver);
    });
    currentWorld().lifecycle.refresh(copy);
    return copy;
}

}  // namespace engine
