#include "platform/desktop_ports.h"

#include "engine/cue_files.h"

namespace zidolom {

namespace {

std::vector<std::string> cueFilesIn(const QString& folder) {
    const std::array<std::string, 4> paths = cuePaths(folder.toStdString());
    return {paths.begin(), paths.end()};
}

}  // namespace

DesktopPorts::DesktopPorts(const QString& cueFolder)
    : cueDirectory(cueFolder), cues(cueFilesIn(cueFolder)) {}

}  // namespace zidolom
