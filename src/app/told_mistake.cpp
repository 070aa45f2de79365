#include "told_mistake.h"

#include <iostream>

#include "script/quoted_text.h"

namespace zidolom {

int mistake(const std::string& what) {
    std::cerr << "zidolom: " << script::escaped(what) << std::endl;
    return kMistake;
}

int optionMistake(const std::string& what) {
    std::cerr << "zidolom: " << script::escaped(what)
              << "\nTry 'zidolom --help' for more information." << std::endl;
    return kMistake;
}

}  // namespace zidolom
