#include "app/told_mistake.h"

#include <iostream>

#include "script/quoted_text.h"
#include "system/told_line.h"

namespace zidolom {

int mistake(const std::string& what) {
    tell(std::cerr) << script::escaped(what) << std::endl;
    return kMistake;
}

int optionMistake(const std::string& what) {
    tell(std::cerr) << script::escaped(what) << "\nTry 'zidolom --help' for more information."
                    << std::endl;
    return kMistake;
}

}  // namespace zidolom
