/*
 * Asks for the name of a chart series in a single edit box that starts with the current name. OK
 * puts the text in nom_ once ValideOk has found it not empty; Annuler goes straight to reject and
 * stores nothing.
 */
#include "inspector/qt/FNomSerieGraphique.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "inspector/TextesGraphe.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

TFenNomSerieGraphique::TFenNomSerieGraphique(QWidget* proprietaire, std::string& nom)
    : TDialogueBase(proprietaire), nom_(nom)
{
    setObjectName("TFenNomSerieGraphique");
    setWindowTitle(plat::VersQString(textes::graphe::TitreNomSerie));
    auto* page = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(plat::VersQString("Nom série :"_ansi), this));
    edtNom = new QLineEdit(plat::VersQString(nom), this);
    edtNom->setObjectName("edtNom");
    // The stretch gives the edit box all the width that the label leaves.
    ligne->addWidget(edtNom, 1);
    page->addLayout(ligne);
    btnOk = new QPushButton("OK", this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton("Annuler", this);
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFenNomSerieGraphique::ValideOk()
{
    // Only an empty text is refused, with a message and without touching nom_; a name made of
    // spaces is accepted.
    if (edtNom->text().isEmpty()) {
        plat::Messages().Information(textes::graphe::Titre, textes::graphe::MsgNomSerie);
        return false;
    }
    nom_ = plat::DepuisQString(edtNom->text());
    return true;
}
