#include "session/game_events.h"

namespace zidolom {

void deliverKey(Game& game, const script::Key& key) {
    key.down ? game.Form_KeyDown(key.code) : game.Form_KeyUp(key.code);
}

void deliverMenu(Game& game, HighScores& records, const script::Menu& menu) {
    switch (menu.item) {
        case script::Menu::NewGame:
            return game.mnuNewGame_Click();
        case script::Menu::Level:
            return game.mnuLevel_Click(menu.level);
        case script::Menu::HighScore:
            return records.ShowHighScores(game.state());
        case script::Menu::Sound:
            return game.mnuSound_Click();
    }
}

}  // namespace zidolom
