/*
 * Lists the steps of a target file with their fixed filters and lets the user change them one at a
 * time. The constructor loads the target into cible_ and fills lignes_, whose order matches the
 * rows of the tree. ModifieFiltre edits the selected entry, changes the loaded structure in memory
 * and raises modifie_. The file itself is written in done(), once, when the dialog closes.
 */
#include "tasks/qt/FenFiltreFixeTrtCible.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/Textes.h"
#include "tasks/TraitementCible.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
}

// The value behind `choix` both presets the radio group and receives the answer, so it must
// outlive the dialog.
TFenFiltreFormulaireMonoLigne::TFenFiltreFormulaireMonoLigne(QWidget* proprietaire, std::uint16_t* choix)
    : TDialogueBase(proprietaire), choix_(choix)
{
    setWindowTitle(plat::VersQString(tx::TitreFiltreDefaut));
    grpTypePositionnement =
        new TGroupeRadio({plat::VersQString(tx::PositionnementId), plat::VersQString(tx::PositionnementPremier)}, 1, this);
    grpTypePositionnement->setObjectName("grpTypePositionnement");
    grpTypePositionnement->FixeItemIndex(*choix);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(grpTypePositionnement);
    AjouteBoutonsOkAnnuler(this, disposition, "AdvGlowButton1");
}

// An index other than 1 is stored as 0, so the caller gets 0 or 1 whatever the group returns.
bool TFenFiltreFormulaireMonoLigne::ValideOk()
{
    *choix_ = static_cast<std::uint16_t>(grpTypePositionnement->ItemIndex() == 1 ? 1 : 0);
    return true;
}

TFenFiltreFixeTrtCible::TFenFiltreFixeTrtCible(QWidget* proprietaire, const std::vector<std::string>& variables,
                                               const std::string& cible)
    : TDialogueBase(proprietaire), variables_(variables)
{
    setWindowTitle(plat::VersQString(tx::TitreFiltresFixes));
    lstFiltresFixesBDD = ListeVueTache(this, "lstFiltresFixesBDD",
                                       {tx::ColonneNomTraitement, tx::ColonneType, tx::ColonneFiltreFixe});
    lstFiltresFixesBDD->setSelectionMode(QAbstractItemView::SingleSelection);
    QPushButton* modifier = BoutonTache(this, "...", "btnModifierFiltre");
    modifier->setToolTip(plat::VersQString(tx::BulleModifier));
    QPushButton* fermer = BoutonTache(this, tx::Fermer, "btnOK");
    connect(modifier, &QPushButton::clicked, this, &TFenFiltreFixeTrtCible::ModifieFiltre);
    connect(lstFiltresFixesBDD, &QTreeWidget::itemDoubleClicked, this, &TFenFiltreFixeTrtCible::ModifieFiltre);
    connect(fermer, &QPushButton::clicked, this, &TFenFiltreFixeTrtCible::accept);
    auto* disposition = new QVBoxLayout(this);
    auto* actions = new QHBoxLayout;
    actions->addWidget(modifier);
    actions->addStretch();
    disposition->addLayout(actions);
    disposition->addWidget(lstFiltresFixesBDD, 1);
    disposition->addLayout(plat::LigneBoutons({fermer}));
    resize(760, 360);

    // A target that cannot be loaded leaves the list empty. ModifieFiltre then finds no entry to
    // edit, modifie_ stays false and closing writes nothing.
    if (!ChargeTraitementCible(cible_, cible))
        return;
    lignes_ = RecenseFiltresFixes(cible_);
    // Row n of the tree must remain entry n of lignes_, because ModifieFiltre uses the row number
    // as the index. Sorting or filtering the view would make it edit another step.
    for (const TLigneFiltreFixe& l : lignes_)
        new QTreeWidgetItem(lstFiltresFixesBDD, {plat::VersQString(l.NomCle), plat::VersQString(l.LibelleType),
                                                 plat::VersQString(l.Filtre)});
}

void TFenFiltreFixeTrtCible::ModifieFiltre()
{
    const std::vector<int> selection = vues_listes::LignesSelectionnees(lstFiltresFixesBDD);
    // The button can be clicked with no row selected; the bound check also covers a row without an
    // entry.
    if (selection.empty() || static_cast<size_t>(selection.front()) >= lignes_.size())
        return;
    // Held by reference, since the row text at the end is read back from this same entry after the
    // write call.
    TLigneFiltreFixe& ligne = lignes_[static_cast<size_t>(selection.front())];
    if (ligne.FormStandard) {
        std::uint16_t choix = static_cast<std::uint16_t>(ChoixPositionnement(ligne));
        TFenFiltreFormulaireMonoLigne dialogue(this, &choix);
        if (dialogue.exec() != ResultatOk)
            return;
        EcritPositionnement(cible_, ligne, choix);
    } else {
        TListeTabStrings zones;
        ZonesEcransAppelant(zones);
        TListeStrings variables;
        for (const std::string& v : variables_)
            variables.Ajoute(v);
        // The dialog works on a copy, so cancelling leaves the entry and the target as they were.
        std::string filtre = ligne.Filtre;
        TDlgFiltreBDD dialogue(this, &filtre, TableDeLaLigne(cible_, ligne), &variables, &zones);
        if (dialogue.exec() != ResultatOk)
            return;
        EcritFiltreFixe(cible_, ligne, filtre);
    }
    modifie_ = true;
    // Column 2 shows the fixed filter; the step name and type are not affected by the edit.
    lstFiltresFixesBDD->topLevelItem(selection.front())->setText(2, plat::VersQString(ligne.Filtre));
}

// Qt ends both accept() and reject() in done(), so confirmed filter changes are saved whatever the
// result code. The flag is lowered before the write, so a repeated call does not save twice.
void TFenFiltreFixeTrtCible::done(int resultat)
{
    if (modifie_) {
        modifie_ = false;
        cible_.EnregistreFichier();
    }
    TDialogueBase::done(resultat);
}
