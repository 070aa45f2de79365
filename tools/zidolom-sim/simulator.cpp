#include "zidolom-sim/simulator.h"

#include <cstdio>

#include "engine/playfield.h"
#include "script/command_kinds.h"
#include "script/json_line.h"
#include "script/state_fields.h"
#include "script/state_json.h"
#include "session/solid_pictures.h"
#include "zidolom-sim/closing_tally.h"

namespace zidolom {

// The runner is given the headless stage and the address of answers_, so both members are declared
// before it and outlive it.
Simulator::Simulator()
    : runner_(headless_.stage(), std::nullopt,
              [](const script::Load& load) { return solidPictures(load); },
              {.answers = &answers_, .keepLog = true}) {}

void Simulator::run(const script::Command& command, std::string& out) {
    if (script::notFromAGame(command).empty()) {
        runner_.run(command);
        out += answers_.str();
        answers_.str({});
        return;
    }
    if (script::needsGame(command)) runner_.game();
    std::visit(
        [&](const auto& parsed) {
            if constexpr (requires { carry(parsed, out); }) carry(parsed, out);
        },
        command);
}

void Simulator::carry(const script::Set& set, std::string&) {
    script::setField(runner_.game().state(), set.field, set.value);
}

void Simulator::carry(const script::Element& element, std::string&) {
    Playfield& playfield = runner_.game().playfield();
    element.ball ? playfield.placeBallElement(element.x, element.y)
                 : playfield.movePaddleElement(element.x, element.y);
}

void Simulator::carry(const script::Brick& brick, std::string&) {
    runner_.game().playfield().showBrick(brick.slot, brick.show);
}

void Simulator::carry(const script::Stamp& stamp, std::string& out) {
    const uint32_t pixel = runner_.game().playfield().stampAt(stamp.x, stamp.y);
    if (pixel == Playfield::kNoStamp) {
        out += "none\n";
        return;
    }
    char colour[16];
    // Only the low 24 bits are printed, padded to six digits: 0xFF0000A8 gives #0000a8.
    std::snprintf(colour, sizeof colour, "#%06x\n", static_cast<unsigned>(pixel & 0xFFFFFFu));
    out += colour;
}

// The closing show's path from a floor line and a starting top, in twips.
void Simulator::carry(const script::Close& close, std::string& out) {
    const ClosingTally tally = TallyClosingPath(close.floor, close.top);
    nlohmann::ordered_json path = nlohmann::ordered_json::object();
    path["down"] = tally.down;
    path["up"] = tally.up;
    path["drift"] = tally.drift;
    path["finalMoves"] = tally.finalMoves;
    path["finalTop"] = tally.finalTop;
    out += script::jsonLine(path) + "\n";
}

}  // namespace zidolom
