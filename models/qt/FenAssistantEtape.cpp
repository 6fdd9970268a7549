/*
 * Builds the frame a script step is drawn in, then reshapes it through methods that touch only the
 * caption, the information text and the buttons. A derived step adds its controls to contenu_,
 * under that text. "Suivant" and "Annuler" lead to accept and reject, while "Précédent" first asks
 * ValidePrecedent and stays on the step when it returns false.
 */
#include "models/qt/FenAssistantEtape.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "models/DialoguesScript.h"
#include "platform/qt/QtPlatform.h"

TFenAssistantEtape::TFenAssistantEtape(QWidget* proprietaire)
    : TDialogueBase(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(48, 48));
    logo->setAlignment(Qt::AlignTop);
    blocInfos = new QLabel(this);
    blocInfos->setObjectName(QStringLiteral("blocInfos"));
    blocInfos->setWordWrap(true);
    blocInfos->setMinimumWidth(360);
    btnOK = new QPushButton(QStringLiteral("Suivant"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnPrecedent = new QPushButton(QString::fromUtf8("Précédent"), this);
    btnPrecedent->setObjectName(QStringLiteral("btnPrecedent"));
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantEtape::accept);
    connect(btnPrecedent, &QPushButton::clicked, this, [this] {
        if (ValidePrecedent())
            Precedent();
    });
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantEtape::reject);

    contenu_ = new QVBoxLayout;
    contenu_->addWidget(blocInfos);
    auto* haut = new QHBoxLayout;
    haut->addWidget(logo);
    haut->addLayout(contenu_, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut, 1);
    disposition->addLayout(plat::LigneBoutons({btnPrecedent, btnOK, btnAnnuler}));
}

// An empty title keeps the present caption, and the forward button's text changes only for a last
// step. The visibility of btnPrecedent is set either way, so a call after FormeSaisieSeule or
// FormeNotice can bring that button back.
void TFenAssistantEtape::Presente(const TPresentationEtape& p)
{
    if (!p.Titre.empty())
        setWindowTitle(plat::VersQString(p.Titre));
    if (p.Fin)
        btnOK->setText(QStringLiteral("Fin"));
    btnPrecedent->setVisible(!p.SansPrecedent);
    AfficheInfos(p.Infos);
}

void TFenAssistantEtape::AfficheInfos(const std::string& texte)
{
    blocInfos->setText(plat::VersQString(texte));
    // Shown even when the text is empty; MasqueInfosVides, called afterwards, hides it in that
    // case.
    blocInfos->setVisible(true);
}

void TFenAssistantEtape::MasqueInfosVides()
{
    blocInfos->setVisible(!blocInfos->text().isEmpty());
}

void TFenAssistantEtape::FormeSaisieSeule(const QString& texteOk)
{
    btnPrecedent->hide();
    btnOK->setText(texteOk);
}

// The remaining button stays connected to reject, so closing a notice with "Ok" takes the cancel
// path, not accept.
void TFenAssistantEtape::FormeNotice()
{
    btnPrecedent->hide();
    btnOK->hide();
    btnAnnuler->setText(QStringLiteral("Ok"));
}
