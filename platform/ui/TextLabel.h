#pragma once

#include "platform/runtime/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextMetrics.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// A text on the UI. The text keeps its rich-text tags exactly as given (<b>, <color=...>,
// <size=50%>, <link="id">); sizes follow the headless metrics of TextMetrics. The preferred size
// is the size of the text without wrapping; the lines are placed in the rect by the alignment.
class TextLabel : public Graphic, public ILayoutElement {
public:
    enum FontStyles : int {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4,
        LowerCase = 8,
        UpperCase = 16,
        SmallCaps = 32,
        Strikethrough = 64,
    };
    enum class FontWeight { Thin = 100, ExtraLight = 200, Light = 300, Regular = 400, Medium = 500,
                            SemiBold = 600, Bold = 700, Heavy = 800, Black = 900 };
    // Colours of the four corners, applied over the label's colour when enabled.
    struct VertexGradient {
        Color topLeft = Color::white();
        Color topRight = Color::white();
        Color bottomLeft = Color::white();
        Color bottomRight = Color::white();
    };

    TextLabel() = default;
    TextLabel(const TextLabel& other);

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    // The text without its tags.
    std::string plainText() const { return TextMetrics::StripTags(text_, richText_); }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    int fontStyle() const { return fontStyle_; }
    void SetFontStyle(int styles);
    FontWeight fontWeight() const { return fontWeight_; }
    void SetFontWeight(FontWeight weight);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool enableVertexGradient() const { return gradientEnabled_; }
    void SetEnableVertexGradient(bool value);
    const VertexGradient& colorGradient() const { return gradient_; }
    void SetColorGradient(const VertexGradient& gradient);
    // The material the glyphs draw with (the graphic's material).
    const std::shared_ptr<render::Material>& fontMaterial() const { return material(); }
    void SetFontMaterial(std::shared_ptr<render::Material> material) { SetMaterial(std::move(material)); }

    // Unwrapped size of the whole text.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    // Preferred size of another text with this label's settings.
    Vector2 GetPreferredValues(std::string_view text) const;
    // The size the text takes when drawn: its lines' widest width and their height.
    float renderedWidth() const { return preferredWidth(); }
    float renderedHeight() const { return preferredHeight(); }
    int lineCount() const { return static_cast<int>(Layout().lines.size()); }
    int characterCount() const;

    // The id of the link under a screen point, if any.
    std::optional<std::string> FindLinkAt(Vector2 screenPoint, const render::Camera* camera) const;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    const TextMetrics::Layout& Layout() const;
    void TextChanged();
    // Where line `line` starts and its baseline box, in local coordinates.
    Rect LineBox(int line) const;

    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36.0f;
    int fontStyle_ = Normal;
    FontWeight fontWeight_ = FontWeight::Regular;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool gradientEnabled_ = false;
    VertexGradient gradient_;
    mutable TextMetrics::Layout layout_;
    mutable bool layoutValid_ = false;
};

}  // namespace engine::ui
