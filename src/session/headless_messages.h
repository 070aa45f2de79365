#pragma once

#include <string>

#include "records/record_ports.h"

namespace zidolom {

// A message box with no screen: a scripted game's messages are reported in
// its state lines, so here only the last one and a count are kept.
class HeadlessMessages : public MessageBox {
  public:
    void MsgBox(const std::string& text, const std::string&) override {
        last = text;
        ++shown;
    }

    std::string last;
    long long shown = 0;
};

}  // namespace zidolom
