#pragma once
// The base of the game's components and the game's event bus. A component takes part in an event by
// overriding its handler; it is put on that event's chain when it is created, and every broadcast
// calls the handlers of the chain in ascending priority, equal priorities in subscription order.
//
// Which handlers a class overrides is worked out at compile time from the types of its handler
// members (see HandledBy), so derived classes extend the set of their bases without listing it.
// Handlers are public so that check can see them; a member of a handler's name that is not an
// override of it stops the build.

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "games/skyhoop/bus/chain.h"
#include "games/skyhoop/bus/event.h"

namespace skyhoop {

class Challenge;

class Neuron : public engine::Component, public IPriority {
public:
    using Chains = std::map<Event, Chain<Neuron>>;

    int GetPriority() const override { return 0; }

    // Subscribes to the events this class handles. A class that replaces it calls it.
    void OnCreate() override;
    // Leaves every chain, so nothing destroyed is reached by a later broadcast.
    void OnDestroy() override;

    virtual void OnNewGame(Challenge* /*challenge*/) {}
    virtual void OnStartGame() {}
    virtual void OnPassHoop(int /*swish*/) {}
    virtual void OnPause() {}
    virtual void OnUnpause() {}
    virtual void OnGameOver(GameOverType /*type*/) {}
    virtual void OnContinue() {}
    virtual void OnBackToMenu() {}

    // The events whose handlers the most derived class overrides; the generic bases answer it.
    virtual EventSet HandledEvents() const = 0;

    // Broadcasters: synchronous, re-entrant. An event without a chain calls nothing and is logged.
    static void NewGame(Challenge* challenge);
    static void StartGame();
    static void PassHoop(int swish);
    static void Pause();
    static void Unpause();
    static void GameOver(GameOverType type);
    static void Continue();
    static void BackToMenu();

    // Handler name ("OnPassHoop") to event.
    static const std::map<std::string, Event>& EventNames();
    // None before the first subscription and after the listener table was dropped.
    static const Chain<Neuron>* ChainOf(Event event);
    static bool HasListenerTable() { return neurons_ != nullptr; }
    // The back action drops the table; the next subscription starts a new one.
    static void DropListenerTable() { neurons_.reset(); }

    template <class T>
    static constexpr EventSet HandledBy();

private:
    template <class F>
    static void Broadcast(Event event, F&& call);

    static inline std::shared_ptr<Chains> neurons_;
};

namespace detail {

template <class M>
struct HandlerType;
template <class C, class R, class... A>
struct HandlerType<R (C::*)(A...)> {
    using Class = C;
    using Signature = R(A...);
};

template <class Mine, class Base>
constexpr bool Overrides() {
    static_assert(
        std::is_same_v<typename HandlerType<Mine>::Signature, typename HandlerType<Base>::Signature>,
        "a member named like a bus handler must override it");
    return !std::is_same_v<typename HandlerType<Mine>::Class, Neuron>;
}

}  // namespace detail

template <class T>
constexpr EventSet Neuron::HandledBy() {
    using detail::Overrides;
    EventSet s;
    if (Overrides<decltype(&T::OnNewGame), decltype(&Neuron::OnNewGame)>()) s = s.With(Event::NewGame);
    if (Overrides<decltype(&T::OnStartGame), decltype(&Neuron::OnStartGame)>()) s = s.With(Event::StartGame);
    if (Overrides<decltype(&T::OnPassHoop), decltype(&Neuron::OnPassHoop)>()) s = s.With(Event::PassHoop);
    if (Overrides<decltype(&T::OnPause), decltype(&Neuron::OnPause)>()) s = s.With(Event::Pause);
    if (Overrides<decltype(&T::OnUnpause), decltype(&Neuron::OnUnpause)>()) s = s.With(Event::Unpause);
    if (Overrides<decltype(&T::OnGameOver), decltype(&Neuron::OnGameOver)>()) s = s.With(Event::GameOver);
    if (Overrides<decltype(&T::OnContinue), decltype(&Neuron::OnContinue)>()) s = s.With(Event::Continue);
    if (Overrides<decltype(&T::OnBackToMenu), decltype(&Neuron::OnBackToMenu)>())
        s = s.With(Event::BackToMenu);
    return s;
}

}  // namespace skyhoop
