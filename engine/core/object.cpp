/*
 * Keeps the object tree: an object is owned by its parent's child list or by its scene's root
 * list, and moving it means moving that one pointer between lists. Structural changes update the
 * lists and scene pointers first, then the cached activity of the subtree, and only then does
 * ObjectHost hear of objects that switched on or off. Destruction is handed to the host. Lookups
 * walk the trees of the active scene, then the persistent one, passing over inactive branches.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <functional>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object_host.h"
#include "engine/core/scene.h"
#include "engine/core/scene_changes.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Object* Object::Create(const std::string& name, Object* parent) {
    // The constructor is private, so make_unique can't reach it.
    auto owned = std::unique_ptr<Object>(new Object(name));
    Object* raw = owned.get();
    if (parent) {
        raw->scene_ = parent->scene_;
        raw->parent_ = parent;
        // A new object has activeSelf_ true, so its effective state is simply its parent's: under
        // an inactive parent it starts inactive.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = &ObjectHost::Current().SceneForNewRoots();
        raw->scene_ = scene;
        raw->activeInHierarchy_ = true;
        scene->roots_.push_back(std::move(owned));
    }
    return raw;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    // The component's back pointer and live flag are set before the host is told, because the host
    // may run its hooks at once and they may read both.
    raw->objectLive_ = activeInHierarchy_ && !destroyRequested_;
    components_.push_back(std::move(component));
    contactHooks_ |= raw->contactHooks_;
    SceneChanges::Note();
    ObjectHost::Current().ComponentAttached(*raw);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Recomputes the cached effective state of this object and everything below it. A parent is
// settled before its children are popped, since each child reads the parent's fresh value.
// Switching off A, with child B on and child C already off by its own flag, changes A and B but
// leaves C out, so C gets no hook.
void Object::RefreshActiveInHierarchy() {
    // Pre-order walk: objects whose effective state changes get their hooks in that order.
    std::vector<Object*> activated, deactivated;
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // A root has no parent to ask, so being in a scene counts as an active parent.
        bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_ : o->scene_ != nullptr;
        bool now = parentActive && o->activeSelf_;
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            o->LiveChanged();
            (now ? activated : deactivated).push_back(o);
        }
        // Pushed in reverse so that the first child is popped first.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    ObjectHost& host = ObjectHost::Current();
    // Hooks start only after the whole walk, so a hook that looks at other objects of the subtree
    // sees their final state.
    for (Object* o : deactivated) host.ObjectDeactivated(*o);
    for (Object* o : activated) host.ObjectActivated(*o);
}

void Object::LiveChanged() {
    for (auto& c : components_) c->objectLive_ = activeInHierarchy_ && !destroyRequested_;
}

void Object::SetActive(bool active) {
    // Setting the same value again returns here, so it starts no hooks.
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    SceneChanges::Note();
    RefreshActiveInHierarchy();
}

// Moves this object to a place among the parent's children, or among the scene's roots when parent
// is null. The index counts after removal from the old list: with siblings A, B, C, moving A to
// index 1 gives B, A, C. A negative index or one past the end appends.
void Object::SetParentInternal(Object* parent, int index) {
    std::unique_ptr<Object> owned;
    auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_)
        take(parent_->children_);
    else if (scene_)
        take(scene_->roots_);
    // Found in neither list: nothing has been changed yet, so the call can simply end.
    if (!owned) return;
    parent_ = parent;
    transform_.WorldChanged();  // before the activation hooks below, which may read poses
    // Becoming a root keeps the object in its present scene; the active scene serves only when it
    // has none.
    Scene* newScene = parent ? parent->scene_ : (scene_ ? scene_ : ObjectHost::Current().ActiveScene());
    auto& list = parent ? parent->children_ : newScene->roots_;
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(owned));
    // The subtree may have come from another scene, so each descendant's scene pointer is
    // rewritten too.
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = newScene;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    SceneChanges::Note();
    // Indexed: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_) Guard(c, "OnParentChanged", [c] { c->OnParentChanged(); });
    }
    // Last, so components hear of the new parent before any activation hooks that the move causes.
    RefreshActiveInHierarchy();
}

void Object::SendMessage(const std::string& method, const std::any& argument) {
    // Targets are gathered as weak handles before any call, because a called method may add
    // components, which can reallocate components_, or destroy some. Components added meanwhile
    // miss this message, and ones destroyed meanwhile are skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        if (!c->destroyed_ && c->HasMethod(method)) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.get()) c->CallMethod(method, argument);
}

void Object::BroadcastMessage(const std::string& method, const std::any& argument) {
    // The objects are fixed up front in pre-order, but each one's components are gathered only
    // when its turn comes. Inactive objects receive the message too.
    std::vector<Ref<Object>> order;
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.emplace_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& o : order)
        if (Object* live = o.get()) live->SendMessage(method, argument);
}

void Destroy(Object* object) {
    if (object) ObjectHost::Current().RequestDestroy(*object, 0);
}
void Destroy(Object* object, float seconds) {
    if (object) ObjectHost::Current().RequestDestroy(*object, seconds);
}
void Destroy(Component* component) {
    if (component) ObjectHost::Current().RequestDestroy(*component);
}
void DestroyImmediate(Object* object) {
    if (object) ObjectHost::Current().DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) ObjectHost::Current().DestroyNow(*component);
}

void DontDestroyOnLoad(Object* object) {
    if (!object) return;
    if (object->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->Path());
        return;
    }
    Scene& keep = ObjectHost::Current().PersistentScene();
    // Already kept, so a repeated call changes nothing.
    if (object->scene() == &keep) return;
    object->transform().SetParent(nullptr);
    Scene* from = object->scene();
    if (!from) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots.end()) return;
    // Ownership changes lists without freeing the object, so existing pointers and handles to it
    // stay valid.
    auto owned = std::move(*it);
    roots.erase(it);
    keep.roots_.push_back(std::move(owned));
    std::vector<Object*> stack{object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = &keep;
        for (auto& c : o->Children()) stack.push_back(c.get());
    }
}

// Depth-first search in sibling order. An inactive or destroy-requested object is skipped with its
// whole subtree.
static Object* FindIn(const std::vector<std::unique_ptr<Object>>& list,
                      const std::function<bool(const Object&)>& match) {
    for (auto& o : list) {
        if (o->IsDestroyRequested() || !o->ActiveInHierarchy()) continue;
        if (match(*o)) return o.get();
        if (Object* hit = FindIn(o->Children(), match)) return hit;
    }
    return nullptr;
}

// The active scene is searched first, so its match wins over one in the persistent scene.
static Object* FindAnywhere(const std::function<bool(const Object&)>& match) {
    ObjectHost& host = ObjectHost::Current();
    if (Scene* s = host.ActiveScene())
        for (Object* root : s->RootObjects())
            if (root->ActiveInHierarchy() && !root->IsDestroyRequested()) {
                if (match(*root)) return root;
                if (Object* hit = FindIn(root->Children(), match)) return hit;
            }
    for (Object* root : host.PersistentScene().RootObjects())
        if (root->ActiveInHierarchy() && !root->IsDestroyRequested()) {
            if (match(*root)) return root;
            if (Object* hit = FindIn(root->Children(), match)) return hit;
        }
    return nullptr;
}

Object* FindObject(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        // A path: the first segment names a root.
        std::string first = name.substr(0, name.find('/'));
        // "Canvas/SafeArea/Score" splits into the root name "Canvas" and the rest
        // "SafeArea/Score", which is looked up from that root.
        std::string rest = name.substr(name.find('/') + 1);
        // Only the first active root of that name is tried; when the rest isn't under it, a second
        // root with the same name is not searched.
        Object* root = FindAnywhere([&](const Object& o) { return !o.Parent() && o.Name() == first; });
        if (!root) return nullptr;
        Transform* t = root->transform().Find(rest);
        return t && t->object().ActiveInHierarchy() ? &t->object() : nullptr;
    }
    return FindAnywhere([&](const Object& o) { return o.Name() == name; });
}

Object* FindWithTag(const std::string& tag) {
    return FindAnywhere([&](const Object& o) { return o.Tag() == tag; });
}

std::vector<Object*> FindObjectsWithTag(const std::string& tag) {
    std::vector<Object*> out;
    // The predicate collects matches and returns false, so the walk never stops early and covers
    // both scenes.
    FindAnywhere([&](const Object& o) {
        if (o.Tag() == tag) out.push_back(const_cast<Object*>(&o));
        return false;
    });
    return out;
}

std::vector<Component*> AllComponents() {
    return ObjectHost::Current().LiveComponents();
}

}  // namespace engine
