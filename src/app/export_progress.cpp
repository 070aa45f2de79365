#include "app/export_progress.h"

#include <utility>

#include "session/play_time.h"
#include "system/told_line.h"

namespace zidolom {

namespace {

using Clock = std::chrono::steady_clock;

// Often enough to see it move, seldom enough to cost nothing.
constexpr auto kShownEvery = std::chrono::milliseconds(250);
// Erases the rest of the terminal's line.
constexpr char kEraseToEnd[] = "\x1b[K";

}  // namespace

ExportProgress::ExportProgress(std::ostream& terminal, bool shown, std::string name,
                               std::optional<long long> span, int plays)
    : terminal_(terminal),
      shown_(shown),
      name_(std::move(name)),
      span_(span),
      plays_(plays),
      start_(Clock::now()),
      lastShown_(start_) {}

void ExportProgress::at(int play, long long ms) {
    if (!shown_) return;
    const Clock::time_point now = Clock::now();
    // lastShown_ begins at the start time, so an export shorter than a quarter of a second shows
    // no line.
    if (now - lastShown_ < kShownEvery) return;
    lastShown_ = now;
    // The new text may be shorter than the old one, whose tail would otherwise stay visible.
    terminal_ << '\r' << line(play, ms) << kEraseToEnd << std::flush;
}

std::string ExportProgress::line(int play, long long ms) const {
    std::string text = kToldPrefix + name_ + ": ";
    if (!span_ || *span_ <= 0) return text + playClock(ms) + " played";
    const long long whole = *span_ * plays_;
    const long long done = *span_ * play + ms;
    const double part = static_cast<double>(done) / static_cast<double>(whole);
    const auto spent = std::chrono::duration<double>(Clock::now() - start_).count();
    const auto leftMs = static_cast<long long>(part > 0 ? spent * (1 - part) / part * 1000 : 0);
    return text + std::to_string(static_cast<int>(part * 100)) + "% (" + playClock(done) + " of " +
           playClock(whole) + "), " + playClock(leftMs) + " left";
}

std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKilo = 1000;
    constexpr std::uintmax_t kMega = kKilo * kKilo;
    if (bytes < kMega) return std::to_string((bytes + kKilo - 1) / kKilo) + " kB";
    const std::uintmax_t tenths = (bytes + kMega / 20) / (kMega / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

void ExportProgress::done() {
    if (shown_) terminal_ << '\r' << kEraseToEnd << std::flush;
}

}  // namespace zidolom
