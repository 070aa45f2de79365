#include "ui/record_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QString>

namespace zidolom {

namespace {

// The game ends its lines with CR LF, and a lone CR breaks a line as well.
// Preformatted rich text keeps every line whole: a message box wraps long
// plain text at the spaces, which would split a name over two lines. Tabs
// still step to the label's tab stops, so the columns line up.
QString shownText(const std::string& text) {
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace

void setUpNamePrompt(QInputDialog& dialog, const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
}

void setUpMessageBox(QMessageBox& box, const std::string& text, const std::string& title) {
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::RichText);
    box.setText(shownText(text));
    box.setStandardButtons(QMessageBox::Ok);
}

std::string QtNamePrompt::InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    QInputDialog dialog(parent_);
    setUpNamePrompt(dialog, prompt, title, defaultText);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

void QtMessageBox::MsgBox(const std::string& text, const std::string& title) {
    QMessageBox box(parent_);
    setUpMessageBox(box, text, title);
    box.exec();
}

}  // namespace zidolom
