/*
 * Implements the handles through which callers control tweens. Each control call turns the weak
 * pointer into a strong one through Live, forwards to the node if it is active, and otherwise does
 * nothing or returns a neutral value. Setters return the handle either way, so a chain runs on
 * even when the node is gone. Sequence edits also cast the node to SequenceNode and pass it the
 * child's node.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence_node.h"

namespace engine {

using tween_detail::Node;
using tween_detail::SequenceNode;

// A node can outlive its activity while something still holds it, so a successful lock is not
// enough and IsActive is asked too. The returned pointer keeps the node in memory for the rest of
// the caller's statement or scope.
template <class Self>
std::shared_ptr<Node> TweenControls<Self>::Live() const {
    auto node = node_.lock();
    return node && node->IsActive() ? node : nullptr;
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Values are passed on as given; no range or timing check happens at this level.
    if (auto node = Live()) node->SetDelay(seconds);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (auto node = Live()) node->SetLoops(count, type);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (auto node = Live()) node->SetUnscaled(unscaled);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* target) {
    if (auto node = Live()) node->SetTarget(target);
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::SetLink(const Trackable& owner) {
    if (auto node = Live()) node->SetLink(owner);
    return Chain();
}

// The callback is moved only into a live node; on a dead handle it is discarded when the call
// returns.
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    if (auto node = Live()) node->SetCallback(Node::Event::Start, std::move(callback));
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (auto node = Live()) node->SetCallback(Node::Event::Update, std::move(callback));
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (auto node = Live()) node->SetCallback(Node::Event::Complete, std::move(callback));
    return Chain();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (auto node = Live()) node->SetCallback(Node::Event::Kill, std::move(callback));
    return Chain();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    auto node = Live();  // held, so callbacks cannot free it under us
    if (!node) return;
    // A Complete that returns false, as it does for endless loops, falls through to a plain Kill.
    // When it succeeds it has already ended the tween, so Kill is skipped.
    if (!complete || !node->Complete()) node->Kill();
}

// False covers both a dead handle and a tween that has no end to jump to.
template <class Self>
bool TweenControls<Self>::Complete() const {
    auto node = Live();
    return node && node->Complete();
}

template <class Self>
void TweenControls<Self>::Pause() const {
    if (auto node = Live()) node->SetPaused(true);
}

template <class Self>
void TweenControls<Self>::Play() const {
    if (auto node = Live()) node->SetPaused(false);
}

// The strong pointer is dropped at once, so the answer describes only the moment of the call.
template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto node = Live();
    return node && node->IsPlaying();
}

// A dead handle reads 0, just like a tween that has not begun; IsActive tells them apart.
template <class Self>
float TweenControls<Self>::Elapsed() const {
    auto node = Live();
    return node ? node->Elapsed() : 0.0f;
}

template <class Self>
float TweenControls<Self>::Position() const {
    auto node = Live();
    return node ? node->Position() : 0.0f;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    auto node = Live();
    return node ? node->Duration(includeLoops) : 0.0f;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    auto node = Live();
    return node ? node->CompletedLoops() : 0;
}

// The header declares both instantiations extern, so other files link to the bodies generated
// here. These lines must stay below the member definitions, because an explicit instantiation
// covers only members already defined. Another handle type would need its own pair of
// declarations.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// Shares the sequence's node instead of making one, so both handles steer the same timeline.
Tween::Tween(const Sequence& sequence) : TweenControls(sequence.node_) {}

Tween& Tween::SetEase(Ease ease) {
    if (auto node = Live()) node->SetEase(ease);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto node = Live()) node->SetRelative(relative);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto node = Live()) node->SetSpeedBased(speedBased);
    return *this;
}

namespace {

// Handles to a sequence are only ever made over a SequenceNode.
SequenceNode* AsSequence(const std::shared_ptr<Node>& node) {
    // The cast is unchecked and relies on the rule above. The raw pointer stays valid only while
    // the caller holds `node`.
    return static_cast<SequenceNode*>(node.get());
}

}  // namespace

// The child is fetched with lock, not Live, so an empty or finished handle still reaches
// SequenceNode, which refuses and logs it there.
Sequence& Sequence::Append(const Tween& tween) {
    if (auto node = Live()) AsSequence(node)->Append(tween.node_.lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto node = Live()) AsSequence(node)->Join(tween.node_.lock());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto node = Live()) AsSequence(node)->Insert(atTime, tween.node_.lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto node = Live()) AsSequence(node)->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto node = Live()) AsSequence(node)->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto node = Live()) AsSequence(node)->AppendCallback(std::move(callback));
    return *this;
}

// The node's bool result is dropped here as in the other edits: a refused edit shows only in the
// log, and the chain goes on.
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto node = Live()) AsSequence(node)->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
