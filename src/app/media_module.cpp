#include "app/media_module.h"

#include <elf.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <filesystem>
#include <fstream>
#include <optional>

namespace zidolom {

namespace {

template <typename Part>
bool readAt(std::ifstream& file, std::uintmax_t offset, Part& part) {
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&part), sizeof part));
}

// Whether the module holds every byte its headers say it holds: a copy cut
// short part-way would be mapped past its end by the loader, and the first
// touch of a page it lacks kills the program. What is no module of this
// machine's kind at all is left to the loader, which refuses it.
bool cutShort(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return false;
    Elf64_Ehdr header{};
    if (!readAt(file, 0, header)) return size >= SELFMAG;
    if (std::string_view(reinterpret_cast<const char*>(header.e_ident), SELFMAG) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) {
        return false;
    }
    // The section headers come last: a module cut anywhere lacks them.
    if (header.e_shoff + std::uintmax_t{header.e_shnum} * header.e_shentsize > size ||
        header.e_phoff + std::uintmax_t{header.e_phnum} * sizeof(Elf64_Phdr) > size) {
        return true;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(file, header.e_phoff + i * sizeof segment, segment)) return true;
        if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > size) return true;
    }
    return false;
}

}  // namespace

std::variant<const MediaLibrary*, std::string> loadMediaModule() {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/zidolom-media");
    const std::string file = QFile::encodeName(path).toStdString() + ".so";
    if (cutShort(file)) {
        return "this build cannot export: FFmpeg's module " + file +
               " is damaged (cut short); build or install the game again";
    }
    QLibrary module(path);
    using Entry = const MediaLibrary* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve("zidolomMediaLibrary"));
    if (entry == nullptr) {
        return "this build cannot export: FFmpeg's module is missing (" +
               module.errorString().toStdString() + ")";
    }
    return entry();
}

}  // namespace zidolom
