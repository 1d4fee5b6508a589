/*
 * Holds the list of scenes that can be built and turns load calls into requests to ObjectHost. A
 * scene's build index is its position in that list, so names are resolved to an index and unknown
 * ones are logged before the host is asked. The static calls keep no state beyond the list: the
 * active scene and the listeners are the host's.
 */
#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_host.h"

namespace engine {
namespace {
std::vector<SceneList::Entry>& Entries() {
    // Constructed on first use, so scenes can be added during static initialization in whatever
    // order files start.
    static std::vector<SceneList::Entry> entries;
    return entries;
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<Object*> Scene::RootObjects() const {
    // A copy of the pointers, so adding or removing roots doesn't disturb a caller's loop.
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

int SceneList::Add(const std::string& name, SceneBuilder build) {
    int existing = IndexOf(name);
    if (existing >= 0) {
        // Adding a known name swaps its builder but keeps its index: with "Menu" at 0 and "Game"
        // at 1, adding "Menu" again returns 0 and "Game" stays 1.
        Entries()[existing].build = std::move(build);
        return existing;
    }
    Entries().push_back({name, std::move(build)});
    return static_cast<int>(Entries().size()) - 1;
}

int SceneList::IndexOf(const std::string& name) {
    for (size_t i = 0; i < Entries().size(); ++i)
        if (Entries()[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the vector, so it may dangle after a later Add or Clear.
const SceneList::Entry* SceneList::At(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &Entries()[index];
}

int SceneList::Count() {
    return static_cast<int>(Entries().size());
}
void SceneList::Clear() {
    Entries().clear();
}

void SceneManager::LoadScene(const std::string& name) {
    int index = SceneList::IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not in the build's scene list");
        return;
    }
    ObjectHost::Current().RequestLoad(index, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!SceneList::At(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not in the build's scene list");
        return;
    }
    ObjectHost::Current().RequestLoad(buildIndex, nullptr);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    int index = SceneList::IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not in the build's scene list");
        // Marked done even though nothing will load, so code waiting on isDone doesn't wait
        // forever; the result is never null.
        op->isDone = true;
        return op;
    }
    op->buildIndex = index;
    ObjectHost::Current().RequestLoad(index, op);
    return op;
}

void SceneManager::ReloadActiveScene() {
    if (Scene* s = ActiveScene()) ObjectHost::Current().RequestLoad(s->BuildIndex(), nullptr);
}

Scene* SceneManager::ActiveScene() {
    return ObjectHost::Current().ActiveScene();
}

Scene* SceneManager::BuildingScene() {
    // TryCurrent lets this be asked with no host live, where Current would abort.
    ObjectHost* host = ObjectHost::TryCurrent();
    return host ? host->BuildingScene() : nullptr;
}

std::string SceneManager::ActiveSceneName() {
    Scene* s = ActiveScene();
    return s ? s->Name() : std::string();
}

int SceneManager::AddLoadedListener(const Trackable& owner, LoadedCallback callback) {
    return ObjectHost::Current().AddLoadedListener(owner, std::move(callback));
}

void SceneManager::RemoveLoadedListener(int token) {
    if (ObjectHost* host = ObjectHost::TryCurrent()) host->RemoveLoadedListener(token);
}

}  // namespace engine
