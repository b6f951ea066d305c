/*
 * Holds a text with its style settings, measures it through TextMetrics and places the lines in
 * the rect. The measured layout is cached: Layout() fills it on first use, and TextChanged drops
 * it when the text, the rich-text flag or the font size changes. LineBox turns the layout and the
 * alignment into a box per line, and both the mesh and the link lookup use those boxes, so what is
 * drawn and what can be hit agree.
 */
#include "platform/ui/TextLabel.h"

#include "platform/ui/RectTransform.h"

namespace engine::ui {

// The cached layout is left out, so the copy measures again when first asked.
TextLabel::TextLabel(const TextLabel& other)
    : Graphic(other),
      text_(other.text_),
      richText_(other.richText_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      fontWeight_(other.fontWeight_),
      alignment_(other.alignment_),
      gradientEnabled_(other.gradientEnabled_),
      gradient_(other.gradient_) {}

void TextLabel::TextChanged() {
    // The cache must be dropped here, or the sizes, mesh and links would keep describing the old
    // text.
    layoutValid_ = false;
    SetAllDirty();
}

void TextLabel::SetText(std::string_view text) {
    if (text_ == text) return;
    text_ = std::string(text);
    TextChanged();
}

void TextLabel::SetRichText(bool value) {
    if (richText_ == value) return;
    richText_ = value;
    TextChanged();
}

void TextLabel::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    TextChanged();
}

void TextLabel::SetFontStyle(int styles) {
    if (fontStyle_ == styles) return;
    fontStyle_ = styles;
    // Style and weight are not inputs to TextMetrics::Measure, so the layout stays valid and only
    // the vertices are rebuilt.
    SetVerticesDirty();
}

void TextLabel::SetFontWeight(FontWeight weight) {
    if (fontWeight_ == weight) return;
    fontWeight_ = weight;
    SetVerticesDirty();
}

void TextLabel::SetAlignment(TextAnchor alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    // Alignment moves the lines without changing their size; LineBox reads it afresh on each call.
    SetVerticesDirty();
}

void TextLabel::SetEnableVertexGradient(bool value) {
    gradientEnabled_ = value;
    SetVerticesDirty();
}

void TextLabel::SetColorGradient(const VertexGradient& gradient) {
    gradient_ = gradient;
    SetVerticesDirty();
}

// Fills the mutable cache from a const call. The reference points at that cache, so its contents
// change at the next measurement after a text change.
const TextMetrics::Layout& TextLabel::Layout() const {
    if (!layoutValid_) {
        TextMetrics::Measure(text_, fontSize_, richText_, layout_);
        layoutValid_ = true;
    }
    return layout_;
}

float TextLabel::preferredWidth() const { return Layout().width; }
float TextLabel::preferredHeight() const { return Layout().height; }

Vector2 TextLabel::GetPreferredValues(std::string_view text) const {
    // Measured into a local layout, so the label's own cache is untouched.
    const TextMetrics::Layout l = TextMetrics::Measure(text, fontSize_, richText_);
    return {l.width, l.height};
}

int TextLabel::characterCount() const {
    int count = 0;
    for (const auto& line : Layout().lines) count += line.charCount;
    return count;
}

// `line` must be an index into the layout's lines; it is not checked, and an empty text has no
// lines at all.
Rect TextLabel::LineBox(int line) const {
    const TextMetrics::Layout& l = Layout();
    const Rect r = rectTransform().rect();
    const int a = static_cast<int>(alignment_);
    // The enum runs row by row, three to a row: MiddleRight is 5, so column 5 % 3 = 2 and row 5 /
    // 3 = 1.
    const int column = a % 3, row = a / 3;
    float top = r.yMax();
    if (row == 1) top = r.center().y + l.height * 0.5f;
    if (row == 2) top = r.yMin() + l.height;
    const float width = l.lines[static_cast<std::size_t>(line)].width;
    float x = r.xMin();
    if (column == 1) x = r.center().x - width * 0.5f;
    if (column == 2) x = r.xMax() - width;
    return Rect(x, top - l.lineHeight * static_cast<float>(line + 1), width, l.lineHeight);
}

std::optional<std::string> TextLabel::FindLinkAt(Vector2 screenPoint, const render::Camera* camera) const {
    const TextMetrics::Layout& l = Layout();
    if (l.links.empty()) return std::nullopt;
    Vector2 local;
    if (!rectTransform().ScreenPointToLocalPoint(screenPoint, camera, local)) return std::nullopt;
    for (const TextMetrics::LinkSpan& span : l.links) {
        const Rect box = LineBox(span.line);
        // Span positions count from the start of the line, so the aligned box's x is added. A link
        // broken over lines has one span on each, all with the same id.
        const Rect linkBox(box.x + span.xStart, box.y, span.xEnd - span.xStart, box.height);
        if (linkBox.Contains(local)) return span.id;
    }
    return std::nullopt;
}

void TextLabel::OnPopulateMesh(VertexHelper& mesh) {
    // One quad per line, over the line's box: enough for bounds and colour checks headless.
    const TextMetrics::Layout& l = Layout();
    const Color base = drawnColor();
    for (int i = 0; i < static_cast<int>(l.lines.size()); ++i) {
        // An empty line gets no quad but keeps its place, since LineBox works from the line index.
        if (l.lines[static_cast<std::size_t>(i)].charCount == 0) continue;
        const Rect box = LineBox(i);
        const int first = mesh.currentVertCount();
        mesh.AddRectQuad(box, Color32(base));
        if (gradientEnabled_) {
            // The order must match the order in which AddRectQuad appends its four vertices, or
            // the colours land on the wrong corners.
            const Color corners[4] = {gradient_.bottomLeft, gradient_.topLeft, gradient_.topRight, gradient_.bottomRight};
            for (int k = 0; k < 4; ++k) {
                UIVertex v = mesh.GetVertex(first + k);
                v.color = Color32(base * corners[k]);
                mesh.SetVertex(first + k, v);
            }
        }
    }
}

}  // namespace engine::ui
