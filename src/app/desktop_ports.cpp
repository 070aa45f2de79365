#include "app/desktop_ports.h"

namespace zidolom {

DesktopPorts::DesktopPorts(const QString& cueFolder) : cues(cueFilesIn(cueFolder.toStdString())) {}

}  // namespace zidolom
