/*
 * Shows the program's name and version above an icon and an address that both act as one link. The
 * two labels send their mouse events through the dialog's event filter, which opens the address in
 * the browser. The dialog stays open after the link is used.
 */
#include "shell/qt/FenAProposDe.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "shell/AProposDe.h"
#include "shell/MotPasseAcces.h"
#include "shell/TextesAttente.h"

TFenAProposDe::TFenAProposDe(QWidget* proprietaire) : plat::TDialogueBase(proprietaire)
{
    namespace tx = textes::shell;
    setWindowTitle(plat::VersQString(tx::TitreAPropos));
    lblNomApplication = new QLabel(plat::VersQString(shell::TexteNomVersionAPropos(shell::VersionProgramme)), this);
    lblNomApplication->setObjectName("lblNomApplication");
    // The label's font can only be read in place, so a copy is changed and set back; this keeps
    // the family and size of the current style.
    QFont police = lblNomApplication->font();
    police.setBold(true);
    lblNomApplication->setFont(police);

    imgAdresseWeb = new QLabel(this);
    imgAdresseWeb->setObjectName("imgAdresseWeb");
    imgAdresseWeb->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(24, 24));
    lblAdresseWeb = new QLabel(plat::VersQString(tx::AdresseWebEditeur), this);
    lblAdresseWeb->setObjectName("lblAdresseWeb");
    QFont lien = lblAdresseWeb->font();
    lien.setUnderline(true);
    lblAdresseWeb->setFont(lien);
    lblAdresseWeb->setStyleSheet(QStringLiteral("color: blue"));
    // A QLabel has no click signal, so the dialog watches both labels itself. A label left out of
    // this loop would never reach the test in eventFilter.
    for (QLabel* cible : {imgAdresseWeb, lblAdresseWeb}) {
        cible->setCursor(Qt::PointingHandCursor);
        cible->installEventFilter(this);
    }
    auto* ligneLien = new QHBoxLayout;
    ligneLien->addWidget(imgAdresseWeb);
    ligneLien->addWidget(lblAdresseWeb, 1);

    btnFermer = new QPushButton(plat::VersQString(tx::Fermer), this);
    btnFermer->setObjectName("btnFermer");
    // Closing counts as a rejection, the same result as Escape, since there is nothing to accept.
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lblNomApplication);
    disposition->addLayout(ligneLien);
    disposition->addLayout(plat::LigneBoutons({btnFermer}));
}

TFenAProposDe::~TFenAProposDe() = default;

bool TFenAProposDe::eventFilter(QObject* objet, QEvent* e)
{
    // The event type is tested before the cast, because only a mouse event may be read as a
    // QMouseEvent. The link opens on release of the left button, and returning true stops the
    // label from handling that release; everything else goes on to the base dialog.
    if ((objet == lblAdresseWeb || objet == imgAdresseWeb) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        lblAdresseWebClick();
        return true;
    }
    return plat::TDialogueBase::eventFilter(objet, e);
}

void TFenAProposDe::lblAdresseWebClick()
{
    // The address is ours and opened without a command interpreter.
    QDesktopServices::openUrl(QUrl(plat::VersQString(textes::shell::AdresseWebEditeur)));
}
