#pragma once
// A one-line text entry. A click selects it for editing; while selected, typed keys (letters,
// digits, space; Backspace deletes, Return ends, Escape ends) and AppendText (from a text-input
// source) edit it. The text shows in its text widget, the placeholder while it is empty.

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Graphic;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    const std::string& GetText() const { return text_; }
    // Filtered by the content type and cut to the limit.
    void SetText(const std::string& text) { Assign(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Assign(text, false); }
    Event<const std::string&>& ValueChanged() { return valueChanged_; }
    Event<const std::string&>& EditEnded() { return editEnded_; }

    Text* TextComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);
    // Code points; 0: no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Inserts typed text at the end (while focused and not read-only); characters the content type
    // refuses are dropped.
    void AppendText(std::string_view utf8);
    void Backspace();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Assign(const std::string& text, bool notify);
    std::string Filter(std::string_view utf8, std::string_view existing) const;
    void UpdateLabel();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    Event<const std::string&> valueChanged_;
    Event<const std::string&> editEnded_;
};

}  // namespace engine::ui
