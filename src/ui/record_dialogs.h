#pragma once

#include <string>

#include "records/record_ports.h"

class QInputDialog;
class QMessageBox;
class QWidget;

namespace zidolom {

// The record holder's name box: a modal input box over the game window.
class QtNamePrompt : public NamePrompt {
  public:
    explicit QtNamePrompt(QWidget* parent) : parent_(parent) {}

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

  private:
    QWidget* parent_;
};

// The modal message box with an OK button only and no icon.
class QtMessageBox : public MessageBox {
  public:
    explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

    void MsgBox(const std::string& text, const std::string& title) override;

  private:
    QWidget* parent_;
};

// The boxes set up as the game shows them, for those that show them and for a
// film that paints them as they stood.
void setUpNamePrompt(QInputDialog& dialog, const std::string& prompt, const std::string& title,
                     const std::string& defaultText);
void setUpMessageBox(QMessageBox& box, const std::string& text, const std::string& title);

}  // namespace zidolom
