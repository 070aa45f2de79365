/*
 * Opens the name prompt and the message box after the Croatian texts are installed, collects the
 * words on their buttons and in the text field's menu, and fails if a listed English one remains.
 * Each box blocks its caller, so a timer is queued first, which reads and closes the box from
 * inside the box's own event loop. The Croatian words themselves are not compared with anything.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/qt_texts_croatian.h"
#include "ui/record_dialogs.h"

namespace zidolom {
namespace {

// Qt's own English texts for a box's buttons and a text field's menu.
const QStringList kEnglish{
    QStringLiteral("OK"),    QStringLiteral("Cancel"), QStringLiteral("Undo"),
    QStringLiteral("Redo"),  QStringLiteral("Cut"),    QStringLiteral("Copy"),
    QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("Select All")};

// A text as the player reads it: no mnemonic marks, no shortcut after a tab.
QString asRead(const QString& text) {
    // "&Undo\tCtrl+Z" becomes "Undo"; left as it is, it would never match an entry of kEnglish.
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

QStringList buttonTexts(const QWidget* box) {
    QStringList texts;
    for (const auto* button : box->findChildren<QAbstractButton*>()) {
        texts << asRead(button->text());
    }
    return texts;
}

QStringList menuTexts(QLineEdit* field) {
    // createStandardContextMenu hands the menu over to the caller, so it is deleted here after the
    // reading.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << asRead(action->text());
    }
    return texts;
}

// Reads the modal box once its own event loop runs, then closes it.
template <typename Box>
void readWhenOpen(const std::function<QStringList(Box*)>& read, QStringList& texts) {
    // Queue it before opening the box. The reader is copied, but texts is held by reference and
    // must live until the box has closed. A box of another kind stops at the check, before the
    // pointer is used.
    QTimer::singleShot(0, [read, &texts] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        QVERIFY2(box != nullptr, "no box of the expected kind is open");
        texts = read(box);
        box->reject();
    });
}

QStringList englishIn(const QStringList& texts) {
    QStringList english;
    for (const QString& text : texts) {
        // "OK" counts as English in any case of letters, so a box whose button still says "Ok"
        // fails.
        if (kEnglish.contains(text, Qt::CaseInsensitive)) english << text;
    }
    return english;
}

}  // namespace

class QtTextsCroatianTest : public QObject {
    Q_OBJECT

  private slots:
    // Installed once on the application, before any test creates a box.
    void initTestCase() { speakCroatianInQtTexts(*QCoreApplication::instance()); }

    void theNamePromptAndItsFieldMenuSpeakCroatian() {
        QWidget window;
        QtNamePrompt prompt(&window);
        QStringList texts;
        // The box type is spelled out because it cannot be deduced from a lambda that still has to
        // become a std::function.
        readWhenOpen<QInputDialog>(
            [](QInputDialog* dialog) {
                return buttonTexts(dialog) + menuTexts(dialog->findChild<QLineEdit*>());
            },
            texts);
        prompt.InputBox("Upišite vaše cijenjeno ime!", "Rekord", "");
        // OK, Cancel and at least undo, redo, cut, copy, paste, delete, select all.
        QVERIFY2(texts.size() >= 9, qPrintable(texts.join(QStringLiteral(", "))));
        QVERIFY2(englishIn(texts).isEmpty(), qPrintable(texts.join(QStringLiteral(", "))));
    }

    void theMessageBoxSpeaksCroatian() {
        QWidget window;
        QtMessageBox box(&window);
        QStringList texts;
        readWhenOpen<QMessageBox>([](QMessageBox* shown) { return buttonTexts(shown); }, texts);
        box.MsgBox("Rekord nije moguće spremiti.", "Rekord");
        // Without the count an empty list would pass the next check.
        QCOMPARE(texts.size(), 1);
        QVERIFY2(englishIn(texts).isEmpty(), qPrintable(texts.join(QStringLiteral(", "))));
    }
};

}  // namespace zidolom

QTEST_MAIN(zidolom::QtTextsCroatianTest)
#include "qt_texts_croatian_test.moc"
