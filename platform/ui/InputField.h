#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine::ui {

class Graphic;
class TextLabel;

// A one-line (or multi-line) text entry. Clicking or selecting it starts an edit; while focused
// it takes the text typed each frame from the input (and Backspace and Return keys). Typed
// characters are filtered by the content type and cut at the character limit (in characters, 0 =
// none). onValueChanged is raised when the text changes, onSubmit on Return in a one-line field,
// and onEndEdit with the final text when the edit ends.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    // Set from code: cut to the limit, not filtered.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

    TextLabel* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(TextLabel* label);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: raises onEndEdit with the text.
    void DeactivateInputField();

    // What typing does while focused (also usable from tests): appends the characters the
    // content type accepts, up to the limit; '\b' erases, a new line submits a one-line field.
    void AppendText(std::string_view typed);
    void Backspace();
    // Return in a one-line field: onSubmit, then the edit ends.
    void Submit();

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string_view text, bool sendCallback);
    bool Accepts(char32_t c) const;
    void UpdateLabel();
    bool AppendCodePoint(std::string_view encoded, char32_t c);

    std::string text_;
    Ref<TextLabel> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
};

}  // namespace engine::ui
