/*
 * Reads a template's name, giving a shared empty string when it has no entry.
 */
#include "platform/runtime/Template.h"

namespace engine {

const std::string& Template::name() const {
    static const std::string kEmpty;
    return entry_ ? entry_->name : kEmpty;
}

}  // namespace engine
