/*
 * Appends each message to a list, title first although text arrives first.
 */
#include "support/recorded_messages.h"

namespace zidolom {

void RecordedMessages::MsgBox(const std::string& text, const std::string& title) {
    shown_.push_back({title, text});
}

}  // namespace zidolom
