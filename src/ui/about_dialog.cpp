#include "ui/about_dialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "engine/twips.h"
#include "ui/game_texts.h"
#include "ui/link_label.h"
#include "ui/maker_addresses.h"

namespace zidolom {

namespace {

// The box is laid out in twips, 15 to a pixel.
QRect fromTwips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

constexpr QSize kClientSize(400, 243);

// Where the box's frame goes so its centre meets the centre of the owner's
// frame. The box's frame is not there before it is shown; the window manager
// gives it the caption bar and borders the owner has.
QPoint centredFrameOn(const QWidget& owner, QSize client) {
    const QRect frame = owner.frameGeometry();
    const QRect inside = owner.geometry();
    const QSize borders(frame.width() - inside.width(), frame.height() - inside.height());
    const QSize boxFrame = client + borders;
    const double centreX = frame.x() + frame.width() / 2.0;
    const double centreY = frame.y() + frame.height() / 2.0;
    return {qRound(centreX - boxFrame.width() / 2.0), qRound(centreY - boxFrame.height() / 2.0)};
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(kClientSize);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    auto* imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(fromTwips(0, 0, 6000, 1170));
    imgIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/banner.png")));

    lblTitle_ = addLabel(fromTwips(360, 1320, 4920, 240), "");
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    addLabel(fromTwips(360, 1680, 4800, 225), texts::kCopyright)
        ->setObjectName(QStringLiteral("lblCopyright"));
    addLabel(fromTwips(360, 1920, 4320, 255), texts::kDistribute)
        ->setObjectName(QStringLiteral("lblDistribute"));
    addLabel(fromTwips(360, 2400, 5280, 255), texts::kAboutInfo)
        ->setObjectName(QStringLiteral("lblInfo"));
    addLabel(fromTwips(360, 3000, 2760, 255), texts::kAboutComments)
        ->setObjectName(QStringLiteral("lblComments"));

    // The address opened is the very text the link shows.
    const QString web = QString::fromUtf8(texts::kWebAddress);
    const QString mail = QString::fromUtf8(texts::kMailAddress);
    addLink(fromTwips(360, 2640, 4125, 255), web)->setObjectName(QStringLiteral("lblWww"));
    addLink(fromTwips(360, 3240, 4095, 255), mail)->setObjectName(QStringLiteral("lblSmtp"));
    connect(findChild<LinkLabel*>(QStringLiteral("lblWww")), &LinkLabel::clicked, this,
            [web] { QDesktopServices::openUrl(QUrl(web)); });
    connect(findChild<LinkLabel*>(QStringLiteral("lblSmtp")), &LinkLabel::clicked, this,
            [mail] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + mail)); });

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(fromTwips(4800, 3120, 1020, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::setTitle(const QString& strTitle) {
    lblTitle_->setText(strTitle);
    widenToText(lblTitle_);
    setWindowTitle(strTitle);
}

// White text on the black box.
QLabel* AboutDialog::addLabel(const QRect& place, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    label->setGeometry(place);
    widenToText(label);
    return label;
}

LinkLabel* AboutDialog::addLink(const QRect& place, const QString& address) {
    auto* link = new LinkLabel(this);
    link->setText(address);
    link->setGeometry(place);
    widenToText(link);
    return link;
}

// A text wider than its place in this font keeps the place but grows to the
// right, up to the box's edge, so nothing the box says is cut off.
void AboutDialog::widenToText(QLabel* label) {
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    const int room = width() - label->x();
    if (textWidth > label->width()) label->resize(std::min(textWidth, room), label->height());
}

// The separator: a two-pixel white line with a grey one over its top edge,
// two pixels further right.
void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(22, 152), QPoint(197, 153)), Qt::white);
    painter.fillRect(QRect(QPoint(24, 152), QPoint(199, 152)), QColor(128, 128, 128));
}

void ShowAboutForm(QWidget* owner, const QString& strTitle) {
    AboutDialog frmAbout(owner);
    frmAbout.setTitle(strTitle);
    // A top-level window's place is that of its frame.
    if (owner != nullptr) frmAbout.move(centredFrameOn(*owner->window(), frmAbout.size()));
    frmAbout.exec();
}

}  // namespace zidolom
