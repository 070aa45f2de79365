#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "platform/qt_settings_store.h"
#include "platform/records_file_place.h"
#include "records/high_scores.h"

using zidolom::HighScores;
using zidolom::QtSettingsStore;
using zidolom::SettingsStore;
using zidolom::StoreSystem;
using zidolom::UserFolders;

namespace {

const QString kApplication = QString::fromUtf8(HighScores::kApplication);

// A file that cannot be opened gives the text "unreadable", so a comparison with expected bytes
// shows the cause instead of what looks like an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A game's writes, as the record table makes them.
using Game = std::vector<SettingsStore::Changes>;

// Records files as players may have them before the games.
struct Start {
    const char* row;
    QByteArray bytes;
};

// A null array, as in the first row, means no file at all, unlike an empty one. The last row
// states its length, 15, because its bytes begin with a NUL, where a plain C string would end.
const std::vector<Start> kStarts = {
    {"no file", {}},
    {"a record", "[VORLO%20Zidolom]\n1=1\nIgra%U010D1=Prev\n"},
    {"hand-edited",
     "; a comment\n[Other]\nb=2\na=1\n\n[VORLO%20Zidolom]\nIgra%U010D1=Ana, Ivo\nnot a key\n"
     "2=\" 500 \"\n0=40\n"},
    {"Qt's own types",
     "[General]\nsize=@Size(3 4)\n[VORLO%20Zidolom]\nx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\n"},
    {"binary", QByteArray("\x00\x01\xff[VORLO\xfe\n=\n\x80\x81", 15)},
};

const std::vector<Game> kGames = {
    // A first record and its name.
    {{{{"1", "250"}}, {"Igrač1"}, {{"1", ""}}},
     {{{"Igrač1", "Čučković Đurđa"}}, {}, {{"1", "250"}}}},
    // A record on every level, names with the file format's punctuation.
    {{{{"0", "40"}}, {"Igrač0"}, {}},
     {{{"Igrač0", "a, b; c = \"d\" \\e #f @g [h]"}}, {}, {}},
     {{{"2", "2100"}}, {"Igrač2"}, {}},
     {{{"Igrač2", "  Ana\t "}}, {}, {}},
     {{{"1", "7"}}, {"Igrač1"}, {}},
     {{{"Igrač1", ""}}, {}, {}}},
};

}  // namespace

// Lets addColumn and QFETCH carry a StoreSystem; the macro specializes a Qt template, so it must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(StoreSystem)

class SettingsFilePlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        // Must come before the first QSettings, which looks up the user's config folder once per
        // process; set later, the tests would work on the user's own records.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    }

    // Which file holds the records on each system, decided in one place. The
    // XDG Base Directory rules ignore a relative path; a value that is no
    // UTF-8 no Qt file name holds, so it is ignored too.
    void eachSystemHasOneIniFile_data() {
        QTest::addColumn<StoreSystem>("system");
        QTest::addColumn<QByteArray>("xdgConfigHome");
        QTest::addColumn<QString>("path");
        QTest::newRow("Linux") << StoreSystem::Xdg << QByteArray()
                               << "/home/ana/.config/MALVINOR VORLO Zidolom.conf";
        QTest::newRow("Linux, $XDG_CONFIG_HOME") << StoreSystem::Xdg << QByteArray("/srv/ana/cfg/")
                                                 << "/srv/ana/cfg/MALVINOR VORLO Zidolom.conf";
        QTest::newRow("Linux, relative $XDG_CONFIG_HOME")
            << StoreSystem::Xdg << QByteArray("cfg")
            << "/home/ana/.config/MALVINOR VORLO Zidolom.conf";
        QTest::newRow("Linux, $XDG_CONFIG_HOME beyond ASCII")
            << StoreSystem::Xdg << QByteArray("/srv/Igra\xc4\x8d")
            << QString::fromUtf8("/srv/Igrač/MALVINOR VORLO Zidolom.conf");
        QTest::newRow("Linux, $XDG_CONFIG_HOME no UTF-8")
            << StoreSystem::Xdg << QByteArray("/srv/\xff")
            << "/home/ana/.config/MALVINOR VORLO Zidolom.conf";
        QTest::newRow("Windows") << StoreSystem::Windows << QByteArray()
                                 << "C:/Users/ana/AppData/Roaming/MALVINOR VORLO Zidolom.ini";
        QTest::newRow("macOS") << StoreSystem::MacOs << QByteArray()
                               << "/home/ana/Library/Preferences/MALVINOR VORLO Zidolom.ini";
    }

    void eachSystemHasOneIniFile() {
        QFETCH(StoreSystem, system);
        QFETCH(QByteArray, xdgConfigHome);
        QFETCH(QString, path);
        const UserFolders folders{QStringLiteral("/home/ana"),
                                  xdgConfigHome,
                                  {},
                                  QStringLiteral("C:\\Users\\ana\\AppData\\Roaming"),
                                  {}};
        QCOMPARE(zidolom::recordsFilePath(system, kApplication, folders), path);
    }

    // The kept games follow the same rules under $XDG_DATA_HOME, and what
    // is ignored is told.
    void theGamesFolderFollowsTheSameRules() {
        const struct {
            QByteArray xdgDataHome;
            QString folder;
            std::vector<std::string> told;
        } cases[] = {
            {{}, "/home/ana/.local/share/zidolom/games", {}},
            {"/srv/data/", "/srv/data/zidolom/games", {}},
            {"data",
             "/home/ana/.local/share/zidolom/games",
             {"$XDG_DATA_HOME is ignored: 'data' is no absolute path"}},
            {"/srv/\xff",
             "/home/ana/.local/share/zidolom/games",
             {"$XDG_DATA_HOME is ignored: '/srv/\\xff' is not UTF-8"}},
        };
        for (const auto& [xdgDataHome, folder, told] : cases) {
            const UserFolders folders{QStringLiteral("/home/ana"), {}, xdgDataHome, {}, {}};
            QCOMPARE(zidolom::keptGamesFolder(StoreSystem::Xdg, QStringLiteral("zidolom"), folders),
                     folder);
            QCOMPARE(zidolom::ignoredXdgVariables(folders), told);
        }
    }

    // The cache of the kept games' checks lies under $XDG_CACHE_HOME, by the same rules.
    void theChecksCacheFollowsTheSameRules() {
        const struct {
            QByteArray xdgCacheHome;
            QString file;
        } cases[] = {
            {{}, "/home/ana/.cache/zidolom/checked-games.json"},
            {"/srv/cache/", "/srv/cache/zidolom/checked-games.json"},
            {"cache", "/home/ana/.cache/zidolom/checked-games.json"},
            {"/srv/\xff", "/home/ana/.cache/zidolom/checked-games.json"},
        };
        for (const auto& [xdgCacheHome, file] : cases) {
            const UserFolders folders{QStringLiteral("/home/ana"), {}, {}, {}, xdgCacheHome};
            QCOMPARE(
                zidolom::checkedGamesFile(StoreSystem::Xdg, QStringLiteral("zidolom"), folders),
                file);
        }
    }

    // On Linux the store is the very file Qt's own store has always used.
    void linuxKeepsTodaysFile() {
        QCOMPARE(zidolom::thisStoreSystem(), StoreSystem::Xdg);
        // With an organization and no application name, QSettings puts the file straight into the
        // config folder as the organization's name plus ".conf".
        const QString todays =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, kApplication).fileName();
        QCOMPARE(QString::fromStdString(store_.Location(HighScores::kApplication)), todays);
        QCOMPARE(todays, configHome_.filePath("MALVINOR VORLO Zidolom.conf"));
    }

    // The same games leave the same bytes as Qt's own store writing the same
    // changes to the same file.
    void linuxKeepsTodaysBytes_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("game");
        // Five starts by two games make ten rows; passing the game as an index spares Game a
        // metatype.
        for (const Start& start : kStarts) {
            for (std::size_t game = 0; game < kGames.size(); ++game) {
                QTest::addRow("%s, game %zu", start.row, game)
                    << start.bytes << static_cast<int>(game);
            }
        }
    }

    void linuxKeepsTodaysBytes() {
        QFETCH(QByteArray, start);
        QFETCH(int, game);
        const QString file = QString::fromStdString(store_.Location(HighScores::kApplication));
        QTemporaryDir elsewhere;
        const QString todays = elsewhere.filePath("today.conf");
        // The store's file outlives a row, since configHome_ is shared, while elsewhere is new
        // each time. Without the removal a "no file" row would start from the previous row's
        // records.
        QFile::remove(file);
        if (!start.isNull()) {
            QVERIFY(writeFile(file, start));
            QVERIFY(writeFile(todays, start));
        }
        for (const SettingsStore::Changes& changes : kGames[static_cast<std::size_t>(game)]) {
            // The third member stays empty because the QSettings calls below apply only the saved
            // and removed keys.
            QCOMPARE(store_.WriteSettings(HighScores::kApplication, HighScores::kSection,
                                          {changes.saved, changes.removed, {}}),
                     SettingsStore::WriteResult::Written);
            QSettings settings(todays, QSettings::NativeFormat);
            settings.beginGroup(QString::fromUtf8(HighScores::kSection));
            for (const auto& [key, value] : changes.saved)
                settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
            for (const std::string& key : changes.removed)
                settings.remove(QString::fromStdString(key));
            // QSettings holds its changes in memory until a sync, and settings is destroyed only
            // after the comparison, so the file would still be the old one there.
            settings.sync();
            QCOMPARE(readFile(file), readFile(todays));
        }
    }

    // The whole file of a first record, byte for byte.
    void aFirstRecordsFile() {
        const QString file = QString::fromStdString(store_.Location(HighScores::kApplication));
        QFile::remove(file);
        for (const SettingsStore::Changes& changes : kGames[0]) {
            QCOMPARE(store_.WriteSettings(HighScores::kApplication, HighScores::kSection, changes),
                     SettingsStore::WriteResult::Written);
        }
        // Keys are escaped and values are not: the space becomes %20 and č, U+010D, becomes
        // %U010D, while the name stays in UTF-8. The first change leaves only 1=250, and the
        // second adds the name.
        QCOMPARE(readFile(file), QByteArray("[VORLO%20Zidolom]\n1=250\nIgra%U010D1="
                                            "Čučković Đurđa\n"));
    }

  private:
    QTemporaryDir configHome_;
    // Constructed before initTestCase sets XDG_CONFIG_HOME, so Location has to find the folder
    // when called, not at construction, for linuxKeepsTodaysFile to pass.
    QtSettingsStore store_;
};

QTEST_GUILESS_MAIN(SettingsFilePlaceTest)
#include "settings_file_place_test.moc"
