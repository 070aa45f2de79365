#include "script/state_json.h"

#include "engine/playfield.h"
#include "engine/wall.h"
#include "script/json_line.h"
#include "script/state_fields.h"

namespace zidolom::script {

namespace {

using Json = nlohmann::ordered_json;

Json clockJson(const ClockReading& clock) {
    Json object = Json::object();
    object["running"] = clock.running;
    // Both branches are wrapped in Json because a conditional needs one common type.
    object["period"] = clock.period ? Json(*clock.period) : Json(nullptr);
    return object;
}

Json pictureJson(Picture picture) {
    // The brick goes by name, any other picture by its enumerator less one, so the value 1 is
    // written as 0.
    return picture == Picture::Brick ? Json("brick") : Json(static_cast<int>(picture) - 1);
}

Json elementJson(const Element& element) {
    return Json::array({element.left, element.top});
}

void writeHappenings(Json& state, const Happenings& since) {
    state["cues"] = since.cues;
    state["prompts"] = since.prompts;
    Json& messages = state["messages"] = Json::array();
    for (const Happenings::Message& message : since.messages) {
        messages.push_back({{"title", message.title}, {"text", message.text}});
    }
}

}  // namespace

std::string stateJson(const Game& game, const ClockReading& ballClock,
                      const ClockReading& paddleClock, const Happenings& since) {
    const Playfield& field = game.playfield();
    const Controls& controls = game.controls();
    Json state = Json::object();
    writeFields(state, game.state());
    state["picBall"] = elementJson(field.picBall());
    state["picPaddle"] = elementJson(field.picPaddle());
    // This reference is used up before the next key joins the state, since a new key may move the
    // members already there.
    Json& visible = state["visible"] = Json::array();
    for (int slot = 0; slot < Playfield::kSlots; ++slot) {
        if (field.brick(slot).visible) visible.push_back(slot);
    }
    state["BallTimer"] = clockJson(ballClock);
    state["PaddleTimer"] = clockJson(paddleClock);
    state["lblScore"] = controls.lblScore;
    state["lblBallsLeft"] = controls.lblBallsLeft;
    state["mnuLevelMain"] = {{"enabled", controls.mnuLevelMainEnabled}};
    state["mnuLevel"] = controls.mnuLevelChecked;
    Json& pictures = state["picture"] = Json::array();
    // Only the slots of the rows in use are listed, so 0 rows give an empty array, whereas the
    // visible list goes through every slot.
    for (int slot = 0; slot < game.state().intRows * kColumns; ++slot) {
        pictures.push_back(pictureJson(field.brick(slot).picture));
    }
    state["mnuSound"] = controls.mnuSoundChecked != 0;
    writeHappenings(state, since);
    return jsonLine(state);
}

std::string settingsJson(const std::string& section,
                         const std::map<std::string, std::string>& values) {
    Json keys = Json::object();
    // The map hands its keys over sorted; without any, the section is still written, as an empty
    // object.
    for (const auto& [key, value] : values) keys[key] = value;
    Json settings = Json::object();
    settings[section] = keys;
    return jsonLine(settings);
}

}  // namespace zidolom::script
