#pragma once

#include <string>
#include <vector>

namespace engine::device {

// The system clipboard. Headless: a text kept in memory, with every text set on it.
class Clipboard {
public:
    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    const std::vector<std::string>& History() const { return history_; }

private:
    std::string text_;
    std::vector<std::string> history_;
};

}  // namespace engine::device
