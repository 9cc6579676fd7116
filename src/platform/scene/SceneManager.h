#pragma once
// Scenes by name. A scene is a builder function that creates its objects,
// templates and widgets. Loading destroys every object not marked to live
// across loads, then builds the new scene; it takes effect at the end of the
// frame in which it was asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  // 0..0.9 while the scene's pictures load, 1 once the scene is active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load waits at 0.9 without activating the scene.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // `preload` lists the asset paths an asynchronous load has ready before
  // the scene is built: all are started in its first frame, and each frame
  // counts at most one more as ready (they give the progress its steps). A
  // direct load starts them once the scene is built, ahead of need.
  static void Register(const std::string& name, Builder builder, std::vector<std::string> preload = {});
  // The same with the list asked for each time the scene loads (a scene
  // whose pictures depend on the player's progress).
  using PreloadList = std::function<std::vector<std::string>()>;
  static void RegisterPreloading(const std::string& name, Builder builder, PreloadList preload);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();

  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& activeSceneName();
  // A LoadScene asked for in this frame, not yet built.
  static bool IsLoadPending();
  // Names of the scenes loaded since start, in order.
  static const std::vector<std::string>& loadedScenes();

  // How an asset is preloaded (the renderer decodes its texture on worker
  // threads): called again each frame until it answers that the asset is
  // ready. By default the file is only located.
  static inline std::function<bool(const std::string&)> preloader;

  // Frame-loop moments.
  static void AdvanceAsyncLoads();
  static void ProcessPendingLoad();
  static void Reset();
};

}  // namespace engine
