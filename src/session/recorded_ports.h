#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ports.h"
#include "records/record_ports.h"
#include "session/recorder.h"

namespace zidolom {

// The player's ports of a recorded game: each passes on to the player's own
// and tells the recorder what it gave.
// The game's random source, with every draw written to the recording.
class RecordedRandom : public Random {
  public:
    RecordedRandom(Random& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    void Randomize() override { inner_.Randomize(); }
    float Rnd() override;

  private:
    Random& inner_;
    Recorder& recorder_;
};

// The record store, with every refused or overtaken save written to the
// recording; it notes each level whose record score a save wrote, since a
// save refused or overtaken by another game's set no record.
class RecordedStore : public SettingsStore {
  public:
    RecordedStore(SettingsStore& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) override {
        return inner_.GetSetting(application, section, key, defaultValue);
    }
    WriteResult WriteSettings(const std::string& application, const std::string& section,
                              const Changes& changes) override;
    std::string Location(const std::string& application) override {
        return inner_.Location(application);
    }
    Refusal RefusalCause() override { return inner_.RefusalCause(); }

    // The levels whose record score a save wrote since the last call.
    std::vector<int> takeRecordsSet() { return std::exchange(recordsSet_, {}); }

  private:
    StandingKeys standing(const std::string& application, const std::string& section,
                          const Changes& changes);
    void noteRecordsSet(const Changes& changes);

    SettingsStore& inner_;
    Recorder& recorder_;
    std::vector<int> recordsSet_;
};

// The message box: before it shows, the recording catches up.
class RecordedMessageBox : public MessageBox {
  public:
    RecordedMessageBox(MessageBox& inner, Recorder& recorder)
        : inner_(inner), recorder_(recorder) {}

    void MsgBox(const std::string& text, const std::string& title) override {
        recorder_.boxOpens();
        inner_.MsgBox(text, title);
    }

  private:
    MessageBox& inner_;
    Recorder& recorder_;
};

// The name prompt, with every answer written to the recording.
class RecordedPrompt : public NamePrompt {
  public:
    RecordedPrompt(NamePrompt& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

  private:
    NamePrompt& inner_;
    Recorder& recorder_;
};

}  // namespace zidolom
