/*
 * Checks that settings saved through QtSettingsStore survive exactly, land in the expected file
 * and are either written or refused with a named cause. Simple cases use one shared store and
 * configuration folder inside this process. Cases about what is on disk start a probe program in a
 * fresh process, with its environment pointed at a folder the test has prepared, and compare the
 * NUL-terminated fields it prints. Several write cases also compare the file's bytes or the
 * folder's names afterwards, so a partial write or a leftover lock would show.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt_settings_store.h"
#include "support/save_setting.h"

using zidolom::QtSettingsStore;
using zidolom::saveSetting;

namespace {

// Also the stem of the settings file's name, so it must stay in step with kFileName below.
const std::string kApplication = "MALVINOR VORLO Zidolom";
const std::string kSection = "VORLO Zidolom";

// One key and value to store; row is the label QtTest prints for the case.
struct StoredValue {
    const char* row;
    std::string key;
    std::string value;
};

// Records as the game writes them, and texts a hand or a later name may bring.
const std::vector<StoredValue> kValues = {
    {"score", "1", "250"},
    {"name with spaces and a tab", "Igrač1", "  Ana\t "},
    {"empty name", "Igrač0", ""},
    {"Croatian letters", "Igrač2", "Čučković Đurđa Šež"},
    {"long text", "dugi", std::string(500, 'x') + " ŽŽ " + std::string(1500, 'y')},
    {"ini punctuation", "znakovi", "a, b; c = \"d\" \\e #f @g [h]"},
    {"line breaks", "retci", "prvi\r\ndrugi\n"},
};

// Takes the length from the string, so the bytes arrive unchanged, line breaks and trailing blanks
// included.
QByteArray utf8(const std::string& text) {
    return QByteArray::fromStdString(text);
}

const QString kFileName = QStringLiteral("MALVINOR VORLO Zidolom.conf");

// A record as the game leaves it on disk: level 1 held by "Prev" with 1 point.
const QByteArray kPreviousRecord = "[VORLO%20Zidolom]\n1=1\nIgra%U010D1=Prev\n";

// What keeps a player's run from writing its settings file: its permissions, or
// something odd, or another run that does not let go, where its lock file goes.
enum class Blocker {
    // The control case: the same steps with no obstacle must end in a written file.
    None,
    ReadOnlyFile,
    ReadOnlyFolder,
    FolderInFilesPlace,
    FolderInLocksPlace,
    DanglingLinkInLocksPlace,
    LockHeldByAnotherRun,
};

// Also used as a mask: permissions() returns further bits for the current user, and these must be
// cut off before comparing.
constexpr QFile::Permissions kEveryone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// On a folder the execute bits allow entering it, so files inside stay readable while none can be
// added; on the probe's copy they allow running it.
constexpr QFile::Permissions kReadAndEnter =
    kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Opening for writing empties an existing file first; the parent folder must already exist. A
    // short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The names in a folder, sorted.
QStringList namesIn(const QString& folder) {
    // Hidden and System entries are included so that dot files and broken links left by a save
    // cannot escape the comparison.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Fills the disk under folder with a file named filler.
bool fillDisk(const QString& folder) {
    QFile filler(QDir(folder).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray block(512, 'x');
    // Flushing after each block pushes the bytes out of QFile's own buffer; without it a full disk
    // would go unnoticed until later. Running out of space is the expected end, so only a filler
    // that cannot be opened returns false.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last bytes a block could not take.
    while (filler.write("x", 1) == 1 && filler.flush()) {
    }
    return true;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A folder in the file's place also yields this text, so comparing the reading before a save
    // with the one after it still works there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// The probe's answer: NUL-terminated fields.
QByteArray fields(const QList<QByteArray>& texts) {
    QByteArray joined;
    // Each text gets its own terminator, so an empty one still counts: "written" and "" become
    // "written", NUL, NUL.
    for (const QByteArray& text : texts) joined += text + '\0';
    return joined;
}

}  // namespace

// Lets Blocker travel through addColumn and QFETCH. It has to stand at global scope and before the
// first use as a column type.
Q_DECLARE_METATYPE(Blocker)

class QtSettingsStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // QtTest calls this before the first test, so the variable is set before the shared store
        // is first asked to read or save, and nothing lands in the user's real configuration
        // folder.
        QVERIFY(configHome_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    }

    void valuesRoundTripExactly_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        for (const StoredValue& stored : kValues)
            QTest::newRow(stored.row) << utf8(stored.key) << utf8(stored.value);
    }

    void valuesRoundTripExactly() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        saveSetting(store_, kApplication, kSection, key.toStdString(), value.toStdString());
        // The default "-" equals none of the stored values, so the empty name passes only if a
        // stored empty text is told apart from a missing key.
        QCOMPARE(utf8(store_.GetSetting(kApplication, kSection, key.toStdString(), "-")), value);
    }

    // The shared store could answer from memory; a new process has only the file to read from.
    void savedValuesReadBackInAnotherProcess() {
        QStringList arguments = {QString::fromStdString(kApplication),
                                 QString::fromStdString(kSection)};
        QByteArray expected;
        for (const StoredValue& stored : kValues) {
            saveSetting(store_, kApplication, kSection, stored.key, stored.value);
            // Keys and expected values are added in the same order, since the probe's answers are
            // matched by position.
            arguments << QString::fromStdString(stored.key);
            expected += utf8(stored.value) + '\0';
        }
        QCOMPARE(runProbe(arguments), expected);
    }

    // Fixes the file's name and its encoding on disk: the space in the section becomes %20 and the
    // letter č, U+010D, becomes %U010D, so "Igrač1" is stored as "Igra%U010D1".
    void storeIsAFileUnderTheUsersConfigHome() {
        saveSetting(store_, kApplication, kSection, "1", "250");
        saveSetting(store_, kApplication, kSection, "Igrač1", "Ana");
        QFile file(configHome_.filePath(QString::fromStdString(kApplication) + ".conf"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("[VORLO%20Zidolom]\n"), text.constData());
        // The line breaks on both sides make this match a whole line, so neither "11=250" nor
        // "1=2500" would pass.
        QVERIFY2(text.contains("\n1=250\n"), text.constData());
        QVERIFY2(text.contains("\nIgra%U010D1=Ana\n"), text.constData());
    }

    void missingKeyReadsAsItsDefault_data() {
        QTest::addColumn<QByteArray>("application");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("defaultValue");
        QTest::newRow("unknown key")
            << utf8(kApplication) << utf8(kSection) << QByteArray("9") << QByteArray("0");
        QTest::newRow("unknown section") << utf8(kApplication) << QByteArray("Drugi odjeljak")
                                         << QByteArray("1") << QByteArray("-");
        QTest::newRow("unknown application") << QByteArray("Nepoznata aplikacija") << utf8(kSection)
                                             << QByteArray("Igrač1") << QByteArray("-");
    }

    // Something is saved first, so the application and section exist and a row lacks just the part
    // it names.
    void missingKeyReadsAsItsDefault() {
        QFETCH(QByteArray, application);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, defaultValue);
        saveSetting(store_, kApplication, kSection, "1", "250");
        QCOMPARE(utf8(store_.GetSetting(application.toStdString(), section.toStdString(),
                                        key.toStdString(), defaultValue.toStdString())),
                 defaultValue);
    }

    void saveOverwritesOnlyItsOwnKey() {
        saveSetting(store_, kApplication, kSection, "0", "100");
        saveSetting(store_, kApplication, kSection, "2", "300");
        saveSetting(store_, kApplication, kSection, "0", "1234");
        // The second save of "0" must replace its first value and leave "2" as it was.
        QCOMPARE(store_.GetSetting(kApplication, kSection, "0", "-"), "1234");
        QCOMPARE(store_.GetSetting(kApplication, kSection, "2", "-"), "300");
        // The length 9 is 5 bytes for "1234" and 4 for "300", terminators included; without it the
        // array would end at the first NUL. The literal is split because "\0" directly followed by
        // "300" would be read as the octal escape \030 and a "0".
        QCOMPARE(runProbe({QString::fromStdString(kApplication), QString::fromStdString(kSection),
                           "0", "2"}),
                 QByteArray("1234\0"
                            "300\0",
                            9));
    }

    // Each row pairs a line as it stands in the file with the text a reader must get back.
    void handEditedValuesReadAsTheirText_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("text");
        // An unquoted comma makes the file's format read a list.
        QTest::newRow("name with a comma")
            << QByteArray("Igra%U010D1=Ana, Ivo") << QByteArray("Ana, Ivo");
        // The parts are rejoined with a comma and one space, so the uneven blanks typed around the
        // commas are evened out.
        QTest::newRow("three names")
            << QByteArray("Igra%U010D1=Ana,Ivo , Eva") << QByteArray("Ana, Ivo, Eva");
        QTest::newRow("quoted comma")
            << QByteArray("Igra%U010D1=\"Ana, Ivo\"") << QByteArray("Ana, Ivo");
        // The same joining puts a space into the number: "1,000" reads as "1, 000".
        QTest::newRow("score with a comma")
            << QByteArray("Igra%U010D1=1,000") << QByteArray("1, 000");
        QTest::newRow("quoted spaces")
            << QByteArray("Igra%U010D1=\" 500 \"") << QByteArray(" 500 ");
        QTest::newRow("empty") << QByteArray("Igra%U010D1=") << QByteArray("");
    }

    void handEditedValuesReadAsTheirText() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, text);
        // A folder of its own, filled before the probe starts, keeps the shared store and its
        // values out of the case.
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath(kFileName), "[VORLO%20Zidolom]\n" + line + "\n"));
        QCOMPARE(runProbe({QString::fromStdString(kApplication), QString::fromStdString(kSection),
                           QStringLiteral("Igrač1")},
                          home.path()),
                 fields({text}));
    }

    void scoreAndNameRemovalAreOneWrite() {
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath(kFileName), kPreviousRecord));
        // "1=6" sets a key and "-Igrač1" removes one, both handed over in a single run.
        const Run run = runWriteProbe(home.path(), {"1=6", "-Igrač1"}, false);
        // The fields are the outcome, the cause (empty on success), the settings file's path and
        // then one reading for each change in order. The removed name reads as "-".
        QCOMPARE(run.output, fields({"written", "", home.filePath(kFileName).toUtf8(), "6", "-"}));
        QCOMPARE(readFile(home.filePath(kFileName)), QByteArray("[VORLO%20Zidolom]\n1=6\n"));
    }

    void writeSucceedsOverAHandEditedLineThatIsNoKey() {
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath(kFileName),
                          "[VORLO%20Zidolom]\nnot a key\n1=1\nIgra%U010D1=Prev\n"));
        const Run run = runWriteProbe(home.path(), {"1=6", "-Igrač1"}, false);
        QCOMPARE(run.output, fields({"written", "", home.filePath(kFileName).toUtf8(), "6", "-"}));
        // Asks only for the new score's line; what becomes of the line that is no key is left
        // open.
        QVERIFY2(readFile(home.filePath(kFileName)).contains("\n1=6\n"),
                 readFile(home.filePath(kFileName)).constData());
    }

    // Outcome and cause are what the probe reports; score and name are what it reads back
    // afterwards. A refusal with a readable file gives the old "1" and "Prev".
    void unwritableStoreRefusesAndKeepsWhatItHeld_data() {
        QTest::addColumn<Blocker>("blocker");
        QTest::addColumn<QByteArray>("outcome");
        QTest::addColumn<QByteArray>("cause");
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<QByteArray>("name");
        // The same player's run writes when nothing is in the way.
        QTest::newRow("writable") << Blocker::None << QByteArray("written") << QByteArray()
                                  << QByteArray("6") << QByteArray("-");
        QTest::newRow("read-only file")
            << Blocker::ReadOnlyFile << QByteArray("refused") << QByteArray("file-read-only")
            << QByteArray("1") << QByteArray("Prev");
        QTest::newRow("read-only folder")
            << Blocker::ReadOnlyFolder << QByteArray("refused") << QByteArray("folder-read-only")
            << QByteArray("1") << QByteArray("Prev");
        // With no file to read, both values fall back to "-" instead of the previous record.
        QTest::newRow("folder in the file's place")
            << Blocker::FolderInFilesPlace << QByteArray("refused") << QByteArray("not-a-file")
            << QByteArray("-") << QByteArray("-");
        QTest::newRow("folder in the lock's place")
            << Blocker::FolderInLocksPlace << QByteArray("refused") << QByteArray("not-a-file")
            << QByteArray("1") << QByteArray("Prev");
        QTest::newRow("dangling link in the lock's place")
            << Blocker::DanglingLinkInLocksPlace << QByteArray("refused")
            << QByteArray("not-a-file") << QByteArray("1") << QByteArray("Prev");
        QTest::newRow("lock held by another run")
            << Blocker::LockHeldByAnotherRun << QByteArray("refused") << QByteArray("busy")
            << QByteArray("1") << QByteArray("Prev");
    }

    // Reads in the same run show what is on disk, not the refused change.
    void unwritableStoreRefusesAndKeepsWhatItHeld() {
        QFETCH(Blocker, blocker);
        QFETCH(QByteArray, outcome);
        QFETCH(QByteArray, cause);
        QFETCH(QByteArray, score);
        QFETCH(QByteArray, name);
        QTemporaryDir base;
        // QTemporaryDir makes a folder for its owner only. The probe may run as another user, who
        // has to pass through this one to reach the settings.
        QVERIFY(QFile::setPermissions(base.path(), kReadAndEnter | QFile::WriteOwner));
        const QString config = base.filePath("config");
        const QString file = QDir(config).filePath(kFileName);
        QVERIFY(QDir().mkpath(config));
        // Runs at any exit, failed checks and skips included. It is declared after base and so
        // runs before base is removed; a folder left read-only would keep an ordinary user from
        // deleting its contents.
        auto unblock = qScopeGuard([&] {
            QFile::setPermissions(config, kEveryone);
            QFile::setPermissions(file, kEveryone);
        });
        if (blocker == Blocker::FolderInFilesPlace) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QVERIFY(writeFile(file, kPreviousRecord));
        }
        const QString lock = file + ".lock";
        // Creating the object takes no lock; only tryLock does. It is declared at this level so
        // that a lock taken below is held until the probe has finished.
        QLockFile held(lock);
        if (blocker == Blocker::FolderInLocksPlace) QVERIFY(QDir().mkpath(lock));
        if (blocker == Blocker::DanglingLinkInLocksPlace) {
            // The target "gone" is never created, so the link leads nowhere.
            QVERIFY(QFile::link(base.filePath("gone"), lock));
        }
        if (blocker == Blocker::LockHeldByAnotherRun) QVERIFY(held.tryLock(0));
        // Read after the obstacle is in place, so that it is the state the refused save must leave
        // behind.
        const QByteArray before = readFile(file);
        // Permissions come last, since a read-only folder would stop the steps above from creating
        // their entries. In the other cases everyone may write, because the probe's user need not
        // own these files.
        QVERIFY(
            QFile::setPermissions(file, blocker == Blocker::ReadOnlyFile ? kReadOnly : kEveryone));
        QVERIFY(QFile::setPermissions(
            config, blocker == Blocker::ReadOnlyFolder ? kReadAndEnter : kEveryone));

        const Run run = runWriteProbe(config, {"1=6", "-Igrač1"}, true);
        // QSKIP returns from the function it stands in, so it has to be used here and not inside
        // the helper.
        if (!run.skipReason.isEmpty()) QSKIP(qPrintable(run.skipReason));

        QCOMPARE(run.output, fields({outcome, cause, file.toUtf8(), score, name}));
        if (outcome == "refused") QCOMPARE(readFile(file), before);
    }

    // A new account: no configuration folder yet, or $XDG_CONFIG_HOME naming
    // one that is not there. The first save makes it, for its owner only.
    void aMissingFolderIsMadeOnTheFirstSave_data() {
        // An empty xdgConfigHome means the variable is removed, not set to an empty text; folder
        // is where the file must then appear, relative to the test's base folder.
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no ~/.config") << QString() << QStringLiteral("home/.config");
        QTest::newRow("missing $XDG_CONFIG_HOME")
            << QStringLiteral("missing/config") << QStringLiteral("missing/config");
    }

    void aMissingFolderIsMadeOnTheFirstSave() {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, folder);
        QTemporaryDir base;
        const QString home = base.filePath("home");
        QVERIFY(QDir().mkpath(home));
        const QString file = QDir(base.filePath(folder)).filePath(kFileName);
        // The helper sets HOME to its first argument, so without XDG_CONFIG_HOME the settings
        // belong in home/.config. The callback runs after those defaults and can therefore undo
        // them.
        const Run run = runWriteProbe(home, {"1=6"}, false, [&](QProcessEnvironment& environment) {
            if (xdgConfigHome.isEmpty()) {
                environment.remove("XDG_CONFIG_HOME");
            } else {
                environment.insert("XDG_CONFIG_HOME", base.filePath(xdgConfigHome));
            }
        });
        QCOMPARE(run.output, fields({"written", "", file.toUtf8(), "6"}));
        QCOMPARE(readFile(file), QByteArray("[VORLO%20Zidolom]\n1=6\n"));
        // Only the owner may read, write and enter the new folder. The mask drops the extra bits
        // reported for the current user.
        QCOMPARE(QFileInfo(base.filePath(folder)).permissions() & kEveryone,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The settings file alone remains: neither a lock nor a half-made copy stays behind.
        QCOMPARE(namesIn(base.filePath(folder)), QStringList{kFileName});
    }

    // Only a folder that truly cannot be made refuses the save, and says so.
    void aFolderThatCannotBeMadeIsRefused() {
        QTemporaryDir base;
        // A path that leads through a plain file cannot become a folder for any user, so the case
        // also holds when the tests run as root.
        QVERIFY(writeFile(base.filePath("plain file"), "not a folder"));
        const QString config = base.filePath("plain file/config");
        const Run run = runWriteProbe(config, {"1=6"}, false);
        QCOMPARE(run.output,
                 fields({"refused", "no-folder", QDir(config).filePath(kFileName).toUtf8(), "-"}));
    }

    // The store writes nothing outside its own folder: a temporary folder
    // that is full, missing or no folder at all changes nothing.
    void aSaveNeedsNoTemporaryFolder_data() {
        // The rows name places where no temporary file can be created: a system folder, a path
        // that is not there and a device in place of a folder.
        QTest::addColumn<QString>("tmpdir");
        QTest::newRow("/proc") << QStringLiteral("/proc");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/zidolom-tmp");
        QTest::newRow("a file") << QStringLiteral("/dev/null");
    }

    void aSaveNeedsNoTemporaryFolder() {
        QFETCH(QString, tmpdir);
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath(kFileName), kPreviousRecord));
        const Run run = runWriteProbe(
            home.path(), {"1=6", "-Igrač1"}, false,
            [&](QProcessEnvironment& environment) { environment.insert("TMPDIR", tmpdir); });
        QCOMPARE(run.output, fields({"written", "", home.filePath(kFileName).toUtf8(), "6", "-"}));
        QCOMPARE(readFile(home.filePath(kFileName)), QByteArray("[VORLO%20Zidolom]\n1=6\n"));
        // Shows that the save did not leave working files beside the settings instead.
        QCOMPARE(namesIn(home.path()), QStringList{kFileName});
    }

    // A full disk refuses the save for what it is and leaves the file whole;
    // a full temporary folder does not matter. Needs a small disk of its own,
    // which only root can mount.
    void aFullDiskIsRefusedAndAFullTemporaryFolderIsNot() {
        QTemporaryDir base;
        const QString config = base.filePath("config");
        const QString tmp = base.filePath("tmp");
        QVERIFY(QDir().mkpath(config) && QDir().mkpath(tmp));
        // Made before mounting: a skip after the first mount still unmounts it,
        // and unmounting a folder that holds no disk fails harmlessly.
        auto unmount = qScopeGuard([&] {
            for (const QString& folder : {config, tmp}) QProcess::execute("umount", {folder});
        });
        for (const QString& folder : {config, tmp}) {
            // execute returns a negative number when the program cannot be started and its exit
            // code otherwise, so a missing mount command and a refused mount both lead to the
            // skip.
            if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}) != 0)
                QSKIP("no small disk: mounting a tmpfs needs root");
        }
        const QString file = QDir(config).filePath(kFileName);
        // Has to happen before the config disk is filled, and after mounting, since the mount
        // hides whatever the folder held.
        QVERIFY(writeFile(file, kPreviousRecord));
        QVERIFY(fillDisk(tmp));

        // Changes key 2 only, so the previous score and name are still there for the refused save
        // to keep.
        const Run inFullTmp = runWriteProbe(
            config, {"2=7"}, false,
            [&](QProcessEnvironment& environment) { environment.insert("TMPDIR", tmp); });
        QCOMPARE(inFullTmp.output, fields({"written", "", file.toUtf8(), "7"}));
        const QByteArray before = readFile(file);
        // Filled only now: the first save had to find room on this disk while the temporary one
        // was already full.
        QVERIFY(fillDisk(config));
        const Run onFullDisk = runWriteProbe(config, {"1=6", "-Igrač1"}, false);
        QCOMPARE(onFullDisk.output, fields({"refused", "disk-full", file.toUtf8(), "1", "Prev"}));
        QCOMPARE(readFile(file), before);
        // The test's own filler goes first, so that the listing shows just what the store left.
        QFile::remove(QDir(config).filePath("filler"));
        QCOMPARE(namesIn(config), QStringList{kFileName});
    }

    // What a run stopped part-way through a save left beside the file goes
    // with the next save.
    void aStoppedSavesLeftoversAreCleared() {
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath(kFileName), kPreviousRecord));
        // A part-written copy and its lock, both named after the settings file. The final listing
        // fails if either one outlives the save.
        QVERIFY(writeFile(home.filePath(kFileName + ".new-999999-0"), "[half"));
        QVERIFY(writeFile(home.filePath(kFileName + ".new-999999-0.lock"), "999999"));
        const Run run = runWriteProbe(home.path(), {"1=6"}, false);
        QCOMPARE(run.output, fields({"written", "", home.filePath(kFileName).toUtf8(), "6"}));
        QCOMPARE(namesIn(home.path()), QStringList{kFileName});
    }

    // A records file that is a link stays a link: the file it leads to is
    // written, and keeps its permissions.
    void aLinkedFileStaysALink() {
        QTemporaryDir home;
        const QString elsewhere = home.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QString target = QDir(elsewhere).filePath("records.ini");
        QVERIFY(writeFile(target, kPreviousRecord));
        // Group read without any access for others is neither owner-only nor the common default,
        // so a target replaced by a newly made file would most likely show.
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(target, home.filePath(kFileName)));
        const Run run = runWriteProbe(home.path(), {"1=6", "-Igrač1"}, false);
        QCOMPARE(run.output, fields({"written", "", home.filePath(kFileName).toUtf8(), "6", "-"}));
        // Together with the check of the target's bytes, this tells a write through the link from
        // one that replaces it.
        QVERIFY(QFileInfo(home.filePath(kFileName)).isSymLink());
        QCOMPARE(readFile(target), QByteArray("[VORLO%20Zidolom]\n1=6\n"));
        QCOMPARE(QFileInfo(target).permissions() & kEveryone,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // No working files may remain beside the target either, in the folder the link leads to.
        QCOMPARE(namesIn(elsewhere), QStringList{"records.ini"});
    }

  private:
    // What a probe run gave. A skipReason means the probe was not started, and the calling test
    // should skip; tests that pass asPlayer as false cannot receive one.
    struct Run {
        QByteArray output;
        QString skipReason;
    };

    // Runs the write probe with the settings under configHome. asPlayer: as a
    // user whom file permissions bind, which root is not.
    // environ: changes to the probe's environment after the settings are
    // placed under configHome.
    static Run runWriteProbe(const QString& configHome, const QStringList& changes, bool asPlayer,
                             const std::function<void(QProcessEnvironment&)>& environ = {}) {
        // The path is a macro that the build has to define as a string.
        QString program = SETTINGS_WRITE_PROBE_PATH;
        QStringList arguments =
            QStringList{QString::fromStdString(kApplication), QString::fromStdString(kSection)} +
            changes;
        // The test has just created this folder, so an owner id of 0 means that the tests run as
        // root. Any other user is already bound by permissions and runs the probe directly.
        if (asPlayer && QFileInfo(configHome).ownerId() == 0) {
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty()) {
                return {{}, "running as root without setpriv: nobody to run the probe as"};
            }
            // A copy the other user can reach, whatever the build folder allows.
            const QString copy = QFileInfo(configHome).dir().filePath("settings_write_probe");
            // The copy lies beside the settings folder, not in it, so it goes away with the test's
            // base folder and does not disturb the settings. QFile::copy does not overwrite, which
            // allows one such run for each base folder.
            if (!QFile::copy(program, copy) || !QFile::setPermissions(copy, kReadAndEnter)) {
                return {"probe copy failed", {}};
            }
            // setpriv takes the user, the group and the dropping of extra groups first, then the
            // program to run with its own arguments.
            arguments =
                QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", copy} + arguments;
            program = setpriv;
        }
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        environment.insert("HOME", configHome);
        // Applied after the defaults, so a test can replace or remove either of them.
        if (environ) environ(environment);
        probe.setProcessEnvironment(environment);
        // The nearest folder there is, since the settings' may be missing.
        QString workingFolder = configHome;
        while (!QFileInfo(workingFolder).isDir()) workingFolder = QFileInfo(workingFolder).path();
        // A process cannot start in a folder that is not there. For "plain file/config" the loop
        // above climbs past the plain file to the base folder.
        probe.setWorkingDirectory(workingFolder);
        probe.start(program, arguments);
        // A refused save must still end with exit code 0 and be told through the output. Other
        // endings come back as text that matches no expected fields, so the caller's comparison
        // fails and shows the error.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            return {"probe failed: " + probe.readAllStandardError(), {}};
        }
        return {probe.readAllStandardOutput(), {}};
    }

    // Reads from the folder that the shared store writes to.
    QByteArray runProbe(const QStringList& arguments) {
        return runProbe(arguments, configHome_.path());
    }

    static QByteArray runProbe(const QStringList& arguments, const QString& configHome) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        probe.setProcessEnvironment(environment);
        probe.start(SETTINGS_PROBE_PATH, arguments);
        // This text has no closing NUL, so it cannot equal an expected answer.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return "probe failed";
        return probe.readAllStandardOutput();
    }

    // Shared by the tests that use store_, so values saved by one are still there for the next; a
    // test saves what it relies on. Being declared first, the folder is removed after the store is
    // destroyed.
    QTemporaryDir configHome_;
    QtSettingsStore store_;
};

// The store and the probes need no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
