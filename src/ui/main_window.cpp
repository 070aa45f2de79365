#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <cstdlib>

#include "engine/key_codes.h"
#include "ui/about_dialog.h"
#include "ui/closing_show.h"
#include "ui/game_texts.h"
#include "ui/key_map.h"
#include "ui/playfield_widget.h"

namespace zidolom {

namespace {

// The client area below the menu bar, and where the labels and playfield sit.
constexpr QSize kClientSize(634, 446);
constexpr QSize kLabelSize(97, 17);
constexpr QPoint kFieldPlace(4, 15);

std::vector<std::string> cuePaths(const QString& directory) {
    std::vector<std::string> paths;
    for (const char* name : {"2.dat", "3.dat", "4.dat", "5.dat"}) {
        paths.push_back((directory + QLatin1Char('/') + QLatin1String(name)).toStdString());
    }
    return paths;
}

// Records are written as they are made, so nothing is left to save.
void endProgramAtOnce() {
    std::fflush(nullptr);
    std::_Exit(0);
}

// Whether keys stop reaching the window: a box blocks it, another program
// takes the focus, or a menu opens over it.
bool keysGoElsewhere(const QWidget* window, QObject* watched, const QEvent* event) {
    if (watched == window) {
        return event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked;
    }
    return event->type() == QEvent::Show && qobject_cast<QMenu*>(watched) != nullptr;
}

}  // namespace

MainWindow::MainWindow(const QString& cueDirectory, QWidget* parent)
    : QMainWindow(parent),
      cues_(cuePaths(cueDirectory)),
      game_(
          {ballClock_, paddleClock_, cues_, random_, records_, *this, cueDirectory.toStdString()}),
      pictures_(loadShippedPictures()),
      programEnd_(endProgramAtOnce) {
    setWindowTitle(QString::fromUtf8(texts::kCaption));
    QIcon icon(QStringLiteral(":/pictures/icon16.png"));
    icon.addFile(QStringLiteral(":/pictures/icon32.png"));
    setWindowIcon(icon);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    client_ = new QWidget(this);
    client_->setFixedSize(kClientSize);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    buildMenus();
    buildLabels();

    connect(&ballClock_, &QtClock::tick, this, [this] { game_.BallTimer_Timer(); });
    connect(&paddleClock_, &QtClock::tick, this, [this] { game_.PaddleTimer_Timer(); });
    game_.Form_Load(pictures_.engine);
    buildPlayfield();
    controlsChanged();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenus() {
    QMenu* mnuGame = menuBar()->addMenu(QString::fromUtf8(texts::kGameMenu));
    mnuGame->addAction(QString::fromUtf8(texts::kAbout), this,
                       [this] { ShowAboutForm(this, windowTitle()); });
    mnuGame->addAction(QString::fromUtf8(texts::kHighScore), this,
                       [this] { records_.ShowHighScores(game_.state()); });
    mnuGame->addAction(QString::fromUtf8(texts::kNewGame), QKeySequence(Qt::Key_F5), this,
                       [this] { game_.mnuNewGame_Click(); });
    mnuSound_ = mnuGame->addAction(QString::fromUtf8(texts::kSound), this,
                                   [this] { game_.mnuSound_Click(); });
    mnuSound_->setCheckable(true);
    mnuGame->addAction(QString::fromUtf8(texts::kKeys), this,
                       [this] { messages_.MsgBox(texts::kKeysHelp, texts::kKeysTitle); });
    mnuGame->addAction(QString::fromUtf8(texts::kExit), this, &QWidget::close);

    mnuLevelMain_ = menuBar()->addMenu(QString::fromUtf8(texts::kLevelMenu));
    for (int16_t index = 0; index < 3; ++index) {
        QAction* item = mnuLevelMain_->addAction(QString::fromUtf8(texts::kLevels[index]), this,
                                                 [this, index] { game_.mnuLevel_Click(index); });
        item->setCheckable(true);
        mnuLevel_[static_cast<size_t>(index)] = item;
    }
}

void MainWindow::buildLabels() {
    lblScore_ = new QLabel(client_);
    lblBallsLeft_ = new QLabel(client_);
    for (QLabel* label : {lblScore_, lblBallsLeft_}) label->resize(kLabelSize);
}

// Places the playfield and labels from the sizes measured at loading.
void MainWindow::buildPlayfield() {
    const GameState& st = game_.state();
    picField_ = new PlayfieldWidget(game_.playfield(), pictures_.bricks, pictures_.paddle, client_);
    picField_->setGeometry(QRect(kFieldPlace, QSize(st.intFieldWidth, 69 * st.intBallSize + 4)));
    lblScore_->move(st.intFieldWidth / 2 - 30, 0);
    lblBallsLeft_->move(st.intFieldWidth - 155, 0);
}

void MainWindow::playfieldChanged(const Rect& area) {
    if (picField_ != nullptr) picField_->areaChanged(area);
}

void MainWindow::controlsChanged() {
    const Controls& controls = game_.controls();
    lblScore_->setText(QString::fromStdString(controls.lblScore));
    lblBallsLeft_->setText(QString::fromStdString(controls.lblBallsLeft));
    mnuSound_->setChecked(controls.mnuSoundChecked != 0);
    mnuLevelMain_->setEnabled(controls.mnuLevelMainEnabled);
    for (size_t i = 0; i < mnuLevel_.size(); ++i) {
        mnuLevel_[i]->setChecked(controls.mnuLevelChecked[i]);
    }
}

// Key preview: the window hears every key first, whichever widget has the focus.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (keysGoElsewhere(this, watched, event)) {
        releaseHeldKeys();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) first = QApplication::activeWindow();
    if (watched != first || first == nullptr || first->window() != this) return false;
    const std::optional<GameKey> key = toGameKey(*static_cast<QKeyEvent*>(event));
    if (key) key->down ? game_.Form_KeyDown(key->code) : game_.Form_KeyUp(key->code);
    return false;
}

// A key let go while the window does not hear it never reaches the game: the
// held direction ends when the keys go elsewhere, as if its key had been released.
void MainWindow::releaseHeldKeys() {
    game_.Form_KeyUp(kKeyLeft);
    game_.Form_KeyUp(kKeyRight);
}

// Every way out plays the closing show and ends the program; the window is
// never simply closed. A second request during the show changes nothing.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (closing_) return;
    closing_ = true;
    game_.ReleaseClocks();
    PlayClosingShow(*this, game_.state().rctTaskbar);
    programEnd_();
}

}  // namespace zidolom
