#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The headless text model: with the rich-text tags removed, every character advances
// 0.5 x its font size (size tags scale it) and every line is 1.2 x the label's font size tall.
// Lines break at '\n' and at <br>. Characters are UTF-8 code points.
class TextMetrics {
public:
    static constexpr float kAdvancePerFontSize = 0.5f;
    static constexpr float kLineHeightPerFontSize = 1.2f;

    struct Line {
        float width = 0.0f;
        int firstChar = 0;  // index into the plain text's code points
        int charCount = 0;
    };
    // The part of one link that lies on one line; x is measured from the line's start.
    struct LinkSpan {
        std::string id;
        int line = 0;
        float xStart = 0.0f;
        float xEnd = 0.0f;
    };
    struct Layout {
        std::vector<Line> lines;
        std::vector<LinkSpan> links;
        float width = 0.0f;  // the widest line
        float height = 0.0f;
        float lineHeight = 0.0f;
        void Clear();
    };

    // The text without its tags; with `richText` off the text is returned unchanged.
    static std::string StripTags(std::string_view text, bool richText = true);
    // Measures into `out`, reusing its buffers.
    static void Measure(std::string_view text, float fontSize, bool richText, Layout& out);
    static Layout Measure(std::string_view text, float fontSize, bool richText = true);
};

}  // namespace engine::ui
