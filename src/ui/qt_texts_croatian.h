#pragma once

class QCoreApplication;

namespace zidolom {

// Qt's own texts (a box's buttons, a text field's menu) in Croatian, as the
// rest of the window is whatever the desktop's language. Where Qt's Croatian
// catalogue is not installed they stay as Qt has them, and the game plays on.
void speakCroatianInQtTexts(QCoreApplication& application);

}  // namespace zidolom
