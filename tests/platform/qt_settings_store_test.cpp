#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "platform/qt_settings_store.h"

using zidolom::QtSettingsStore;

namespace {

const std::string kApplication = "MALVINOR VORLO Zidolom";
const std::string kSection = "VORLO Zidolom";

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

QByteArray utf8(const std::string& text) {
    return QByteArray::fromStdString(text);
}

}  // namespace

class QtSettingsStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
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
        store_.SaveSetting(kApplication, kSection, key.toStdString(), value.toStdString());
        QCOMPARE(utf8(store_.GetSetting(kApplication, kSection, key.toStdString(), "-")), value);
    }

    void savedValuesReadBackInAnotherProcess() {
        QStringList arguments = {QString::fromStdString(kApplication),
                                 QString::fromStdString(kSection)};
        QByteArray expected;
        for (const StoredValue& stored : kValues) {
            store_.SaveSetting(kApplication, kSection, stored.key, stored.value);
            arguments << QString::fromStdString(stored.key);
            expected += utf8(stored.value) + '\0';
        }
        QCOMPARE(runProbe(arguments), expected);
    }

    void storeIsAFileUnderTheUsersConfigHome() {
        store_.SaveSetting(kApplication, kSection, "1", "250");
        store_.SaveSetting(kApplication, kSection, "Igrač1", "Ana");
        QFile file(configHome_.filePath(QString::fromStdString(kApplication) + ".conf"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("[VORLO%20Zidolom]\n"), text.constData());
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

    void missingKeyReadsAsItsDefault() {
        QFETCH(QByteArray, application);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, defaultValue);
        store_.SaveSetting(kApplication, kSection, "1", "250");
        QCOMPARE(utf8(store_.GetSetting(application.toStdString(), section.toStdString(),
                                        key.toStdString(), defaultValue.toStdString())),
                 defaultValue);
    }

    void saveOverwritesOnlyItsOwnKey() {
        store_.SaveSetting(kApplication, kSection, "0", "100");
        store_.SaveSetting(kApplication, kSection, "2", "300");
        store_.SaveSetting(kApplication, kSection, "0", "1234");
        QCOMPARE(store_.GetSetting(kApplication, kSection, "0", "-"), "1234");
        QCOMPARE(store_.GetSetting(kApplication, kSection, "2", "-"), "300");
        QCOMPARE(runProbe({QString::fromStdString(kApplication), QString::fromStdString(kSection),
                           "0", "2"}),
                 QByteArray("1234\0"
                            "300\0",
                            9));
    }

  private:
    QByteArray runProbe(const QStringList& arguments) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome_.path());
        probe.setProcessEnvironment(environment);
        probe.start(SETTINGS_PROBE_PATH, arguments);
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return "probe failed";
        return probe.readAllStandardOutput();
    }

    QTemporaryDir configHome_;
    QtSettingsStore store_;
};

QTEST_GUILESS_MAIN(QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
