#include <iostream>

#include "export_request.h"

namespace zidolom {

// Built without FFmpeg's libraries: every export is refused as a mistake.
int exportReplay(ExportRequest) {
    std::cerr << "zidolom: this build cannot export: it was built without FFmpeg's libraries"
              << std::endl;
    return 2;
}

}  // namespace zidolom
