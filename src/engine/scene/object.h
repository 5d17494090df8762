#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Places an interface object within its parent's rectangle. y points up; anchors and the pivot run from 0 to 1.
struct Rect {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};  ///< the size, beyond what the anchors span
};

/// Whether a search looks at switched-off descendants.
enum class Hidden { Skip, Include };

/// Which placement stays the same when an object gets another parent.
enum class Keep { World, Local };

/// A node of the scene tree: a name, a place, ordered children and components. The tree owns it.
/// y points up, and a smaller z is nearer.
class Object final : public Entity {
public:
    explicit Object(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    Vec3 localScale{1};
    Vec3 localRotation{0};  ///< degrees; z turns anticlockwise, 180 about y mirrors

    /// "UIRoot/Popups/Pause", for messages.
    std::string path() const;

    bool isActiveSelf() const { return activeSelf; }
    bool isActiveInHierarchy() const { return activeInHierarchy; }
    /// Creation, enable and disable steps run inside this call.
    void setActive(bool on);

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    Vec3 position() const { return toWorld().origin; }
    void setPosition(Vec3 worldPosition);
    Vec3 worldScale() const;
    Affine toParent() const;
    Affine toWorld() const;

    bool hasRect() const { return layout.has_value(); }
    /// Gives the object a rectangle if it has none.
    Rect& rect();
    Vec2 size() const;
    Box localBox() const;  ///< the rectangle around the pivot
    Box worldBox() const { return toWorld().apply(localBox()); }

    /// Local units for one pixel of art: 1 on an object with a rectangle, else 0.01.
    float unitsPerPixel() const { return hasRect() ? 1.0f : 0.01f; }

    /// Empty at the top of the scene.
    Ref<Object> parent() const;
    /// As `parent`, but at the top of the scene it is the scene's root.
    Object* container() const { return parentObject; }
    /// Appends to the new parent's children; an empty `newParent` is the top of the scene.
    void setParent(Ref<Object> newParent, Keep keep = Keep::World);
    bool isWithin(const Object& ancestor) const;  ///< it is that object, or lies under it
    int childCount() const { return static_cast<int>(childList.size()); }
    Object& child(int index) const { return *childList.at(static_cast<std::size_t>(index)); }
    std::vector<Ref<Object>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A child by name, or a descendant by "A/B", hidden or not.
    Ref<Object> findChild(std::string_view path) const;
    Object& addChild(std::string childName);

    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    template <class T>
    T& add() {
        return static_cast<T&>(add(ComponentClass::of(typeid(T))));
    }
    Component& add(const ComponentClass& kind);

    /// The first component of a kind on this object, enabled or not.
    template <class T>
    Ref<T> find() const {
        for (const auto& component : componentList) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return {};
    }

    /// As `find`, for a component that must be there: throws when it is not.
    template <class T>
    T& get() const {
        const Ref<T> found = find<T>();
        if (!found) {
            throwMissing(typeid(T));
        }
        return *found;
    }

    /// Depth first, starting with this object itself, whether that is active or not.
    template <class T>
    Ref<T> findInChildren(Hidden hidden = Hidden::Skip) const {
        Ref<T> found = find<T>();
        for (auto next = childList.begin(); !found && next != childList.end(); ++next) {
            if ((*next)->activeSelf || hidden == Hidden::Include) {
                found = (*next)->findInChildren<T>(hidden);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> findAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> found;
        visit(hidden, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) {
                found.emplace_back(match);
            }
        });
        return found;
    }

    /// Upwards, starting with this object itself.
    template <class T>
    Ref<T> findInParents() const {
        Ref<T> found = find<T>();
        return found || parentObject == nullptr ? found : parentObject->findInParents<T>();
    }

    /// Runs the operation of that name on every component that has one, even disabled or hidden.
    void sendMessage(std::string_view operation, const std::string& argument = {});
    const Operation* findOperation(std::string_view operation) const;

    /// Copies the subtree with its described fields; references within it point at the copies. The copy keeps this
    /// object's name, local placement and active flag.
    Object& clone(Ref<Object> copyParent = {}) const;

    /// At the end of the frame; until then the object answers as before. A child given to it after this call is spared,
    /// and moves up to its parent.
    void destroy();
    void destroyNow();
    void destroyChildren();  ///< the present ones, at the end of the frame

    /// Lets an object at the top of the scene outlive scene loads.
    void keepAcrossScenes() { runLong = true; }

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class World;

    Vec2 anchorPoint() const;
    void visit(Hidden hidden, const std::function<void(Component&)>& visitor) const;
    [[noreturn]] void throwMissing(const std::type_info& kind) const;
    Object& adopt(std::unique_ptr<Object> newChild);
    std::unique_ptr<Object> detach();
    Component& attach(const ComponentClass& kind);

    Object* parentObject = nullptr;
    std::vector<std::unique_ptr<Object>> childList;
    std::vector<std::unique_ptr<Component>> componentList;
    Vec3 offset{0};
    std::optional<Rect> layout;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    bool spared = false;
    bool runLong = false;
};

}  // namespace engine
