#include "system/replace_file.h"

#include <cstdio>

namespace zidolom {

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace zidolom
