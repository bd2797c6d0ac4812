#pragma once
// Node: a named scene node with an active flag, a transform, owned children and owned components.
// Ownership: a node owns its children and components (unique_ptr); the World owns the root nodes.
// Destroy() marks a node at once and frees it at the end of the frame.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class World;

class Node : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    World& GetWorld() const { return *_world; }

    // Activation. ActiveInHierarchy is true when this node and every ancestor are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    Node* Parent() const { return _parent; }
    Node& AddChild(std::string name);
    // Moves this node under newParent (nullptr: a root of the World). Keeps the world pose when
    // worldPositionStays, like re-parenting a character onto its new place.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children[static_cast<size_t>(index)].get(); }
    Node* FindChild(const std::string& name) const;  // direct child by name
    Node* Find(const std::string& path) const;       // "A/B/C" below this node
    bool IsAncestorOf(const Node& other) const;
    int SiblingIndex() const;
    // Moves this node to `index` among its parent's children (clamped; draw and search order follow).
    // A root keeps its place.
    void SetSiblingIndex(int index);

    // Transform, local to the parent.
    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World space.
    const glm::mat4& LocalToWorld() const;
    const glm::mat4& WorldToLocal() const;
    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 LossyScale() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const {
        return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
    }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
        return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
    }
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (T* t = As<T>(c.get()); t && !ComponentDestroyed(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // GetComponents into an existing list, for walks that gather from many nodes.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (T* t = As<T>(c.get()); t && !ComponentDestroyed(*c)) out.push_back(t);
    }
    // Depth-first pre-order (tree order) from this node; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Node& n) {
            if (!found) found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const Node& n) {
            n.AppendComponents(out);
            return true;
        });
        return out;
    }
    // This node, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }

    // Visits this subtree in tree order; the visitor returns false to stop descending anywhere.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (IsDestroyed()) return true;
        if (!includeInactive && !_activeInHierarchy) return true;
        if (!visit(*this)) return false;
        for (auto& c : _children)
            if (!c->Walk(includeInactive, visit)) return false;
        return true;
    }

    // Marks this node and its subtree destroyed; the World frees it at the end of the frame.
    void Destroy();
    // Kept across scene loads (only meaningful on a root node).
    void SetKeepAcrossLoads(bool keep) { _keepAcrossLoads = keep; }
    bool KeepAcrossLoads() const { return _keepAcrossLoads; }

    // The layer used by ray casts ("Default" unless set).
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

private:
    friend class World;
    friend class Component;
    Node(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    static bool ComponentDestroyed(const Component& c);
    // Every component is a Component: only narrower types need the run-time check.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_convertible_v<Component*, T*>)
            return c;
        else
            return dynamic_cast<T*>(c);
    }
    void RefreshActive(bool parentActive);
    void MarkDirty();
    void UpdateRotationAndScale() const;
    void MarkSubtreeDestroyed();

    World* _world;
    std::string _name;
    std::string _layer = "Default";
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keepAcrossLoads = false;

    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _localToWorld{1};
    // Kept like the matrix, each with its own flag: the world rotation and scale, and the inverse.
    mutable glm::quat _rotation{1, 0, 0, 0};
    mutable glm::vec3 _lossyScale{1};
    mutable glm::mat4 _worldToLocal{1};
    mutable bool _dirty = true;
    mutable bool _rotationDirty = true;  // _rotation and _lossyScale
    mutable bool _inverseDirty = true;
};

}  // namespace Engine
