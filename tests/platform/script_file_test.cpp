/*
 * Checks openScript against a real file, pipes, a folder and a socket in a temporary folder: it
 * yields either a stream to read or a text saying what is wrong. readAll flattens both outcomes
 * into one string, so a test compares a single value. The wait for a pipe's writer needs a second
 * thread, which hands its first message back through ToldOnce's promise.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/script_file.h"

using zidolom::openScript;

namespace {

// Everything left to read in an opened script, or its mistake.
std::string readAll(std::variant<std::unique_ptr<std::istream>, std::string>& opened) {
    if (const auto* mistake = std::get_if<std::string>(&opened)) return "mistake: " + *mistake;
    std::ostringstream text;
    // An empty script inserts nothing and only sets failbit on text, so the result is still an
    // empty string.
    text << std::get<std::unique_ptr<std::istream>>(opened)->rdbuf();
    return text.str();
}

// The error stream of a script opened on another thread: its first told line
// is handed over once flushed.
class ToldOnce : public std::stringbuf {
  public:
    std::future<std::string> told() { return told_.get_future(); }

  protected:
    // Flushing the stream ends up here, so str() holds what was written up to the first flush. A
    // promise takes one value and throws on a second, hence handed_ for later flushes.
    int sync() override {
        if (!handed_) told_.set_value(str());
        handed_ = true;
        return 0;
    }

  private:
    std::promise<std::string> told_;
    bool handed_ = false;
};

}  // namespace

class ScriptFileTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("folder")));
        listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        pathOf("socket").copy(address.sun_path, sizeof address.sun_path - 1);
        // bind is what creates the socket's file in the folder, for the "socket" row to open; the
        // zeroed address keeps a NUL after the copied path.
        QCOMPARE(bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    void cleanupTestCase() { close(listening_); }

    void readsAFileFromItsStart() {
        const std::string path = pathOf("game.sim");
        // The temporary stream closes at the end of the statement, so both lines are in the file
        // before openScript runs.
        std::ofstream(path) << "load\nstate\n";
        std::ostringstream errors;
        auto opened = openScript(path, errors);
        QCOMPARE(readAll(opened), std::string("load\nstate\n"));
        QCOMPARE(errors.str(), std::string());
    }

    void refusesWhatHoldsNoScript_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mistake");
        QTest::newRow("missing") << "missing.sim"
                                 << ": cannot be read: No such file or directory";
        QTest::newRow("folder") << "folder"
                                << ": is a directory";
        QTest::newRow("socket") << "socket"
                                << ": is a socket, not a script file";
    }

    void refusesWhatHoldsNoScript() {
        QFETCH(QString, name);
        QFETCH(QString, mistake);
        const std::string path = pathOf(name.toStdString());
        std::ostringstream errors;
        auto opened = openScript(path, errors);
        QCOMPARE(readAll(opened), "mistake: " + path + mistake.toStdString());
        QCOMPARE(errors.str(), std::string());
    }

    // A writer at work: read at once, without a word, to the writer's end.
    void readsAPipeThatBringsAScript() {
        const std::string path = pathOf("written pipe");
        QCOMPARE(mkfifo(path.c_str(), 0600), 0);
        // Both ends at once, so opening does not wait for a reader.
        const int writer = ::open(path.c_str(), O_RDWR);
        QVERIFY(writer != -1);
        QCOMPARE(write(writer, "load\nstate\n", 11), 11);
        std::ostringstream errors;
        auto opened = openScript(path, errors);
        // A pipe reports its end only when no write end is open, and this descriptor counts as
        // one: left open, it would keep a reader waiting after the 11 bytes.
        close(writer);
        QCOMPARE(readAll(opened), std::string("load\nstate\n"));
        QCOMPARE(errors.str(), std::string());
    }

    // No writer yet: the wait is told, and the script comes once one writes.
    void tellsItWaitsForAPipesWriter() {
        const std::string path = pathOf("waiting pipe");
        QCOMPARE(mkfifo(path.c_str(), 0600), 0);
        ToldOnce buffer;
        std::ostream errors(&buffer);
        std::future<std::string> told = buffer.told();
        std::variant<std::unique_ptr<std::istream>, std::string> opened;
        std::thread opening([&] { opened = openScript(path, errors); });
        // The outcome is kept and checked after the join: a failing QVERIFY returns at once, and
        // destroying a thread that is still joinable ends the process.
        const bool waited = told.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // The opening waits as the pipe's reader, so this opens at once.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        const bool wrote = write(writer, "load\n", 5) == 5;
        close(writer);
        // The other thread assigns opened, so reading it before this join would be a data race.
        opening.join();
        QVERIFY(waited);
        QCOMPARE(told.get(),
                 "zidolom: waiting for a game to be written into the pipe " + path + "\n");
        QVERIFY(wrote);
        QCOMPARE(readAll(opened), std::string("load\n"));
    }

  private:
    std::string pathOf(const std::string& name) const {
        return folder_.filePath(QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir folder_;
    int listening_ = -1;
};

QTEST_GUILESS_MAIN(ScriptFileTest)
#include "script_file_test.moc"
