#include "media_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zidolom {

std::variant<const MediaLibrary*, std::string> loadMediaModule() {
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/zidolom-media"));
    using Entry = const MediaLibrary* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve("zidolomMediaLibrary"));
    if (entry == nullptr) {
        return "this build cannot export: FFmpeg's module is missing (" +
               module.errorString().toStdString() + ")";
    }
    return entry();
}

}  // namespace zidolom
