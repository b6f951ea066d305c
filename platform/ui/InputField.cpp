/*
 * Keeps the field's UTF-8 text and shows it through a label and a placeholder. Typed text goes
 * from Update to AppendText, which decodes it one code point at a time, lets AppendCodePoint
 * filter it, then refreshes the label before raising onValueChanged. Text set from code goes
 * through Set, which applies the same limit but not the filter. The focused_ flag spans one edit:
 * ActivateInputField sets it and DeactivateInputField clears it and raises onEndEdit, so that
 * event comes once per edit however it ends.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TextLabel.h"

namespace engine::ui {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte counts as the start of a code
// point.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePointCount(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Decodes one code point at `i` (advancing it); malformed bytes read as themselves.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes should follow: 0xE2 gives 2, so E2 82 AC
    // decodes to 0x20AC.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07u) : extra == 2 ? (b & 0x0Fu) : extra == 1 ? (b & 0x1Fu) : b;
    ++i;
    while (extra-- > 0 && i < s.size() && IsContinuation(s[i])) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    return c;
}

// A limit of 0 or less cuts nothing. Otherwise the cut falls just before the first code point over
// the limit, so a multi-byte character is never split: "aéb" with limit 2 keeps three bytes.
std::string_view CutToCodePoints(std::string_view s, int limit) {
    if (limit <= 0) return s;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(s[i])) {
            if (n == limit) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

// The events and focused_ are left at their defaults, so a copy of a field being edited is not
// itself in an edit.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_) {}

void InputField::Set(std::string_view text, bool sendCallback) {
    const std::string_view cut = CutToCodePoints(text, characterLimit_);
    // Compared after the cut, so text that differs only beyond the limit counts as unchanged and
    // raises nothing.
    if (text_ == cut) return;
    // The copy is made before the assignment, since SetCharacterLimit passes text_ itself and
    // `cut` then views the buffer being replaced.
    text_ = std::string(cut);
    UpdateLabel();
    if (sendCallback) onValueChanged.Raise(text_);
}

void InputField::SetTextComponent(TextLabel* label) {
    textComponent_ = Ref<TextLabel>(label);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Passing the current text through Set again shortens it to the new limit; onValueChanged is
    // raised only if something was cut.
    SetText(text_);
}

// Text already in the field is not filtered again; only its display changes, between stars and
// plain text.
void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (TextLabel* label = textComponent_.get()) {
        // One star per code point rather than per byte, so "é" shows as a single star.
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            label->SetText(std::string(static_cast<std::size_t>(CodePointCount(text_)), '*'));
        else
            label->SetText(text_);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

// Typed characters are only ever appended, so an empty text means `c` would come first; that is
// how '-' is limited to the front of a number. Backspace and new lines never get here, as
// AppendText handles them before the filter.
bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    const std::string& t = text_;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && t.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && t.empty()) || (c == '.' && t.find('.') == std::string::npos);
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name: return c >= 0x80 || IsAsciiLetter(c) || c == ' ' || c == '\'' || c == '-';
        case ContentType::EmailAddress:
            if (c == '@') return t.find('@') == std::string::npos;
            return IsAsciiLetter(c) || IsDigit(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    }
    return true;
}

// Appends the original bytes of `c`, so nothing is encoded again. A false result leaves text_
// untouched.
bool InputField::AppendCodePoint(std::string_view encoded, char32_t c) {
    if (!Accepts(c)) return false;
    if (characterLimit_ > 0 && CodePointCount(text_) >= characterLimit_) return false;
    text_ += encoded;
    return true;
}

void InputField::AppendText(std::string_view typed) {
    if (readOnly_) return;
    bool changed = false;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t start = i;
        const char32_t c = Decode(typed, i);
        if (c == '\b') {
            // Drops the trailing continuation bytes and then the lead byte, so one erase removes a
            // whole code point.
            if (!text_.empty()) {
                while (!text_.empty() && IsContinuation(text_.back())) text_.pop_back();
                if (!text_.empty()) text_.pop_back();
                changed = true;
            }
        } else if (c == '\n' || c == '\r') {
            if (lineType_ == LineType::MultiLineNewline) {
                text_ += '\n';
                changed = true;
            } else {
                // Earlier changes are announced first, so listeners learn of the text before
                // onSubmit. What follows the new line is dropped: "ab\ncd" typed into an empty
                // one-line field submits "ab".
                if (changed) {
                    UpdateLabel();
                    onValueChanged.Raise(text_);
                }
                Submit();
                return;
            }
        } else {
            // The append must stay left of ||; the other way round, it would be skipped once
            // `changed` is true and later characters would be lost.
            changed = AppendCodePoint(typed.substr(start, i - start), c) || changed;
        }
    }
    // One call raises at most one onValueChanged, however many characters it added or erased.
    if (!changed) return;
    UpdateLabel();
    onValueChanged.Raise(text_);
}

void InputField::Backspace() { AppendText("\b"); }

// onSubmit comes before onEndEdit. On a field without focus only onSubmit is raised, as
// DeactivateInputField then returns at once.
void InputField::Submit() {
    onSubmit.Raise(text_);
    DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection changes, so if selecting leads to OnSelect, its call back into this
    // method stops at the guard above.
    focused_ = true;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != &gameObject())
        es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again does not raise onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::Update() {
    if (!focused_) return;
    const std::string typed = input::Input::inputString();
    if (!typed.empty()) AppendText(typed);
    // AppendText may have ended the edit, through a new line or a listener; without this second
    // check the Return key below would submit again.
    if (!focused_) return;
    if (input::Input::GetKeyDown(input::KeyCode::Backspace)) Backspace();
    if (input::Input::GetKeyDown(input::KeyCode::Return)) {
        if (lineType_ == LineType::MultiLineNewline)
            AppendText("\n");
        else
            Submit();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
