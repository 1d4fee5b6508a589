/*
 * Keeps a UTF-8 string that code and typed keys can edit, and mirrors it into a label and a
 * placeholder. New text passes through Filter on both routes: Assign replaces the whole string,
 * AppendText adds to its end. Editing by key needs focused_, which follows the selection held by
 * UiSystem: selecting sets it, and deselecting or disabling clears it and raises the end-of-edit
 * event. After a change the label is refreshed before listeners are told, so they find both in
 * step.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/input/input.h"
#include "engine/render/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Encodes one code point as one to four bytes: the lead byte carries the length and top bits, and
// the following bytes carry six bits each. U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Relies on NextCodePoint moving i forward, and counts code points rather than bytes, so a
// two-byte letter uses one place of the character limit.
int CodePoints(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        NextCodePoint(text, i);
        ++n;
    }
    return n;
}

// Keys that type themselves; Input reports key names in lower case.
constexpr std::string_view kTypedKeys[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                                           "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x",
                                           "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

// Returns the part of utf8 that may follow existing. The limit, the leading minus and the single
// decimal point are judged against both together, so callers replacing the whole text pass an
// empty existing.
std::string InputField::Filter(std::string_view utf8, std::string_view existing) const {
    std::string out;
    int count = CodePoints(existing);
    bool hasPoint = existing.find('.') != std::string_view::npos;
    bool empty = existing.empty();
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        // Dropped before the limit check, so control characters, line breaks and the replacement
        // character use up no room.
        if (cp == '\n' || cp == '\r' || cp == 0xFFFD || cp < 0x20) continue;
        // The count includes existing text: with a limit of 5 and 4 code points present, one more
        // is accepted and the rest is cut.
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        bool digit = cp >= '0' && cp <= '9';
        bool ok = true;
        switch (contentType_) {
            case ContentType::Standard:
            case ContentType::Password:
                break;
            case ContentType::IntegerNumber:
                // A minus is accepted only as the very first character, so existing and out must
                // both still be empty.
                ok = digit || (cp == '-' && empty && out.empty());
                break;
            case ContentType::DecimalNumber:
                // The point is remembered once seen, so "-1.2.3" becomes "-1.23".
                ok = digit || (cp == '-' && empty && out.empty()) || (cp == '.' && !hasPoint);
                if (cp == '.') hasPoint = true;
                break;
            case ContentType::Alphanumeric:
                // The range test comes first because isalnum is undefined for values that do not
                // fit an unsigned char.
                ok = cp < 0x80 && std::isalnum(static_cast<int>(cp));
                break;
        }
        if (!ok) continue;
        AppendUtf8(out, cp);
        ++count;
    }
    return out;
}

// Builds the filtered copy before touching text_, which lets the setters below pass text_ itself.
// Text that comes out the same raises no event, even with notify set.
void InputField::Assign(const std::string& text, bool notify) {
    std::string filtered = Filter(text, "");
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateLabel();
    if (notify) valueChanged_.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Text already held is filtered again under the new limit: "abcde" with a limit of 3 becomes
    // "abc" and listeners hear of it.
    Assign(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Assign(text_, true);
}

// Brings both widgets in line with text_; either may be unset or gone. A password shows one
// asterisk for each code point, so the label has the length the user typed, not the byte count.
void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        if (contentType_ == ContentType::Password)
            label->SetText(std::string(static_cast<size_t>(CodePoints(text_)), '*'));
        else
            label->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.get()) placeholder->SetEnabled(text_.empty());
}

// Focus goes through the selection when this object is not selected yet. If it is already
// selected, for instance after a direct DeactivateInputField, focus is set here.
void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (UiSystem::Get().Selected() != &object()) {
        UiSystem::Get().SetSelected(&object());
        return;  // OnSelect focuses
    }
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so listeners see the field unfocused and a nested call returns
    // early instead of raising the event twice.
    focused_ = false;
    editEnded_.Invoke(text_);
}

void InputField::AppendText(std::string_view utf8) {
    if (!focused_ || readOnly_) return;
    std::string added = Filter(utf8, text_);
    if (added.empty()) return;
    text_ += added;
    UpdateLabel();
    valueChanged_.Invoke(text_);
}

void InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    // Steps back over continuation bytes (binary 10xxxxxx) to the lead byte, so a whole code point
    // goes: for 0xC3 0xA9 cut moves from 1 to 0.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.resize(cut);
    UpdateLabel();
    valueChanged_.Invoke(text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit while the base class has not yet handled the disable, so an unfinished edit
    // still reports its text.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdate() {
    Selectable::OnUpdate();
    if (!focused_) return;
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Enter") || Input::GetKeyDown("Escape")) {
        // Clearing the selection leaves the end of editing to OnDeselect. If the selection is
        // elsewhere or there is no UI system, the edit is ended directly.
        if (UiSystem* system = UiSystem::Find(); system && system->Selected() == &object())
            system->SetSelected(nullptr);
        else
            DeactivateInputField();
        // Keys pressed in the same frame as the ending key are not added to the text.
        return;
    }
    if (Input::GetKeyDown("Backspace")) Backspace();
    if (Input::GetKeyDown("Space")) AppendText(" ");
    for (std::string_view key : kTypedKeys)
        if (Input::GetKeyDown(key)) AppendText(key);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    if (IsActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

}  // namespace engine::ui
