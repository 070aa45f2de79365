/*
 * Translates between a store's refusal causes and their script words, both ways through one table,
 * so a word that is written reads back as the same cause.
 */
#include "script/refusal_words.h"

#include <utility>

namespace zidolom::script {

namespace {

using Refusal = SettingsStore::Refusal;

// Causes and words must each stay unique, because both lookups stop at the first match. A cause
// without a row gives an empty word.
constexpr std::pair<Refusal, std::string_view> kRefusalWords[] = {
    {Refusal::FolderNotMade, "no-folder"},
    {Refusal::FolderNotWritable, "folder-read-only"},
    {Refusal::FileNotWritable, "file-read-only"},
    {Refusal::NotAFile, "not-a-file"},
    {Refusal::DiskFull, "disk-full"},
    {Refusal::Busy, "busy"},
};

}  // namespace

std::string_view refusalWord(SettingsStore::Refusal cause) {
    for (const auto& [refusal, word] : kRefusalWords) {
        if (refusal == cause) return word;
    }
    return "";
}

std::optional<SettingsStore::Refusal> refusalNamed(std::string_view word) {
    for (const auto& [refusal, name] : kRefusalWords) {
        // The match is exact, case included: "busy" is found, "Busy" gives nothing.
        if (name == word) return refusal;
    }
    return std::nullopt;
}

}  // namespace zidolom::script
