/*
 * Opens the real name prompt and message box, answers them as a player would, and checks what they
 * showed and gave back; the last test then measures where the columns of the drawn record listing
 * begin. A box blocks the call that opens it, so whenOpen queues the answer beforehand. The queued
 * code copies what it sees into locals of the test, which are compared only after the box has
 * closed.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/game_state.h"
#include "records/high_scores.h"
#include "session/memory_store.h"
#include "session/scripted_prompt.h"
#include "ui/record_dialogs.h"

namespace zidolom {
namespace {

// The four ways out of the prompt. Only Ok may give text back; the other three must give an empty
// string, whatever was typed.
enum class Answer { Ok, Cancel, Close, Escape };

}  // namespace
}  // namespace zidolom

// Lets Answer be stored in QtTest's data table and fetched again. The macro specialises a Qt
// template and has to stand at global scope, which is why the namespaces are closed around it, and
// it must come before the type is used in addColumn.
Q_DECLARE_METATYPE(zidolom::Answer)

namespace zidolom {
namespace {

// Acts on the modal dialog once its own event loop runs; the dialog is shown by then.
template <typename Dialog>
void whenOpen(std::function<void(Dialog*)> act) {
    // Must be called before the box is opened, since the opening call does not return until the
    // box is gone. The action has to close the box itself, or that call would go on waiting.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog != nullptr, "no modal dialog of the expected kind is open");
        act(dialog);
    });
}

// Types like a keyboard with Croatian letters; keyClicks knows only Latin-1 keys.
void type(QWidget* field, const QString& text) {
    // Goes through the text one UTF-16 unit at a time, which is enough for Croatian letters, as
    // each fits in one unit. The field inserts the event's text, so the unknown key code does not
    // matter.
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

void answer(QInputDialog* dialog, Answer how) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    switch (how) {
        case Answer::Ok:
            buttons->button(QDialogButtonBox::Ok)->click();
            break;
        case Answer::Cancel:
            buttons->button(QDialogButtonBox::Cancel)->click();
            break;
        case Answer::Close:
            dialog->close();
            break;
        case Answer::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
    }
}

// The text the message box shows, as the reader sees it.
QString shownPlainText(QMessageBox* box) {
    // Rich text is laid out and read back without its tags, other text is taken as written, so the
    // test holds whichever format the box uses.
    QTextDocument shown;
    if (box->textFormat() == Qt::RichText) {
        shown.setHtml(box->text());
    } else {
        shown.setPlainText(box->text());
    }
    return shown.toPlainText();
}

// Left edges of the ink runs in one band of text rows, split at gaps wider than
// any space between words; a run that starts a column starts at a tab stop.
std::vector<int> columnStarts(const QImage& image, int top, int bottom, QRgb background) {
    constexpr int kColumnGap = 12;
    std::vector<int> starts;
    // Starts far enough to the left that ink in column 0 counts as a new run: 0 - (-13) = 13,
    // which is more than 12. Later, after ink at 40, ink at 52 continues the run and ink at 53
    // starts a new one.
    int lastInk = -kColumnGap - 1;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y) {
            ink = image.pixel(x, y) != background;
        }
        if (ink) {
            if (x - lastInk > kColumnGap) {
                starts.push_back(x);
            }
            lastInk = x;
        }
    }
    return starts;
}

// The column starts of every text line drawn in the label, top to bottom.
std::vector<std::vector<int>> columnsPerLine(const QImage& image) {
    // Takes the top left pixel as the background, so the label must have no ink in that corner.
    const QRgb background = image.pixel(0, 0);
    std::vector<std::vector<int>> lines;
    int top = -1;
    // Goes one row past the image on purpose. In that row no pixel is read and ink stays false,
    // which closes a line of text that touches the bottom edge.
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        for (int x = 0; y < image.height() && x < image.width() && !ink; ++x) {
            ink = image.pixel(x, y) != background;
        }
        if (ink && top < 0) {
            top = y;
        } else if (!ink && top >= 0) {
            // A line ends only at a row without ink across the full width. The gap between a caron
            // and its letter does not split it as long as another glyph crosses those rows.
            lines.push_back(columnStarts(image, top, y, background));
            top = -1;
        }
    }
    return lines;
}

}  // namespace

class RecordDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void namePromptShowsTitlePromptAndDefault() {
        QWidget window;
        QtNamePrompt prompt(&window);
        QString title, label, shownDefault;
        QWidget* parent = nullptr;
        // Capturing by reference is sound here because InputBox returns only after the dialog has
        // closed, so the locals outlive the lambda's run.
        whenOpen<QInputDialog>([&](QInputDialog* dialog) {
            title = dialog->windowTitle();
            label = dialog->labelText();
            shownDefault = dialog->textValue();
            parent = dialog->parentWidget();
            answer(dialog, Answer::Ok);
        });

        const std::string typed = prompt.InputBox("Upišite vaše cijenjeno ime!", "Rekord", "");

        QCOMPARE(title, QStringLiteral("Rekord"));
        QCOMPARE(label, QStringLiteral("Upišite vaše cijenjeno ime!"));
        QCOMPARE(shownDefault, QString());
        QCOMPARE(parent, &window);
        QCOMPARE(typed, std::string());
    }

    void namePromptAnswers_data() {
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Answer>("how");
        QTest::addColumn<QString>("returned");

        QTest::newRow("ok") << ""
                            << "Marko Marić" << Answer::Ok << "Marko Marić";
        // The box gives the text as typed; the table does the trimming.
        QTest::newRow("ok keeps spaces") << ""
                                         << "  Ana  " << Answer::Ok << "  Ana  ";
        QTest::newRow("ok on the default") << "Ivo"
                                           << "" << Answer::Ok << "Ivo";
        QTest::newRow("typed after the default") << "Ivo"
                                                 << "na" << Answer::Ok << "Ivona";
        QTest::newRow("cancel") << ""
                                << "Marko" << Answer::Cancel << "";
        QTest::newRow("cancel with a default") << "Ivo"
                                               << "" << Answer::Cancel << "";
        QTest::newRow("closed") << ""
                                << "Marko" << Answer::Close << "";
        QTest::newRow("escape") << ""
                                << "Marko" << Answer::Escape << "";
    }

    void namePromptAnswers() {
        QFETCH(QString, defaultText);
        QFETCH(QString, typed);
        QFETCH(Answer, how);
        QFETCH(QString, returned);
        QWidget window;
        QtNamePrompt prompt(&window);
        whenOpen<QInputDialog>([&](QInputDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>();
            // Puts the cursor at the end and drops any selection, so typing adds to the default
            // instead of replacing it: "Ivo" and "na" give "Ivona".
            field->end(false);
            type(field, typed);
            answer(dialog, how);
        });

        const std::string text =
            prompt.InputBox("Upišite vaše cijenjeno ime!", "Rekord", defaultText.toStdString());

        QCOMPARE(QString::fromStdString(text), returned);
    }

    void messageBoxHasOnlyOkAndNoIcon() {
        QWidget window;
        QtMessageBox messages(&window);
        QString title, text;
        // The starting values of icon, firstButton and parent differ from the expected ones, so
        // the test cannot pass on them if the lambda never runs.
        QMessageBox::Icon icon = QMessageBox::Information;
        QList<QAbstractButton*> buttons;
        QMessageBox::StandardButton firstButton = QMessageBox::NoButton;
        QWidget* parent = nullptr;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = shownPlainText(box);
            icon = box->icon();
            buttons = box->buttons();
            firstButton = box->standardButton(buttons.value(0));
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });

        // The text mixes both kinds of line break with tabs and something that looks like a tag:
        // "<b>" would vanish from the shown text if the box took it for markup.
        messages.MsgBox("Nivo\t\tRezultat\r\n\r\nLako\t\t<b>\rx", "Rekord");

        QCOMPARE(title, QStringLiteral("Rekord"));
        // Every CR LF and lone CR breaks the line once; tabs and angle brackets show as written.
        QCOMPARE(text, QStringLiteral("Nivo\t\tRezultat\n\nLako\t\t<b>\nx"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(firstButton, QMessageBox::Ok);
        QCOMPARE(parent, &window);
    }

    void listingColumnsLineUp() {
        QWidget window;
        MemoryStore store;
        ScriptedPrompt prompt;
        QtMessageBox messages(&window);
        HighScores table(store, prompt, messages);
        GameState state;
        state.vntLevelNames = {"Lako", "Normalno", "Teško"};
        state.intLevel = 1;
        state.lngScore = 250;
        // The answer is queued before CheckHighScore, which asks for the name while it runs.
        prompt.answer("Marko Marić");
        table.CheckHighScore(state);
        state.intLevel = 0;
        state.lngScore = 12345;
        // A long name and a five-digit score next to a short name and a three-digit one make
        // columns drift apart unless they start at common tab stops.
        prompt.answer("Aleksandra Kovačević");  // the longest name kept
        table.CheckHighScore(state);
        QImage label;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            box->grab().save(QStringLiteral("/tmp/zidolom_record_listing.png"));
            // Qt gives the box's text label this object name. Grabbing the label alone keeps the
            // buttons and margins of the box out of the measurement.
            label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->grab().toImage();
            box->button(QMessageBox::Ok)->click();
        });

        table.ShowHighScores(state);

        const std::vector<std::vector<int>> lines = columnsPerLine(label);
        // Empty lines of the listing have no ink and so make no entry.
        QCOMPARE(lines.size(), size_t{4});  // the header, then one line per level
        for (const std::vector<int>& line : lines) {
            QCOMPARE(line.size(), size_t{3});
            // Column 0 is the left edge of each line and is not compared. Three pixels are allowed
            // because letters leave different amounts of blank space to the left of their ink.
            for (size_t column = 1; column < 3; ++column) {
                QVERIFY2(std::abs(line[column] - lines[0][column]) <= 3,
                         qPrintable(QStringLiteral("column %1 starts at %2, the header's at %3")
                                        .arg(column)
                                        .arg(line[column])
                                        .arg(lines[0][column])));
            }
        }
    }
};

}  // namespace zidolom

QTEST_MAIN(zidolom::RecordDialogsTest)
#include "record_dialogs_test.moc"
