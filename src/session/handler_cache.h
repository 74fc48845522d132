#pragma once
// What handlers keep for the life of a session, one object of each type, made on its first
// use: the components a handler reaches on every run, resolved by name once, and what it
// needs to tell whether its inputs changed since its last run.

#include <memory>
#include <vector>

namespace wattora {

struct MainWindowState;

class HandlerCache {
 public:
  HandlerCache() = default;
  HandlerCache(const HandlerCache&) = delete;
  HandlerCache& operator=(const HandlerCache&) = delete;

  // The session's T, made as T(state) on the first call.
  template <typename T>
  T& Get(MainWindowState& state) {
    const void* tag = &kTag<T>;
    for (const Slot& slot : slots_) {
      if (slot.tag == tag) return *static_cast<T*>(slot.object.get());
    }
    // Made before it is filed, so that a T whose making fails leaves nothing behind.
    auto object = std::make_unique<T>(state);
    T& made = *object;
    slots_.push_back({tag, Owner(object.release(), [](void* p) { delete static_cast<T*>(p); })});
    return made;
  }

  // Forgets everything kept: each handler resolves its components and works out its texts
  // and points afresh on its next run, as in a new session.
  void Clear() { slots_.clear(); }

 private:
  // One address per type: the type's key.
  template <typename T>
  static constexpr char kTag = 0;

  using Owner = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    const void* tag;
    Owner object;
  };
  std::vector<Slot> slots_;
};

}  // namespace wattora
