/*
 * Asks for a password until the typed text matches or the user cancels. DemandeMotPasse drives the
 * loop: each round has its own reply string and its own dialog, and ValideOk copies the typed text
 * into that string for the comparison.
 */
#include "shell/qt/FenMotPasse.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "shell/MotPasseAcces.h"
#include "shell/TextesShell.h"

namespace tx = textes::shell;

TFenMotPasse::TFenMotPasse(QWidget* proprietaire, std::string* reponse)
    : plat::TDialogueBase(proprietaire), reponse_(reponse)
{
    setWindowTitle(plat::VersQString(tx::TitreMotPasse));
    lblNomApplication = new QLabel(plat::VersQString(shell::TexteVersion(shell::VersionProgramme)), this);
    lblNomApplication->setObjectName("lblNomApplication");
    auto* lblMotPasse = new QLabel(plat::VersQString(tx::LibelleMotPasse), this);
    edtMotPasse = new QLineEdit(this);
    edtMotPasse->setObjectName("edtMotPasse");
    // The settings dialog applies the same constant to the password it edits; the two limits must
    // stay equal, or a stored password might not fit here.
    edtMotPasse->setMaxLength(static_cast<int>(shell::LongueurMaxMotPasse));
    edtMotPasse->setEchoMode(QLineEdit::Password);
    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* grille = new QGridLayout;
    grille->addWidget(lblMotPasse, 0, 0);
    grille->addWidget(edtMotPasse, 0, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lblNomApplication);
    disposition->addLayout(grille);
    disposition->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    // Must come after the last widget is laid out, since it freezes the size the layout asks for
    // at this point.
    setFixedSize(sizeHint());

    connect(btnOk, &QPushButton::clicked, this, &TFenMotPasse::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenMotPasse::reject);
    connect(edtMotPasse, &QLineEdit::returnPressed, this, &TFenMotPasse::accept);
    edtMotPasse->setFocus();
}

bool TFenMotPasse::ValideOk()
{
    if (reponse_)
        *reponse_ = plat::DepuisQString(edtMotPasse->text());
    return true;
}

bool DemandeMotPasse(QWidget* proprietaire, const std::string& attendu)
{
    for (;;) {
        std::string reponse;
        // The pointer turns null if the dialog is destroyed while it runs, for example along with
        // its owner; the delete below then does nothing instead of freeing it twice.
        QPointer<TFenMotPasse> fenetre = new TFenMotPasse(proprietaire, &reponse);
        const int resultat = fenetre->exec();
        delete fenetre.data();
        if (resultat != plat::TDialogueBase::ResultatOk)
            return false;
        // A wrong text simply starts another round, with no message. An empty expected password is
        // matched by pressing OK on the empty field.
        if (reponse == attendu)
            return true;
    }
}
