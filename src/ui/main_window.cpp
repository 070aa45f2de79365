#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

MainWindow::MainWindow(const QString& cueDirectory, PlayMode mode, QWidget* parent)
    : QMainWindow(parent),
      cues_(cuePaths(cueDirectory)),
      session_({ballClock_, paddleClock_, cues_, random_, store_, prompt_, messages_, *this,
                cueDirectory.toStdString(), [this](GameClock clock) { return readClock(clock); }},
               std::move(mode)),
      game_(session_.game()),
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

    connect(&ballClock_, &QtClock::tick, this, [this] { session_.tick(GameClock::Ball); });
    connect(&paddleClock_, &QtClock::tick, this, [this] { session_.tick(GameClock::Paddle); });
    if (session_.replaying()) {
        setWindowTitle(QString::fromUtf8(texts::kReplayCaption));
        session_.onReplayEnded(
            [this] { setWindowTitle(QString::fromUtf8(texts::kReplayEndedCaption)); });
    }
    session_.load(pictures_.engine);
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
                       [this] { ShowAboutForm(this, QString::fromUtf8(texts::kCaption)); });
    mnuGame->addAction(QString::fromUtf8(texts::kHighScore), this,
                       [this] { session_.menu({script::Menu::HighScore}); });
    mnuGame->addAction(QString::fromUtf8(texts::kNewGame), QKeySequence(Qt::Key_F5), this,
                       [this] { session_.menu({script::Menu::NewGame}); });
    mnuSound_ = mnuGame->addAction(QString::fromUtf8(texts::kSound), this,
                                   [this] { session_.menu({script::Menu::Sound}); });
    mnuSound_->setCheckable(true);
    mnuGame->addAction(QString::fromUtf8(texts::kKeys), this,
                       [this] { messages_.MsgBox(texts::kKeysHelp, texts::kKeysTitle); });
    mnuGame->addAction(QString::fromUtf8(texts::kExit), this, &QWidget::close);

    mnuLevelMain_ = menuBar()->addMenu(QString::fromUtf8(texts::kLevelMenu));
    for (int16_t index = 0; index < 3; ++index) {
        QAction* item =
            mnuLevelMain_->addAction(QString::fromUtf8(texts::kLevels[index]), this, [this, index] {
                session_.menu({script::Menu::Level, index});
            });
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

ClockReading MainWindow::readClock(GameClock clock) const {
    const QtClock& timer = clock == GameClock::Ball ? ballClock_ : paddleClock_;
    return {timer.running() == -1,
            timer.period() > 0 ? std::optional<int32_t>(timer.period()) : std::nullopt};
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
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) first = QApplication::activeWindow();
    if (watched != first || first == nullptr || first->window() != this) return false;
    const std::optional<GameKey> key = toGameKey(*static_cast<QKeyEvent*>(event));
    if (key) session_.key({key->down, key->code});
    return false;
}

// Every way out plays the closing show and ends the program; the window is
// never simply closed. A second request during the show changes nothing.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (closing_) return;
    closing_ = true;
    session_.closing();
    game_.ReleaseClocks();
    PlayClosingShow(*this, game_.state().rctTaskbar);
    programEnd_();
}

}  // namespace zidolom
