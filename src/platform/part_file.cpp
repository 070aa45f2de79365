#include "platform/part_file.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <cstdio>

#include "system/part_files.h"

namespace zidolom {

namespace {

// Names another program may have taken as well are tried again, a few times.
constexpr int kNameTries = 8;
constexpr char kEnding[] = ".part";
constexpr std::size_t kTagLength = 8;
// ".NAME." before the tag and ".part" after it.
constexpr std::size_t kAroundStem = 2 + kTagLength + sizeof kEnding - 1;
constexpr std::size_t kLongestStem = PartFile::kLongestName - kAroundStem;

std::string hexTag(quint32 value) {
    char tag[kTagLength + 1];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(value));
    return tag;
}

struct Place {
    std::string folder;
    std::string name;
};

Place placeOf(const std::string& target) {
    const auto slash = target.rfind('/');
    if (slash == std::string::npos) return {".", target};
    return {slash == 0 ? "/" : target.substr(0, slash), target.substr(slash + 1)};
}

std::string inFolder(const Place& place, const std::string& name) {
    return place.folder == "/" ? "/" + name : place.folder + "/" + name;
}

// The target's name as its parts carry it: a name too long to carry whole is
// cut, and ends in a tag of the whole, so that every part of one target, and
// only of it, shares it.
std::string stemOf(const std::string& name) {
    if (name.size() <= kLongestStem) return name;
    const QByteArray whole =
        QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256);
    const std::string tag = whole.toHex().left(kTagLength).toStdString();
    return name.substr(0, kLongestStem - kTagLength - 1) + "~" + tag;
}

// ".clip.mp4.03fa9c2e.part"
bool isPartOf(const std::string& name, const std::string& stem) {
    if (name.size() != stem.size() + kAroundStem || name[0] != '.' ||
        name.compare(1, stem.size(), stem) != 0 || name[stem.size() + 1] != '.' ||
        !name.ends_with(kEnding)) {
        return false;
    }
    const std::string tag = name.substr(stem.size() + 2, kTagLength);
    return tag.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A part nobody locks, and so nobody writes, goes; one whose writer lives is
// never touched.
void removeLeftOvers(const Place& place, const std::string& stem) {
    for (const std::string& name : namesInFolder(place.folder)) {
        if (isPartOf(name, stem)) removeUnlessHeld(inFolder(place, name));
    }
}

}  // namespace

std::variant<std::unique_ptr<PartFile>, std::string> PartFile::beside(const std::string& target) {
    const Place place = placeOf(target);
    const std::string stem = stemOf(place.name);
    removeLeftOvers(place, stem);
    std::error_code why = std::make_error_code(std::errc::resource_unavailable_try_again);
    for (int i = 0; i < kNameTries && why == std::errc::resource_unavailable_try_again; ++i) {
        const std::string tag = hexTag(QRandomGenerator::global()->generate());
        const std::string path = inFolder(place, "." + stem + "." + tag + kEnding);
        auto made = makeHeldPart(path);
        if (auto* held = std::get_if<std::unique_ptr<HeldPart>>(&made)) {
            return std::unique_ptr<PartFile>(new PartFile(path, target, std::move(*held)));
        }
        why = std::get<std::error_code>(made);
    }
    return "cannot write into " + place.folder + ": " + why.message();
}

PartFile::~PartFile() {
    if (!inPlace_) removeName(part_);
}

std::optional<std::string> PartFile::putInPlace(bool replace) {
    const std::error_code error = renameFile(part_, target_, replace);
    if (error == std::errc::file_exists && !replace) {
        return target_ + ": already exists (--overwrite replaces it)";
    }
    if (error) return target_ + ": " + error.message();
    inPlace_ = true;
    return std::nullopt;
}

}  // namespace zidolom
