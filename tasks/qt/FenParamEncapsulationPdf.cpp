/*
 * Lets the user pick a table, then fields of that table, and either the identifier of a record to
 * update or pairs of field and value for a new one. The constructor builds the widgets, loads the
 * tables, calls RemplitChamps to derive the field lists from the chosen table, and only then
 * selects the saved names. Later a change of table runs RemplitChamps again, and a change of mode
 * runs grpTypeMiseAJourClick, which swaps the visible widgets. The tables come from the global
 * GestionnaireBDD, the zones and standard lists from the global StructureQRBCourante; either may
 * be null, which leaves its lists without entries to offer.
 */
#include "tasks/qt/FenParamEncapsulationPdf.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Nombres.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;

// Index of the second radio entry, the creation of a record; index 0 is the update of the current
// one. It must follow the order of the captions given to TGroupeRadio in the constructor.
constexpr int CreationEnregistrement = 1;

bool FinitPar(std::string_view texte, std::string_view fin)
{
    // The size test must come first: with a text shorter than the ending, the unsigned subtraction
    // would wrap and substr would throw.
    return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// A table qualifies with one field whose type is none of the plain types.
bool TableEligible(const TTableBDD& table)
{
    // Looked up as a substring: "A" or "DH" is found and counts as plain, while "L" and "T", the
    // types RemplitChamps looks for in content and date fields, are not found. An empty type would
    // be found at position 0, hence its separate test, which makes it count as not plain.
    constexpr std::string_view Simples = "A;N;D;H;DH;M;B;V";
    for (const auto& c : table.Champs)
        if (c->Type.empty() || Simples.find(c->Type) == std::string_view::npos)
            return true;
    return false;
}

// Sorts a copy and puts an empty text in front, so index 0 is the "no choice" entry: {"B", "A"}
// becomes {"", "A", "B"}. The insertion has to follow the sort only to keep that position
// explicit; duplicates are kept.
std::vector<std::string> AvecVide(std::vector<std::string> elements)
{
    std::sort(elements.begin(), elements.end());
    elements.insert(elements.begin(), std::string());
    return elements;
}

} // namespace

// Keeps a reference to valeurs, which must outlive the dialog. The two unnamed parameters have no
// effect here.
TFenParamEncapsulationPdf::TFenParamEncapsulationPdf(QWidget* proprietaire, TParamEncapsulationPdf& valeurs, bool,
                                                     TtplBlocQRB*)
    : TDialogueBase(proprietaire), valeurs_(valeurs)
{
    setWindowTitle(plat::VersQString(tx::TitreEncapsulationPdf));
    grpTypeMiseAJour =
        new TGroupeRadio({plat::VersQString(tx::MiseAJourCourant), plat::VersQString(tx::CreerEnregistrement)}, 2, this);
    grpTypeMiseAJour->setObjectName("grpTypeMiseAJour");
    cboTableBDD = ListeTache(this, "cboTableBDD");
    cboChampBinaire = ListeTache(this, "cboChampBinaire");
    cboChampNomFichier = ListeTache(this, "cboChampNomFichier");
    cboChampTailleFichier = ListeTache(this, "cboChampTailleFichier");
    cboChampTypeFichier = ListeTache(this, "cboChampTypeFichier");
    cboChampDateFichier = ListeTache(this, "cboChampDateFichier");
    cboChampIdFiche = ListeTache(this, "cboChampIdFiche");
    cboActualiseListeStandard = ListeTache(this, "cboActualiseListeStandard");

    auto* grille = new QGridLayout;
    int ligne = 0;
    // Places a caption and its widget on the current row and moves ligne on. The caption is
    // returned for the one caller that must later hide it along with its list.
    auto ajoute = [&](std::string_view libelle, QWidget* w) {
        auto* l = new QLabel(plat::VersQString(libelle), this);
        grille->addWidget(l, ligne, 0);
        grille->addWidget(w, ligne++, 1);
        return l;
    };
    ajoute(tx::TableBDD, cboTableBDD);
    ajoute(tx::ChampContenu, cboChampBinaire);
    ajoute(tx::ChampNomFichier, cboChampNomFichier);
    ajoute(tx::ChampTailleFichier, cboChampTailleFichier);
    ajoute(tx::ChampTypeFichier, cboChampTypeFichier);
    ajoute(tx::ChampDateFichier, cboChampDateFichier);
    lblChampIdFiche = ajoute(tx::ChampIdFichier, cboChampIdFiche);
    lblAttentionIdFiche = new QLabel(plat::VersQString(tx::AttentionChampId), this);
    grille->addWidget(lblAttentionIdFiche, ligne++, 1);
    lblAutresChamps = new QLabel(plat::VersQString(tx::AutresChamps), this);
    grille->addWidget(lblAutresChamps, ligne++, 0, 1, 2);

    scbChampsInitialises = new QScrollArea(this);
    scbChampsInitialises->setObjectName("scbChampsInitialises");
    scbChampsInitialises->setWidgetResizable(true);
    auto* paires = new QWidget;
    auto* grillePaires = new QGridLayout(paires);
    // Pair n sits on row n, and its object names count from 1: n = 0 gives cboChampInitialise1 and
    // cboValeurInitialisee1.
    for (int n = 0; n < TParamEncapsulationPdf::NombrePaires; ++n) {
        const std::string suffixe = std::to_string(n + 1);
        cboChampInitialise[n] = ListeTache(paires, ("cboChampInitialise" + suffixe).c_str());
        cboValeurInitialisee[n] = ListeTache(paires, ("cboValeurInitialisee" + suffixe).c_str());
        grillePaires->addWidget(cboChampInitialise[n], n, 0);
        grillePaires->addWidget(new QLabel("=", paires), n, 1);
        grillePaires->addWidget(cboValeurInitialisee[n], n, 2);
    }
    // Called once the inner layout exists, as QScrollArea requires; the area then owns the inner
    // widget.
    scbChampsInitialises->setWidget(paires);
    grille->addWidget(scbChampsInitialises, ligne++, 0, 1, 2);
    ajoute(tx::NomCleListeStandard, cboActualiseListeStandard);
    grille->addWidget(new QLabel(plat::VersQString(tx::InfosListeStandard), this), ligne++, 1);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(grpTypeMiseAJour);
    disposition->addLayout(grille, 1);
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(640, 620);

    // Mode, tables and fields.
    grpTypeMiseAJour->FixeItemIndex(valeurs_.Creation ? CreationEnregistrement : 0);
    std::vector<std::string> tables;
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            if (t && TableEligible(*t))
                tables.push_back(t->Nom);
    RemplitListe(cboTableBDD, std::move(tables), true);
    // The table has to be selected before RemplitChamps, which reads it from the list, and the
    // field names after it, once their lists hold entries.
    SelectionneTexte(cboTableBDD, valeurs_.Table, 0);
    RemplitChamps();
    SelectionneTexte(cboChampBinaire, valeurs_.Contenu, 0);
    SelectionneTexte(cboChampNomFichier, valeurs_.Nom, 0);
    SelectionneTexte(cboChampTailleFichier, valeurs_.Taille, 0);
    SelectionneTexte(cboChampTypeFichier, valeurs_.Type, 0);
    SelectionneTexte(cboChampDateFichier, valeurs_.Date, 0);
    SelectionneTexte(cboChampIdFiche, valeurs_.IdFiche, 0);

    // Zones of the current QRB and its standard lists.
    std::vector<std::string> zones, listes;
    if (StructureQRBCourante) {
        TListeTabStrings table;
        StructureQRBCourante->RecenseZones(table, false, false, true, true);
        // Column 0 of each row gives the zone's identifier; a row without that cell is skipped.
        for (int i = 0; i < table.DonneNombre(); ++i)
            if (const std::string* id = table.DonneCellule(i, 0))
                zones.push_back(*id);
        // Only standard and advanced list steps are offered for refreshing, each by its NomCle.
        for (const TtplBlocQRB* bloc : StructureQRBCourante->ListeBlocs("tpl_traitement")) {
            const auto type = plat::LitEntier(StructureQRBCourante->LitConfig(bloc, "TypeTraitement"));
            if (type == TRAITEMENT_LISTE_STANDARD || type == TRAITEMENT_LISTE_AVANCEE)
                listes.push_back(StructureQRBCourante->LitConfig(bloc, "NomCle"));
        }
    }
    // The field side was filled by RemplitChamps and only needs its selection. The value side is
    // filled here, once, because the zones belong to the document and do not depend on the table.
    for (int n = 0; n < TParamEncapsulationPdf::NombrePaires; ++n) {
        SelectionneTexte(cboChampInitialise[n], valeurs_.Champs[n], 0);
        RemplitListe(cboValeurInitialisee[n], AvecVide(zones), false);
        SelectionneTexte(cboValeurInitialisee[n], valeurs_.Valeurs[n], 0);
    }
    RemplitListe(cboActualiseListeStandard, AvecVide(listes), false);
    SelectionneTexte(cboActualiseListeStandard, valeurs_.ListeStandard);
    scbChampsInitialises->verticalScrollBar()->setValue(0);
    // Sets the visibility for the loaded mode, since no click has happened yet.
    grpTypeMiseAJourClick();
    connect(grpTypeMiseAJour, &TGroupeRadio::ClicUtilisateur, this, &TFenParamEncapsulationPdf::grpTypeMiseAJourClick);
    // activated is emitted for a choice made by the user, not for a selection made by code, so
    // loading the saved table does not come back through this slot.
    connect(cboTableBDD, &QComboBox::activated, this, &TFenParamEncapsulationPdf::cboTableBDDChange);
}

// Sorts the chosen table's fields into one list per role, by type code and name ending. With no
// manager or no matching table, every role stays empty and the lists are still refilled.
void TFenParamEncapsulationPdf::RemplitChamps()
{
    std::vector<std::string> contenu, nom, taille, type, date, id, autres;
    const TTableBDD* table = GestionnaireBDD ? GestionnaireBDD->ChercheTable(TexteChoisi(cboTableBDD)) : nullptr;
    if (table) {
        for (const auto& c : table->Champs) {
            const std::string n = c->DonneNomMajuscules();
            const std::string& t = c->Type;
            if (t == "L")
                contenu.push_back(n);
            // The tests are independent, so a field may serve several lists: type "A" with the
            // name DOCS.PJ_FICHIER_NOM goes into nom and, having no ".ID_", into autres as well.
            if (t == "A" && FinitPar(n, "_FICHIER_NOM"))
                nom.push_back(n);
            if (t == "A" && FinitPar(n, "_FICHIER_TYPE"))
                type.push_back(n);
            if (t == "N" && FinitPar(n, "_FICHIER_TAILLE"))
                taille.push_back(n);
            if (t == "T" && FinitPar(n, "_FICHIER_DATE"))
                date.push_back(n);
            // The dot is part of the test: DOCS.ID_DOC matches, DOCS.REF_ID_DOC does not. A match
            // is kept out of autres, so it cannot be picked as a field to initialise.
            if (n.find(".ID_") != std::string::npos)
                id.push_back(n);
            else
                autres.push_back(n);
        }
    }
    RemplitListe(cboChampBinaire, contenu, true);
    RemplitListe(cboChampNomFichier, nom, true);
    RemplitListe(cboChampTailleFichier, taille, true);
    RemplitListe(cboChampTypeFichier, type, true);
    RemplitListe(cboChampDateFichier, date, true);
    RemplitListe(cboChampIdFiche, id, true);
    for (QComboBox* c : cboChampInitialise)
        RemplitListe(c, AvecVide(autres), false);
    // Puts the values back on the blank entry, as they were paired with fields of the previous
    // table. On the constructor's call these lists are still empty, so the index becomes -1.
    for (QComboBox* c : cboValeurInitialisee)
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Unlike the constructor, this path does not select the saved field names again: they were
// recorded for the saved table.
void TFenParamEncapsulationPdf::cboTableBDDChange()
{
    RemplitChamps();
}

// The record identifier, with its caption and warning, is shown for an update; the initialised
// pairs and their heading for a creation. Hiding a widget keeps its selection, so switching back
// and forth loses nothing.
void TFenParamEncapsulationPdf::grpTypeMiseAJourClick()
{
    const bool creation = grpTypeMiseAJour->ItemIndex() == CreationEnregistrement;
    lblChampIdFiche->setVisible(!creation);
    lblAttentionIdFiche->setVisible(!creation);
    cboChampIdFiche->setVisible(!creation);
    lblAutresChamps->setVisible(creation);
    scbChampsInitialises->setVisible(creation);
}

bool TFenParamEncapsulationPdf::ValideOk()
{
    valeurs_.Table = TexteChoisi(cboTableBDD);
    valeurs_.Contenu = TexteChoisi(cboChampBinaire);
    valeurs_.Nom = TexteChoisi(cboChampNomFichier);
    valeurs_.Taille = TexteChoisi(cboChampTailleFichier);
    valeurs_.Type = TexteChoisi(cboChampTypeFichier);
    valeurs_.Date = TexteChoisi(cboChampDateFichier);
    valeurs_.IdFiche = TexteChoisi(cboChampIdFiche);
    valeurs_.Creation = grpTypeMiseAJour->ItemIndex() == CreationEnregistrement;
    for (int n = 0; n < TParamEncapsulationPdf::NombrePaires; ++n) {
        // An update stores empty pairs, so choices left in the hidden area are not saved. IdFiche,
        // by contrast, is stored in both modes.
        valeurs_.Champs[n] = valeurs_.Creation ? TexteChoisi(cboChampInitialise[n]) : std::string();
        valeurs_.Valeurs[n] = valeurs_.Creation ? TexteChoisi(cboValeurInitialisee[n]) : std::string();
    }
    valeurs_.ListeStandard = TexteChoisi(cboActualiseListeStandard);
    return true;
}
