/*
 * Turns the path text in scene data into pointers, starting from the object that holds the data.
 * find() splits a path at '/' and gives the steps to locate(), which walks straight to the target
 * when the first step is ".", ".." or empty and otherwise searches outwards through the holder's
 * containers. RefBase::resolve() uses this to point a reference at an object or one of its
 * components, and RefBase::relink() later moves a cloned reference from an original to its copy.
 */
#include "engine/scene/reference_resolver.h"

#include "formats/text.h"

#include <fmt/core.h>

#include <span>

namespace engine {

namespace {

using Steps = std::span<const std::string>;

Object* take(Object& from, const std::string& step) {
    if (step == ".") {
        return &from;
    }
    if (step == "..") {
        return from.container();
    }
    if (step.starts_with('#')) {
        // "#2" is the third child. A number that does not parse becomes -1, so it ends in null
        // just like an index past the last child.
        const int index = formats::parseInt(step.substr(1)).value_or(-1);
        return index >= 0 && index < from.childCount() ? &from.child(index) : nullptr;
    }
    return from.findChild(step).get();
}

// With no steps left the starting object is the answer, which is how search() accepts a path of a
// single name.
Object* walk(Object& from, Steps steps) {
    Object* place = &from;
    for (auto step = steps.begin(); place != nullptr && step != steps.end(); ++step) {
        place = take(*place, *step);
    }
    return place;
}

/// Breadth first, so that the shallowest match wins.
Object* search(Object& scope, const Object* searched, Steps steps) {
    std::vector<Object*> level{&scope};
    while (!level.empty()) {
        Object* found = nullptr;
        std::vector<Object*> below;
        for (Object* candidate : level) {
            // A name alone is not a match: for "Panel/Title" a Panel without a Title is passed
            // over and the search goes deeper.
            if (Object* match = candidate->name == steps.front() ? walk(*candidate, steps.subspan(1)) : nullptr) {
                if (found != nullptr) {
                    throw formats::Error(fmt::format("could be {} or {}", found->path(), match->path()));
                }
                found = match;
            }
            for (int index = 0; index < candidate->childCount(); ++index) {
                // The previous, narrower scope was searched without success, so its subtree is
                // left out.
                if (&candidate->child(index) != searched) {
                    below.push_back(&candidate->child(index));
                }
            }
        }
        // Checked only after the whole level, so that two matches at the same depth are reported
        // instead of the first one winning.
        if (found != nullptr) {
            return found;
        }
        level = std::move(below);
    }
    return nullptr;
}

Object* locate(Object& holder, Steps steps) {
    if (steps.front() == "." || steps.front() == "..") {
        return walk(holder, steps);
    }
    // A leading '/', as in "/Menu/Title", gives an empty first step and makes the path start at
    // the outermost container.
    if (steps.front().empty()) {
        Object* top = &holder;
        while (top->container() != nullptr) {
            top = top->container();
        }
        return walk(*top, steps.subspan(1));
    }
    const Object* searched = nullptr;
    for (Object* scope = &holder; scope != nullptr; searched = scope, scope = scope->container()) {
        if (Object* found = search(*scope, searched, steps)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

ReferenceResolver& ReferenceResolver::from(formats::Resolver* resolver) {
    auto* references = dynamic_cast<ReferenceResolver*>(resolver);
    if (references == nullptr) {
        throw formats::Error("only scene data can refer to an object");
    }
    return *references;
}

Object& ReferenceResolver::find(std::string_view path) const {
    Object* found = locate(holderObject, formats::split(path, '/'));
    if (found == nullptr) {
        throw formats::Error(fmt::format("no object \"{}\"", path));
    }
    return *found;
}

std::vector<std::string> ReferenceResolver::expand(std::string_view name) {
    const std::size_t star = name.find("/*");
    if (star == std::string_view::npos) {
        return {std::string(name)};
    }
    const std::string_view parent = name.substr(0, star);
    const int count = find(parent).childCount();
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        for (std::string& each : expand(fmt::format("{}/#{}{}", parent, index, name.substr(star + 2)))) {
            names.push_back(std::move(each));
        }
    }
    return names;
}

void RefBase::resolve(std::string_view path, formats::Resolver* resolver, const std::type_info& kind,
                      bool (*fits)(Entity&)) {
    if (path.empty()) {
        point(nullptr);
        return;
    }
    Object& object = ReferenceResolver::from(resolver).find(path);
    // The object itself is tried before its components, and among those the first that fits is
    // taken.
    if (fits(object)) {
        point(&object);
        return;
    }
    for (const auto& component : object.components()) {
        if (fits(*component)) {
            point(component.get());
            return;
        }
    }
    throw formats::Error(fmt::format("{} has no {}", object.path(), typeName(kind)));
}

void RefBase::relink(formats::Resolver& resolver) {
    const auto& copies = dynamic_cast<CloneResolver&>(resolver).copies;
    // A target outside the cloned subtree has no copy, so the reference keeps pointing at it.
    if (const auto copy = copies.find(entity()); copy != copies.end()) {
        point(copy->second);
    }
}

}  // namespace engine
