#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "records/record_ports.h"

namespace zidolom {

// Thrown from a prompt the script leaves open: the game ended while it was
// asking, so the event that asked goes no further.
struct PromptLeftOpen {};

// The name prompt of a scripted game: it gives the script's answers in order;
// with none left it is cancelled, as a closed box is.
class ScriptedPrompt : public NamePrompt {
  public:
    // A game asks for a name at most once between two ticks; a script that
    // keeps more answers than this waiting is refused rather than fill the memory.
    static constexpr std::size_t kMostWaiting = 64;

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

    // Both throw ScriptError where more than kMostWaiting answers would wait.
    void answer(const std::string& typed);
    // Cancel, like closing the box, answers an empty text.
    void cancel() { answer(std::string{}); }

    // The next prompt shows and then throws PromptLeftOpen; until then, or
    // with false, prompts answer as usual.
    void leaveOpen(bool open) { leaveOpen_ = open; }

  private:
    std::deque<std::string> answers_;
    bool leaveOpen_ = false;
};

}  // namespace zidolom
