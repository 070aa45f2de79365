#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/qt_settings_store.h"
#include "records/high_scores.h"

using zidolom::HighScores;
using zidolom::QtSettingsStore;

namespace {

// A name prompt that runs something while it is open, then answers.
class OpenPrompt : public zidolom::NamePrompt {
  public:
    std::function<void()> whileOpen;
    std::string answer;

    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        if (whileOpen) whileOpen();
        return answer;
    }
};

class NotedMessages : public zidolom::MessageBox {
  public:
    std::vector<std::string> texts;

    void MsgBox(const std::string& text, const std::string& title) override {
        QCOMPARE(title, std::string("Rekord"));
        texts.push_back(text);
    }
};

// Another run of the game on the same file writes, through a store of its own.
QByteArray writeInAnotherRun(const QStringList& changes) {
    QProcess run;
    run.start(SETTINGS_WRITE_PROBE_PATH,
              QStringList{HighScores::kApplication, HighScores::kSection} + changes);
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return "run failed";
    return run.readAllStandardOutput().split('\0').value(0);
}

}  // namespace

// Two games over one settings file, both on "Normalno".
class SharedRecordsFileTest : public QObject {
    Q_OBJECT

  private slots:
    // QSettings finds the user's config folder once per run.
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    }

    void init() {
        QFile::remove(QString::fromStdString(store_.Location(HighScores::kApplication)));
        state_.vntLevelNames = {"Lako", "Normalno", "Teško"};
        state_.intLevel = 1;
        prompt_.whileOpen = nullptr;
        messages_.texts.clear();
    }

    void aNameNeverLandsOnAnotherGamesHigherRecord() {
        // Game B ends with 28 and its player types "Ivo" while A's prompt is open.
        prompt_.whileOpen = [] {
            QCOMPARE(writeInAnotherRun({"1=28", "-Igrač1"}), QByteArray("written"));
            QCOMPARE(writeInAnotherRun({"Igrač1=Ivo"}), QByteArray("written"));
        };
        prompt_.answer = "Ana";
        state_.lngScore = 18;
        table_.CheckHighScore(state_);

        QCOMPARE(stored("1"), "28");
        QCOMPARE(stored("Igrač1"), "Ivo");
        QCOMPARE(messages_.texts, std::vector<std::string>{
                                      "Ime nije upisano: u međuvremenu je postignut viši rekord."});
    }

    void aNameGoesInWhileItsScoreStands() {
        // B sets a record on "Lako" while A's prompt is open: A's own score
        // still stands, so A's name goes in beside it.
        prompt_.whileOpen = [] { QCOMPARE(writeInAnotherRun({"0=5"}), QByteArray("written")); };
        prompt_.answer = "Ana";
        state_.lngScore = 18;
        table_.CheckHighScore(state_);

        QCOMPARE(stored("1"), "18");
        QCOMPARE(stored("Igrač1"), "Ana");
        QVERIFY(messages_.texts.empty());
    }

  private:
    QString stored(const char* key) {
        return QString::fromStdString(
            store_.GetSetting(HighScores::kApplication, HighScores::kSection, key, "-"));
    }

    QTemporaryDir configHome_;
    zidolom::GameState state_;
    QtSettingsStore store_;
    OpenPrompt prompt_;
    NotedMessages messages_;
    HighScores table_{store_, prompt_, messages_};
};

QTEST_GUILESS_MAIN(SharedRecordsFileTest)
#include "shared_records_file_test.moc"
