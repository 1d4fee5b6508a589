#pragma once
// Scenes: a build list of named builder functions, loaded by name or build index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class Trackable;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    std::vector<Object*> RootObjects() const;

private:
    friend class Object;
    class Trackable;
    friend class World;
    friend class Transform;
    friend void DontDestroyOnLoad(Object*);
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> roots_;
};

// Builds a scene's objects with Object::Create; hooks run after it returns.
using SceneBuilder = std::function<void()>;

// The build's scene list: name -> build index -> builder. Process-wide.
class SceneList {
public:
    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    static int Add(const std::string& name, SceneBuilder build);  // returns the build index
    static int IndexOf(const std::string& name);                  // -1 when unknown
    static const Entry* At(int index);
    static int Count();
    static void Clear();
};

enum class LoadMode { Single };

// A load that completes in the background and waits for activation when asked to.
struct AsyncLoad {
    int buildIndex = -1;
    float progress = 0;  // reaches 0.9 when ready, 1 when activated
    bool allowActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    // Takes effect after the current frame. Unknown names are logged and change nothing.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    static void ReloadActiveScene();
    static Scene* ActiveScene();
    static std::string ActiveSceneName();
    // The scene whose builder is running, so that code called from a builder can find what was built
    // before it; none outside a build.
    static Scene* BuildingScene();

    // After the new scene's create and enable hooks, before its first-frame hooks. The listener
    // belongs to its owner (a component or object) and is dropped when the owner is destroyed.
    using LoadedCallback = std::function<void(Scene&, LoadMode)>;
    static int AddLoadedListener(const Trackable& owner, LoadedCallback callback);
    static void RemoveLoadedListener(int token);
};

}  // namespace engine
