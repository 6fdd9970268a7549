/*
 * Lets the user choose between two sources of attachments and edits the caller's texts for the
 * chosen one. The constructor builds a panel for each source, fills the lists and selects the
 * stored values; AffichePanneaux then shows one panel and hides the other. Changing the table
 * reloads the field lists that depend on it through RemplitChamps. The formula is edited in the
 * copy formule_, and the caller's structure is written in ValideOk alone, so leaving by Cancel
 * changes nothing there.
 */
#include "tasks/qt/FenMailPiecesJointes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/TachesMail.h"
#include "tasks/TextesMail.h"
#include "tasks/qt/ControlesMail.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::mail;
// Positions in the radio group, in the order of its captions. They differ from the stored codes:
// Fichiers (0) is saved as "1" and Table (1) as "2".
enum { Fichiers = 0, Table = 1 };
} // namespace

// Both pointers are borrowed and must outlive the dialog. The texts are read here and written in
// ValideOk, so valeurs must not be null; a null zones just leaves the search key list without
// entries.
TFenMailPiecesJointes::TFenMailPiecesJointes(QWidget* proprietaire, TPiecesJointesMail* valeurs,
                                             const TListeTabStrings* zones)
    : TDialogueBase(proprietaire), valeurs_(valeurs), zones_(zones)
{
    // Covers the whole constructor; the handlers connected at the end test EnChargement() and do
    // nothing while loading lasts.
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(plat::VersQString(tx::TitrePiecesJointes));
    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeLocalisation), this);
    grpLocalisationPJ = new TGroupeRadio(
        {plat::VersQString(tx::LocalisationFormulaire), plat::VersQString(tx::LocalisationTable)}, 1, cadre);
    grpLocalisationPJ->setObjectName("grpLocalisationPJ");
    (new QVBoxLayout(cadre))->addWidget(grpLocalisationPJ);

    // Both panels are built whatever the stored source, so switching only changes visibility and
    // entries made in the hidden panel are kept while the dialog is open.
    panneauFormulaire = new QWidget(this);
    panneauFormulaire->setObjectName("panneauFormulaire");
    cboRepertoireBase = ListeTache(panneauFormulaire, "cboRepertoireBase");
    RemplitListe(cboRepertoireBase, {std::string(tx::RepSystem), std::string(tx::RepTmp), std::string(tx::RepUsers)},
                 true);
    btnPiecesJointes = BoutonTache(panneauFormulaire, tx::PiecesJointes, "btnPiecesJointes");
    memPiecesJointes = new QPlainTextEdit(panneauFormulaire);
    memPiecesJointes->setObjectName("memPiecesJointes");
    // Read-only because the memo merely mirrors formule_, the text that ValideOk saves. Something
    // typed here would be lost.
    memPiecesJointes->setReadOnly(true);
    auto* formulaire = new QFormLayout(panneauFormulaire);
    formulaire->addRow(plat::VersQString(tx::RepertoireBase), cboRepertoireBase);
    formulaire->addRow(btnPiecesJointes, memPiecesJointes);
    formulaire->addRow(LibelleMail(panneauFormulaire, tx::NotePiecesJointes));

    PanneauTable = new QWidget(this);
    PanneauTable->setObjectName("PanneauTable");
    cboTableBDD = ListeTache(PanneauTable, "cboTableBDD");
    cboCleRecherche = ListeTache(PanneauTable, "cboCleRecherche");
    cboChampRecherche = ListeTache(PanneauTable, "cboChampRecherche");
    cboChampBinaire = ListeTache(PanneauTable, "cboChampBinaire");
    cboChampNomFichier = ListeTache(PanneauTable, "cboChampNomFichier");
    auto* table = new QFormLayout(PanneauTable);
    table->addRow(plat::VersQString(tx::Table), cboTableBDD);
    table->addRow(plat::VersQString(tx::CleRecherche), cboCleRecherche);
    table->addRow(plat::VersQString(tx::ChampRecherche), cboChampRecherche);
    table->addRow(plat::VersQString(tx::ChampContenu), cboChampBinaire);
    table->addRow(plat::VersQString(tx::ChampNomFichier), cboChampNomFichier);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(cadre);
    disposition->addWidget(panneauFormulaire);
    disposition->addWidget(PanneauTable);
    disposition->addStretch();
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(620, 420);

    // Working copy: the formula dialog changes this string, and the caller's text follows only on
    // OK.
    formule_ = valeurs_->PiecesJointes;
    memPiecesJointes->setPlainText(plat::VersQString(formule_));
    grpLocalisationPJ->FixeItemIndex(valeurs_->OuvreSurTable() ? Table : Fichiers);
    // With no stored folder the first entry of the list is taken.
    if (valeurs_->RepertoireBasePiecesJointes.empty())
        cboRepertoireBase->setCurrentIndex(0);
    else
        SelectionneExact(cboRepertoireBase, valeurs_->RepertoireBasePiecesJointes);
    std::vector<std::string> tables;
    // The manager may be absent and its table list may hold null entries; both are skipped, which
    // at worst leaves the list empty.
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            if (t)
                tables.push_back(t->Nom);
    RemplitListe(cboTableBDD, std::move(tables), true);
    // The order matters from here on: RemplitChamps reads the table from the combo box, so the
    // table is selected first, and the stored fields can be selected only once their lists are
    // filled.
    SelectionneExact(cboTableBDD, valeurs_->TablePiecesJointes, 0);
    RemplitChamps();
    SelectionneExact(cboChampBinaire, valeurs_->ChampContenuFichierEncapsule, 0);
    SelectionneExact(cboChampNomFichier, valeurs_->ChampNomFichierEncapsule, 0);
    RemplitListe(cboCleRecherche, zones_ ? ZonesCleRecherche(*zones_) : std::vector<std::string>(), true);
    SelectionneExact(cboCleRecherche, valeurs_->CleRecherchePiecesJointes, 0);
    SelectionneExact(cboChampRecherche, valeurs_->ChampRecherchePiecesJointes, 0);
    AffichePanneaux();

    connect(grpLocalisationPJ, &TGroupeRadio::ClicUtilisateur, this, [this] {
        if (!EnChargement())
            AffichePanneaux();
    });
    // Qt emits activated for a choice by the user and not for a change made by code, hence the
    // direct call to RemplitChamps above.
    connect(cboTableBDD, &QComboBox::activated, this, [this] {
        if (!EnChargement())
            RemplitChamps();
    });
    connect(btnPiecesJointes, &QPushButton::clicked, this, &TFenMailPiecesJointes::btnPiecesJointesClick);
}

// Rebuilds the content, file name and search field lists for the table now selected. Without a
// manager or a table name, ChampsPiecesJointes is given a null table. The previous entries belong
// to the former table and are replaced.
void TFenMailPiecesJointes::RemplitChamps()
{
    const std::string nom = TexteChoisi(cboTableBDD);
    TChampsPiecesJointes champs =
        ChampsPiecesJointes(GestionnaireBDD && !nom.empty() ? GestionnaireBDD->ChercheTable(nom) : nullptr);
    RemplitListe(cboChampBinaire, std::move(champs.Contenu), false);
    RemplitListe(cboChampNomFichier, std::move(champs.NomFichier), false);
    RemplitListe(cboChampRecherche, std::move(champs.Recherche), false);
}

void TFenMailPiecesJointes::AffichePanneaux()
{
    // Anything other than Table, including no selection, shows the file panel; ValideOk falls back
    // the same way.
    const bool table = grpLocalisationPJ->ItemIndex() == Table;
    panneauFormulaire->setVisible(!table);
    PanneauTable->setVisible(table);
}

void TFenMailPiecesJointes::btnPiecesJointesClick()
{
    // The dialog works on formule_ through its address, and the memo is refreshed once it has been
    // accepted.
    TDlgFormule dialogue(this, &formule_, zones_);
    if (dialogue.Execute())
        memPiecesJointes->setPlainText(plat::VersQString(formule_));
}

bool TFenMailPiecesJointes::ValideOk()
{
    // Only the texts of the chosen source are written, and those of the other keep their earlier
    // values. Choosing the table, for instance, sets the code to "2" and the five table texts but
    // leaves PiecesJointes and its base folder as they were, so a later switch back finds them
    // again.
    if (grpLocalisationPJ->ItemIndex() == Table) {
        valeurs_->LocalisationPiecesJointes = "2";
        valeurs_->TablePiecesJointes = TexteChoisi(cboTableBDD);
        valeurs_->CleRecherchePiecesJointes = TexteChoisi(cboCleRecherche);
        valeurs_->ChampRecherchePiecesJointes = TexteChoisi(cboChampRecherche);
        valeurs_->ChampContenuFichierEncapsule = TexteChoisi(cboChampBinaire);
        valeurs_->ChampNomFichierEncapsule = TexteChoisi(cboChampNomFichier);
    } else {
        valeurs_->LocalisationPiecesJointes = "1";
        valeurs_->PiecesJointes = formule_;
        valeurs_->RepertoireBasePiecesJointes = TexteChoisi(cboRepertoireBase);
    }
    // No entry is mandatory here: OK is accepted even with an empty formula or no table chosen.
    return true;
}
