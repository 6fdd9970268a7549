/*
 * Edits the name and format of one source column. The constructor builds the form and shows the
 * current name; from there the two values take separate paths, the format through its own dialog
 * and the name through ValideOk.
 */
#include "steps/qt/FColonneSource.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "inspector/qt/FFormatSpecifique.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/ParamImport.h"
#include "steps/TextesImport.h"
#include "steps/qt/OutilsEditeurs.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

TFenColonneSource::TFenColonneSource(QWidget* proprietaire, TPtesColonneSource* colonne)
    : plat::TDialogueBase(proprietaire), colonne_(colonne)
{
    setObjectName(QStringLiteral("TFenColonneSource"));
    setWindowTitle(QStringLiteral("Colonne source"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtNomColonne = Edit(this, "edtNomColonne");
    f->addRow(QStringLiteral("Nom de colonne :"), edtNomColonne);
    btnFormat = Bouton(this, "btnFormat", "Format importé"_ansi);
    f->addRow(btnFormat);
    v->addLayout(f);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenColonneSource::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenColonneSource::reject);
    connect(btnFormat, &QPushButton::clicked, this, &TFenColonneSource::btnFormatClick);
    FixeTexte(edtNomColonne, colonne_->NomColonne);
}

void TFenColonneSource::btnFormatClick()
{
    // No field: the format dialog offers the choice of the type.
    std::string format = colonne_->Format;
    // The dialog edits the local copy, and the record takes it only on acceptance, so cancelling
    // keeps the previous format.
    TFenFormatSpecifique dlg(this, "", nullptr, &format);
    if (dlg.exec() == QDialog::Accepted)
        colonne_->Format = format;
}

// Stores the name alone, since btnFormatClick has already dealt with the format. An empty name is
// refused before the record is touched; the text is not trimmed here, so spaces count as
// characters.
bool TFenColonneSource::ValideOk()
{
    const std::string nom = plat::DepuisQString(edtNomColonne->text());
    if (nom.empty()) {
        plat::Messages().Information("", textes::import::NomColonneObligatoire);
        return false;
    }
    colonne_->NomColonne = nom;
    return true;
}
