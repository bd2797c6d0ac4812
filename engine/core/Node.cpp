#include "engine/core/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

Node::Node(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Node::~Node() {
    // Children first, then components, so a component's OnDestroy never sees freed children.
    _children.clear();
    _components.clear();
}

Node& Node::AddChild(std::string name) {
    auto child = std::unique_ptr<Node>(new Node(*_world, std::move(name)));
    Node& ref = *child;
    ref._parent = this;
    ref._activeInHierarchy = _activeInHierarchy && ref._activeSelf;
    _children.push_back(std::move(child));
    // A child made under a dying node (say, by its OnDestroy) dies with it.
    if (IsDestroyed()) {
        ref.MarkDestroyed();
        _world->NoteDestroyed();
    }
    return ref;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent == this || (newParent && IsAncestorOf(*newParent)))
        throw std::logic_error("Node::SetParent: '" + _name + "' cannot become a child of its own subtree");
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();

    std::unique_ptr<Node> self;
    _world->_treeEdits += 1;        // tells an activation walk under the old parent that its children moved
    _world->MarkFrameListsDirty();  // the tree order of the frame's lists changes
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _world->ReleaseRoot(*this);
    }
    _parent = newParent;
    if (newParent)
        newParent->_children.push_back(std::move(self));
    else
        _world->AdoptRoot(std::move(self));

    if (worldPositionStays) {
        glm::mat4 parentInv = newParent ? newParent->WorldToLocal() : glm::mat4(1);
        _localPosition = glm::vec3(parentInv * glm::vec4(worldPos, 1));
        glm::quat parentRot = newParent ? newParent->Rotation() : glm::quat(1, 0, 0, 0);
        _localRotation = glm::normalize(glm::inverse(parentRot) * worldRot);
        glm::vec3 parentScale = newParent ? newParent->LossyScale() : glm::vec3(1);
        _localScale = worldScale / parentScale;
    }
    MarkDirty();
    // Moved under a dying node: it dies with it, like the children it already had.
    if (newParent && newParent->IsDestroyed() && !IsDestroyed()) {
        MarkSubtreeDestroyed();
        _world->NoteDestroyed();
    }
    RefreshActive(newParent ? newParent->_activeInHierarchy : true);
}

Node* Node::FindChild(const std::string& name) const {
    for (auto& c : _children)
        if (c->_name == name && !c->IsDestroyed()) return c.get();
    return nullptr;
}

Node* Node::Find(const std::string& path) const {
    const Node* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(at);
}

bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* n = other._parent; n; n = n->_parent)
        if (n == this) return true;
    return false;
}

int Node::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _world->Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    _world->_treeEdits += 1;
    _world->MarkFrameListsDirty();
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf && !IsDestroyed();
    if (now == _activeInHierarchy) {
        // Children may still differ if this node was re-parented; keep walking in that case.
        bool same = true;
        for (auto& c : _children)
            if (c->_activeInHierarchy != (now && c->_activeSelf && !c->IsDestroyed())) same = false;
        if (same) return;
    }
    _activeInHierarchy = now;
    // Parents before children, for both enabling and disabling. The callbacks may edit the tree under
    // this walk, so it goes by index (components and children they add join it) and reads this
    // node's state afresh at each step (a callback that deactivates this node or an ancestor has
    // already walked the rest; the remaining steps then change nothing). Destroyed components are
    // left to the end of the frame.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (!c.IsDestroyed()) c.SetActiveState(_activeInHierarchy && c._enabled);
    }
    // A child moved away shifts its later siblings down; go over the children again then (the ones
    // already done return at once).
    uint64_t edits = 0;
    do {
        edits = _world->_treeEdits;
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(_activeInHierarchy);
    } while (edits != _world->_treeEdits);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._node = this;
    _components.push_back(std::move(component));
    if (IsDestroyed()) {
        // Added to a dying node (say, by its OnDestroy): no OnEnable; it gets OnDestroy with the node.
        c.MarkDestroyed();
        _world->NoteDestroyed();
        return;
    }
    if (_activeInHierarchy && c._enabled) c.SetActiveState(true);
}

bool Node::ComponentDestroyed(const Component& c) {
    return c._destroyPending;
}

void Node::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkDirty();
}
void Node::SetLocalRotation(const glm::quat& r) {
    _localRotation = r;
    MarkDirty();
}
void Node::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkDirty();
}
void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

void Node::MarkDirty() {
    // A dirty node's subtree is dirty too: a child's matrix is computed through its parent's.
    // The caches are cleared apart (a rotation may be read without the matrix), so any flag still
    // clear means the subtree needs marking.
    if (_dirty && _rotationDirty && _inverseDirty) return;
    _dirty = true;
    _rotationDirty = true;
    _inverseDirty = true;
    for (auto& c : _children) c->MarkDirty();
}

const glm::mat4& Node::LocalToWorld() const {
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

void Node::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

// The world rotation and scale are kept until the node or an ancestor moves: reparenting and the
// frame read them often, and the chain of products up to the root is the same each time.
void Node::UpdateRotationAndScale() const {
    if (_parent) {
        _rotation = _parent->Rotation() * _localRotation;
        _lossyScale = _parent->LossyScale() * _localScale;
    } else {
        _rotation = _localRotation;
        _lossyScale = _localScale;
    }
    _rotationDirty = false;
}

glm::quat Node::Rotation() const {
    if (_rotationDirty) UpdateRotationAndScale();
    return _rotation;
}

const glm::mat4& Node::WorldToLocal() const {
    if (_inverseDirty) {
        _worldToLocal = glm::inverse(LocalToWorld());
        _inverseDirty = false;
    }
    return _worldToLocal;
}

void Node::SetRotation(const glm::quat& world) {
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : world);
}

glm::vec3 Node::LossyScale() const {
    if (_rotationDirty) UpdateRotationAndScale();
    return _lossyScale;
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    MarkSubtreeDestroyed();
    _world->NoteDestroyed();
}

void Node::MarkSubtreeDestroyed() {
    MarkDestroyed();
    // Its components die with it now: weak references read empty and their routines stop.
    for (auto& c : _components) {
        c->StopAllRoutines();
        c->MarkDestroyed();
    }
    for (auto& c : _children) c->MarkSubtreeDestroyed();
}

}  // namespace Engine
