#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "support/quiet_desktop.h"
#include "support/test_window.h"
#include "ui/main_window.h"

using zidolom::MainWindow;
using zidolom::TestWindow;

namespace {

constexpr QPoint kScorePlace(281, 0);
constexpr QPoint kBallsPlace(467, 0);
// Rows of the labels above the playfield box, which covers the rest.
constexpr int kVisibleRows = 15;

QLabel* labelAt(const MainWindow& window, QPoint place) {
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        if (label->pos() == place) return label;
    }
    return nullptr;
}

// The text fits the label, measured in the label's own font.
bool showsWhole(const QLabel& label, const QString& text) {
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    return metrics.horizontalAdvance(text) <= room.width() &&
           metrics.boundingRect(text).right() <= room.right();
}

}  // namespace

// The score and balls labels keep their places and show every text they can
// hold whole, up to the largest score at the widest level name. Also run with
// QT_SCALE_FACTOR 2 and 3.
class ScoreLabelsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        useQuietDesktop(config_.path());
    }

    void everyTextShowsWholeInTheDefaultFont_data() {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("Normalno, largest score") << kScorePlace << "Normalno: 2147483647";
        QTest::newRow("Teško, largest score") << kScorePlace << QStringLiteral("Teško: 2147483647");
        QTest::newRow("Lako, largest score") << kScorePlace << "Lako: 2147483647";
        QTest::newRow("five balls") << kBallsPlace << "Broj loptica: 5";
        QTest::newRow("no ball") << kBallsPlace << "Broj loptica: 0";
    }

    void everyTextShowsWholeInTheDefaultFont() {
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        TestWindow window;
        QLabel* label = labelAt(window, place);
        QVERIFY(label);
        QVERIFY2(showsWhole(*label, text),
                 qPrintable(QStringLiteral("%1 px of text in a %2 px label")
                                .arg(label->fontMetrics().horizontalAdvance(text))
                                .arg(label->contentsRect().width())));
        // Within the client area, and the score label short of the balls label.
        QVERIFY(window.centralWidget()->rect().contains(label->geometry()));
        QVERIFY(labelAt(window, kScorePlace)->geometry().right() < kBallsPlace.x());
    }

    // A font too wide for the room up to the balls label: the score, the
    // text that grows, reaches over the balls label and shows whole on top.
    void aWideFontLetsTheScoreCoverTheBallsLabel() {
        const QFont usual = QApplication::font();
        QFont wide = usual;
        wide.setPointSize(usual.pointSize() * 2);
        QApplication::setFont(wide);
        TestWindow window;
        QApplication::setFont(usual);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel* score = labelAt(window, kScorePlace);
        QVERIFY(score);
        for (const char* name : {"Normalno", "Teško"}) {
            QVERIFY(showsWhole(*score, QString::fromUtf8(name) + ": 2147483647"));
        }
        QVERIFY(score->geometry().right() >= kBallsPlace.x());
        score->setText(QStringLiteral("Normalno: 2147483647"));
        const QRect overlap(kBallsPlace, QPoint(score->geometry().right(), kVisibleRows - 1));
        const QImage onScreen = window.centralWidget()->grab(overlap).toImage();
        const QImage scoreAlone = score->grab(overlap.translated(-score->pos())).toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 scoreAlone.convertToFormat(QImage::Format_RGB32));
    }

  private:
    QTemporaryDir config_;
};

QTEST_MAIN(ScoreLabelsTest)
#include "score_labels_test.moc"
