#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "engine/field_size.h"
#include "engine/game.h"
#include "session/game_session.h"
#include "ui/about_dialog.h"
#include "ui/closing_show.h"
#include "ui/game_texts.h"
#include "ui/key_map.h"
#include "ui/playfield_widget.h"
#include "ui/replay_viewer.h"

namespace zidolom {

namespace {

// The client area below the menu bar, and where the labels and playfield sit.
constexpr QSize kClientSize(634, 446);
constexpr int kLabelHeight = 17;
constexpr QPoint kFieldPlace(kFieldLeft, 15);

// Whether keys stop reaching the window: a box blocks it, another program
// takes the focus, or a menu opens over it.
bool keysGoElsewhere(const QWidget* window, QObject* watched, const QEvent* event) {
    if (watched == window) {
        return event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked;
    }
    return event->type() == QEvent::Show && qobject_cast<QMenu*>(watched) != nullptr;
}

// The width of the widest score line: any level name with the largest score
// the label can show, written in the font's widest digit.
int widestScoreWidth(const QFontMetrics& metrics,
                     const std::array<std::string, kLevelCount>& levelNames) {
    const int digits = QString::number(std::numeric_limits<int32_t>::max()).size();
    int widest = 0;
    for (const std::string& name : levelNames) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            const QString line = QString::fromStdString(name + ": ") + QString(digits, digit);
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
    }
    return widest;
}

// Setting a control to what it already shows would still cost work and a repaint.
void showText(QLabel& label, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (label.text() != shown) label.setText(shown);
}

void showChecked(QAction& action, bool checked) {
    if (action.isChecked() != checked) action.setChecked(checked);
}

}  // namespace

MainWindow::MainWindow(LoadedPictures pictures, const SessionMaker& makeSession,
                       std::function<void()> programEnd)
    : pictures_(std::move(pictures)), programEnd_(std::move(programEnd)) {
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
    buildLabels();
    session_ = makeSession(*this);
    buildMenus();
    if (session_->replaying()) viewer_ = std::make_unique<ReplayViewer>(*this, *session_);
    buildPlayfield();
    controlsChanged();
    listenForKeys();
}

const Game& MainWindow::game() const {
    return session_->game();
}

// Key preview: every key of the window passes here first, whichever of its
// widgets has the focus. The window's widgets are all made by now; its menus
// are windows of their own, heard for when they open over it.
void MainWindow::listenForKeys() {
    installEventFilter(this);
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->window() == this || qobject_cast<QMenu*>(widget) != nullptr) {
            widget->installEventFilter(this);
        }
    }
}

// The clocks outlive the window: they stop for good before the game goes, and
// the playfield, which paints from the game's model, goes first.
MainWindow::~MainWindow() {
    if (session_) session_->releaseClocks();
    delete picField_;
    picField_ = nullptr;
}

void MainWindow::buildMenus() {
    QMenu* mnuGame = menuBar()->addMenu(QString::fromUtf8(texts::kGameMenu));
    mnuGame->addAction(QString::fromUtf8(texts::kAbout), this,
                       [this] { ShowAboutForm(this, windowTitle()); });
    mnuGame->addAction(QString::fromUtf8(texts::kHighScore), this,
                       [this] { session_->menu({script::Menu::HighScore}); });
    // In a replay the menus that would change its game are greyed.
    const bool playing = !session_->replaying();
    mnuGame
        ->addAction(QString::fromUtf8(texts::kNewGame), QKeySequence(Qt::Key_F5), this,
                    [this] { session_->menu({script::Menu::NewGame}); })
        ->setEnabled(playing);
    mnuSound_ = mnuGame->addAction(QString::fromUtf8(texts::kSound), this, [this] {
        session_->menu({script::Menu::Sound});
        controlsChanged();
    });
    mnuSound_->setCheckable(true);
    const char* keysHelp = playing ? texts::kKeysHelp : texts::kReplayKeysHelp;
    mnuGame->addAction(QString::fromUtf8(texts::kKeys), this,
                       [this, keysHelp] { messages_.MsgBox(keysHelp, texts::kKeysTitle); });
    mnuGame->addAction(QString::fromUtf8(texts::kExit), this, &QWidget::close);

    mnuLevelMain_ = menuBar()->addMenu(QString::fromUtf8(texts::kLevelMenu));
    for (int16_t index = 0; index < kLevelCount; ++index) {
        QAction* item = mnuLevelMain_->addAction(texts::levelItem(index), this, [this, index] {
            session_->menu({script::Menu::Level, index});
        });
        item->setCheckable(true);
        item->setEnabled(playing);
        mnuLevel_[static_cast<size_t>(index)] = item;
    }
}

void MainWindow::buildLabels() {
    lblScore_ = new QLabel(client_);
    lblBallsLeft_ = new QLabel(client_);
}

// Places the playfield and labels from the sizes measured at loading.
void MainWindow::buildPlayfield() {
    const GameState& st = game().state();
    picField_ =
        new PlayfieldWidget(game().playfield(), pictures_.bricks, pictures_.paddle, client_);
    picField_->setGeometry(
        QRect(kFieldPlace, QSize(st.intFieldWidth, fieldHeight(st.intBallSize))));
    lblScore_->move(st.intFieldWidth / 2 - 30, 0);
    lblBallsLeft_->move(st.intFieldWidth - 155, 0);
    sizeLabels();
}

// Each label reaches to its right-hand neighbour, room enough for every text it
// can hold in the usual fonts. A font too wide for that lets the score, the
// text that grows, reach over the balls label and cover its start.
void MainWindow::sizeLabels() {
    const int scoreRoom = lblBallsLeft_->x() - lblScore_->x();
    const int scoreWidth = widestScoreWidth(lblScore_->fontMetrics(), game().state().vntLevelNames);
    lblScore_->resize(std::max(scoreRoom, scoreWidth), kLabelHeight);
    lblBallsLeft_->resize(client_->width() - lblBallsLeft_->x(), kLabelHeight);
    if (scoreWidth > scoreRoom) {
        lblScore_->setAutoFillBackground(true);
        lblBallsLeft_->stackUnder(lblScore_);
    }
}

void MainWindow::playfieldChanged(const Rect& area) {
    if (picField_ == nullptr) return;
    picField_->showField(game().playfield());
    picField_->areaChanged(area);
}

// The game speaks while it loads, before the window holds it; the window
// shows the loaded game once it is whole.
void MainWindow::controlsChanged() {
    if (session_ == nullptr) return;
    const Controls& controls = game().controls();
    showText(*lblScore_, controls.lblScore);
    showText(*lblBallsLeft_, controls.lblBallsLeft);
    showChecked(*mnuSound_, session_->soundChecked());
    if (mnuLevelMain_->isEnabled() != controls.mnuLevelMainEnabled) {
        mnuLevelMain_->setEnabled(controls.mnuLevelMainEnabled);
    }
    for (size_t i = 0; i < mnuLevel_.size(); ++i) {
        showChecked(*mnuLevel_[i], controls.mnuLevelChecked[i]);
    }
}

// Key preview: the window hears every key first, whichever widget has the focus.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (keysGoElsewhere(this, watched, event)) {
        session_->releaseHeldKeys();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) first = QApplication::activeWindow();
    if (watched != first || first == nullptr || first->window() != this) return false;
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    if (viewer_ && viewer_->key(keyEvent)) return true;
    if (const std::optional<script::Key> key = toGameKey(keyEvent)) session_->key(*key);
    return false;
}

// Every way out plays the closing show and ends the program; the window is
// never simply closed. A second request during the show changes nothing.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (closing_) return;
    closing_ = true;
    session_->closing();
    PlayClosingShow(*this);
    if (programEnd_) programEnd_();
}

}  // namespace zidolom
