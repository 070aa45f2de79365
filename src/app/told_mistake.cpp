#include "told_mistake.h"

#include <iostream>

#include "script/script_words.h"
#include "system/told_line.h"

namespace zidolom {

int mistake(const std::string& what) {
    tell(std::cerr) << escaped(what) << std::endl;
    return kMistake;
}

int optionMistake(const std::string& what) {
    tell(std::cerr) << escaped(what) << "\nTry 'zidolom --help' for more information." << std::endl;
    return kMistake;
}

}  // namespace zidolom
