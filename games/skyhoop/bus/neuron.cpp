/*
 * Keeps one priority-ordered chain of subscribers per event in a table shared by all components,
 * and delivers a broadcast by walking the chain of its event. Creation puts a component on the
 * chains of the events it handles, and destruction takes it off again. The static broadcasters
 * differ just in the handler they call and the argument they pass on.
 */
#include "games/skyhoop/bus/neuron.h"

#include "engine/core/log.h"

namespace skyhoop {

std::string_view EventName(Event event) {
    switch (event) {
        case Event::NewGame:
            return "NewGame";
        case Event::StartGame:
            return "StartGame";
        case Event::PassHoop:
            return "PassHoop";
        case Event::Pause:
            return "Pause";
        case Event::Unpause:
            return "Unpause";
        case Event::GameOver:
            return "GameOver";
        case Event::Continue:
            return "Continue";
        case Event::BackToMenu:
            return "BackToMenu";
    }
    return "?";
}

// The map is built on the first call and kept for the rest of the run; Event::PassHoop, for
// example, is found under "OnPassHoop".
const std::map<std::string, Event>& Neuron::EventNames() {
    static const std::map<std::string, Event> names = [] {
        std::map<std::string, Event> m;
        for (Event e : kEvents) m.emplace("On" + std::string(EventName(e)), e);
        return m;
    }();
    return names;
}

void Neuron::OnCreate() {
    if (!neurons_) neurons_ = std::make_shared<Chains>();
    // The virtual call sees the overrides of the most derived class because this runs after
    // construction; in the constructor it would not.
    EventSet handled = HandledEvents();
    for (Event e : kEvents) {
        if (!handled.Has(e)) continue;
        Chain<Neuron>& chain = (*neurons_)[e];
        // Chain::Add accepts duplicates, so without this check a second OnCreate would make the
        // handler run twice per broadcast.
        if (!chain.Contains(this)) chain.Add(this);
    }
}

void Neuron::OnDestroy() {
    if (!neurons_) return;
    // Emptied chains stay in the table, so a broadcast to one of them calls nothing and logs no
    // warning.
    for (auto& [event, chain] : *neurons_) chain.Remove(this);
}

const Chain<Neuron>* Neuron::ChainOf(Event event) {
    if (!neurons_) return nullptr;
    auto it = neurons_->find(event);
    return it == neurons_->end() ? nullptr : &it->second;
}

template <class F>
void Neuron::Broadcast(Event event, F&& call) {
    // Held for the walk: a handler may drop the table.
    std::shared_ptr<Chains> table = neurons_;
    auto it = table ? table->find(event) : Chains::iterator{};
    if (!table || it == table->end()) {
        engine::Log::Warning("Neuron: no subscriber for the event " + std::string(EventName(event)));
        return;
    }
    for (Neuron* n : it->second) call(*n);
}

void Neuron::NewGame(Challenge* challenge) {
    Broadcast(Event::NewGame, [challenge](Neuron& n) { n.OnNewGame(challenge); });
}
void Neuron::StartGame() {
    Broadcast(Event::StartGame, [](Neuron& n) { n.OnStartGame(); });
}
void Neuron::PassHoop(int swish) {
    Broadcast(Event::PassHoop, [swish](Neuron& n) { n.OnPassHoop(swish); });
}
void Neuron::Pause() {
    Broadcast(Event::Pause, [](Neuron& n) { n.OnPause(); });
}
void Neuron::Unpause() {
    Broadcast(Event::Unpause, [](Neuron& n) { n.OnUnpause(); });
}
void Neuron::GameOver(GameOverType type) {
    Broadcast(Event::GameOver, [type](Neuron& n) { n.OnGameOver(type); });
}
void Neuron::Continue() {
    Broadcast(Event::Continue, [](Neuron& n) { n.OnContinue(); });
}
void Neuron::BackToMenu() {
    Broadcast(Event::BackToMenu, [](Neuron& n) { n.OnBackToMenu(); });
}

}  // namespace skyhoop
