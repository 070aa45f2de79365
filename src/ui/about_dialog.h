#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zidolom {

class LinkLabel;

// frmAbout: the game's title, the maker's notices and two links, on black.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Sets the texts and the caption, as the game menu's About item wants them.
    void setTitle(const QString& strTitle);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* addLabel(const QRect& place, const char* text);
    LinkLabel* addLink(const QRect& place, const QString& address);
    void widenToText(QLabel* label);

    QLabel* lblTitle_ = nullptr;
};

// Shows the About box over owner, modally, and returns once it is closed.
void ShowAboutForm(QWidget* owner, const QString& strTitle);

}  // namespace zidolom
