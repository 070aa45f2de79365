#pragma once

#include <string>
#include <vector>

#include "records/record_ports.h"

namespace zidolom {

// A message box that only remembers what it was asked to show.
class RecordedMessages : public MessageBox {
  public:
    struct Message {
        std::string title;
        std::string text;
    };

    void MsgBox(const std::string& text, const std::string& title) override;

    const std::vector<Message>& shown() const { return shown_; }

  private:
    std::vector<Message> shown_;
};

}  // namespace zidolom
