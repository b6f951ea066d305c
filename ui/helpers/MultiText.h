/*
 * Each setter wraps one label call in a lambda and hands it to ForEach, which runs it on the
 * labels in the list, so the handling of empty references stays in one place.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"

// Sets one text or text property on several labels at once, in list order.
class MultiText : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::TextLabel>> texts;

    void SetText(const std::string& text) {
        ForEach([&](engine::ui::TextLabel& t) { t.SetText(text); });
    }
    void SetColor(const engine::Color& color) {
        ForEach([&](engine::ui::TextLabel& t) { t.SetColor(color); });
    }
    void SetFontSize(float size) {
        ForEach([&](engine::ui::TextLabel& t) { t.SetFontSize(size); });
    }
    void SetFontStyle(int style) {
        ForEach([&](engine::ui::TextLabel& t) { t.SetFontStyle(style); });
    }
    void SetFontWeight(engine::ui::TextLabel::FontWeight weight) {
        ForEach([&](engine::ui::TextLabel& t) { t.SetFontWeight(weight); });
    }

private:
    // A reference that yields no label is skipped and the rest are still set; a label listed twice
    // is set twice.
    template <class F>
    void ForEach(F&& set) {
        for (const auto& ref : texts)
            if (engine::ui::TextLabel* label = ref.get()) set(*label);
    }
};
