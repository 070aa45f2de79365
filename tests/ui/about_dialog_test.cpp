#include "ui/about_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "ui/link_label.h"
#include "ui/maker_addresses.h"
#include "ui/version.h"

using zidolom::AboutDialog;
using zidolom::LinkLabel;

// Stands in for the browser and the mail program: it only notes what it was asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    QList<QUrl> opened;

  public slots:
    // QDesktopServices calls this by the name "open" given to setUrlHandler, so it must stay a
    // slot of that name taking one QUrl; the compiler would not notice a mismatch.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Reads the palette role a QLabel draws its text with, not the pixels on screen, so it sees a
// colour change without waiting for a repaint.
QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Runs action on the About box once it is up, while ShowAboutForm waits.
void whenShown(const std::function<void(AboutDialog&)>& action) {
    // The zero timer fires only once an event loop runs, which is the loop of the modal box, so
    // this has to be called before ShowAboutForm. The action is captured by value because the
    // caller's temporary is gone by then.
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        // A failed check leaves only this lambda: the action is then skipped, and nothing here
        // closes the box.
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        action(*box);
    });
}

}  // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Handlers are kept per scheme for the whole application, so every scheme a link may use
        // is listed, and cleanupTestCase gives back the same ones.
        for (const char* scheme : {"https", "http", "mailto"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
        }
    }

    void cleanupTestCase() {
        for (const char* scheme : {"https", "http", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    void init() { catcher_.opened.clear(); }

    void showsTheTitleNoticesAndLinksAtTheirPlaces() {
        AboutDialog box;
        box.setTitle(QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION));
        QCOMPARE(box.windowTitle(), QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION));
        QCOMPARE(box.size(), QSize(400, 243));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(
            !(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
        struct Place {
            const char* name;
            QRect rect;
            QString text;
        };
        const QList<Place> places{
            {"imgIcon", {0, 0, 400, 78}, {}},
            {"lblTitle", {24, 88, 328, 16}, "VORLO Zidolom " ZIDOLOM_VERSION},
            {"lblCopyright", {24, 112, 320, 15}, {}},
            {"lblDistribute", {24, 128, 288, 17}, {}},
            {"lblInfo",
             {24, 160, 352, 17},
             "Za ostale igre, novije verzije i informacije skoknite na:"},
            {"lblWww", {24, 176, 275, 17}, {}},
            {"lblComments",
             {24, 200, 184, 17},
             QStringLiteral("Pitanja ili komentare šaljite na:")},
            {"lblSmtp", {24, 216, 273, 17}, {}},
        };
        for (const Place& place : places) {
            const auto* label = box.findChild<QLabel*>(QString::fromLatin1(place.name));
            QVERIFY2(label, place.name);
            // A text wider than its place in this font widens the label rightwards.
            QCOMPARE(label->pos(), place.rect.topLeft());
            QCOMPARE(label->height(), place.rect.height());
            QVERIFY(label->width() >= place.rect.width());
            if (!place.text.isNull()) QCOMPARE(label->text(), place.text);
        }
        QCOMPARE(box.findChild<QPushButton*>("cmdOK")->geometry(), QRect(320, 208, 68, 23));
        QCOMPARE(box.findChild<QLabel*>("imgIcon")->pixmap().size(), QSize(400, 78));
    }

    void noticesAreWhiteAndWholeAndLinksBlueAndUnderlined() {
        AboutDialog box;
        box.setTitle(QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION));
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (label->objectName() == "imgIcon") continue;
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(textWidth <= label->width(), qPrintable(label->objectName()));
            if (qobject_cast<const LinkLabel*>(label) != nullptr) {
                QCOMPARE(textColour(label), QColor(0, 0, 255));
                QVERIFY(label->font().underline());
            } else {
                QCOMPARE(textColour(label), QColor(Qt::white));
            }
        }
        QVERIFY(!QString::fromUtf8(zidolom::texts::kWebAddress).isEmpty());
    }

    void theSeparatorIsWhiteUnderAGreyLine() {
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The grab is in device pixels, so the coordinates below hold for a device pixel ratio of
        // 1.
        const QImage shot = box.grab().toImage();
        const QColor grey(128, 128, 128);
        // The separator takes up rows 152 and 153. In row 152 white shows at x 22 and grey covers
        // it at 100, reaching 199. In row 153 white shows at 100 but has ended by 199, so the grey
        // line runs further right than the white one. Row 151 and x 300 are still the black
        // background.
        QCOMPARE(shot.pixelColor(100, 151), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(22, 152), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(100, 152), grey);
        QCOMPARE(shot.pixelColor(199, 152), grey);
        QCOMPARE(shot.pixelColor(100, 153), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(199, 153), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(300, 152), QColor(Qt::black));
    }

    void anyButtonTurnsALinkRedUntilReleasedAndOnlyALeftClickOpensIt() {
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* www = box.findChild<LinkLabel*>("lblWww");
        auto* smtp = box.findChild<LinkLabel*>("lblSmtp");
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(www, button);
            QCOMPARE(textColour(www), QColor(255, 0, 0));
            QTest::mouseRelease(www, button);
            QCOMPARE(textColour(www), QColor(0, 0, 255));
        }
        // Both buttons turned the link red and back, yet neither may have opened anything; this
        // must be checked before the left click below adds the first address.
        QVERIFY(catcher_.opened.isEmpty());
        QTest::mousePress(www, Qt::LeftButton);
        QCOMPARE(textColour(www), QColor(255, 0, 0));
        QTest::mouseRelease(www, Qt::LeftButton);
        QCOMPARE(textColour(www), QColor(0, 0, 255));
        QTest::mouseClick(smtp, Qt::LeftButton);
        // The expected addresses come from the labels' own texts: the web one as it stands, the
        // mail one with "mailto:" put before it.
        QCOMPARE(catcher_.opened,
                 (QList<QUrl>{QUrl(www->text()), QUrl(QStringLiteral("mailto:") + smtp->text())}));
        // A press that ends off the link is no click.
        QTest::mousePress(www, Qt::LeftButton);
        // The point is relative to the link, so (-5, -5) lies above and left of it. The list still
        // holds the two earlier addresses, and a size of 2 means that nothing was added.
        QTest::mouseRelease(www, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(catcher_.opened.size(), 2);
        QVERIFY(box.isVisible());
    }

    // A double-click reaches the box as the window system sends it: press,
    // release, press, release in quick succession.
    void aDoubleClickOpensEachLinkOnce() {
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* www = box.findChild<LinkLabel*>("lblWww");
        auto* smtp = box.findChild<LinkLabel*>("lblSmtp");
        for (const LinkLabel* link : {www, smtp}) {
            const QPoint centre = link->mapTo(&box, link->rect().center());
            // The clicks go to the native window, not to the label, so Qt finds the widget under
            // the pointer and makes the double-click event itself. That is why the centre is
            // mapped to box coordinates.
            QTest::mouseDClick(box.windowHandle(), Qt::LeftButton, {}, centre);
            QCOMPARE(textColour(link), QColor(0, 0, 255));
        }
        // One address for each link; if both presses of a double-click counted, there would be
        // four.
        QCOMPARE(catcher_.opened,
                 (QList<QUrl>{QUrl(www->text()), QUrl(QStringLiteral("mailto:") + smtp->text())}));
    }

    void enterEscapeOkAndTheCloseBoxEachCloseItWithTheSameTextsEveryTime_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("OK") << 2;
        QTest::newRow("close box") << 3;
    }

    void enterEscapeOkAndTheCloseBoxEachCloseItWithTheSameTextsEveryTime() {
        QFETCH(int, way);
        QWidget owner;
        owner.show();
        for (int round = 0; round < 2; ++round) {
            QStringList seen;
            whenShown([&seen, way](AboutDialog& box) {
                for (const QLabel* label : box.findChildren<QLabel*>()) {
                    seen << label->text() + textColour(label).name();
                }
                seen << box.windowTitle();
                if (way == 0) QTest::keyClick(&box, Qt::Key_Return);
                if (way == 1) QTest::keyClick(&box, Qt::Key_Escape);
                if (way == 2)
                    QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
                if (way == 3) box.close();
            });
            zidolom::ShowAboutForm(&owner, QStringLiteral("VORLO Zidolom " ZIDOLOM_VERSION));
            QVERIFY(QApplication::activeModalWidget() == nullptr);
            QVERIFY(owner.findChildren<AboutDialog*>().isEmpty());
            if (round == 0) firstTexts_ = seen;
            QCOMPARE(seen, firstTexts_);
        }
    }

  private:
    UrlCatcher catcher_;
    QStringList firstTexts_;
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
