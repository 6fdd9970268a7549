/*
 * Builds and runs one dialog for three database formula calls: looking up a value, counting and
 * totalling. The wizard kind decides which widgets the constructor creates, and the mode (1 to 4,
 * from the radio buttons) decides which are shown and where their contents come from. A change
 * runs downwards: mode, then target, then context in mode 4, then the field lists, which are
 * rebuilt at each step. The filter, chosen tables and join have no editable widget; they live in
 * members that the sub-dialogs update. Compose gathers the widgets and those members into one
 * TChoixDonnees, from which ComposeDonnees writes the call. Pointers to widgets that a wizard kind
 * lacks are tested for null wherever they are shared.
 */
#include "formula/qt/FFmlAssistantsBDD.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/CodePage.h"
#include "formula/qt/ServiceDialoguesBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

namespace {
using namespace plat::litteraux;

using plat::Q;

constexpr TDescriptionAssistant DescriptionCherche{"TFenFmlChercheBDD", "Assistant Cherche valeur", "#ChercheValeur[",
                                                   {}};
constexpr TDescriptionAssistant DescriptionComptage{"TFenFmlComptageBDD", "Assistant Comptage", "#Comptage[", {}};
constexpr TDescriptionAssistant DescriptionTotal{"TFenFmlTotalBDD", "Assistant Total", "#Total[", {}};

// Runs in the constructor's initializer list, before any member is set, so it depends on the
// argument alone. The reference stays valid because the descriptions are constants of the
// namespace. A kind other than Cherche or Comptage gets the Total description.
const TDescriptionAssistant& DescriptionDe(AssistantDonnees genre)
{
    return genre == AssistantDonnees::Cherche    ? DescriptionCherche
           : genre == AssistantDonnees::Comptage ? DescriptionComptage
                                                 : DescriptionTotal;
}

// Information texts by mode (1 to 4) and wizard (lookup, count, total).
constexpr std::string_view Infos[4][3] = {
    {"Données d'une table définie : Les informations sont recherchées sur la totalité de la table."_ansi,
     "Données d'une table définie : Les informations sont comptées sur la totalité de la table."_ansi,
     "Données d'une table définie : Le calcul est réalisé sur la totalité table."_ansi},
    {"Données de l'édition en cours : Les informations sont recherchées en fonction des données de la sélection "
     "courante."_ansi,
     "Données de l'édition en cours : Le comptage est réalisé sur les données du contexte corps en cours de "
     "sélection."_ansi,
     "Données de l'édition en cours : Le calcul est réalisé sur les données du contexte corps en cours de "
     "sélection."_ansi},
    {"Données d'une liste standard : Les informations sont recherchées sur les données de la liste en cours "
     "d'affichage."_ansi,
     "Données d'une liste standard : Les informations sont comptées sur les données de la liste en cours "
     "d'affichage."_ansi,
     "Données d'une liste standard : Le calcul est réalisé sur les données de la liste en cours d'affichage."_ansi},
    {"Données d'un formulaire multi-lignes: Les informations sont recherchées sur les données affichées à "
     "l'écran."_ansi,
     "Données d'un formulaire multi-lignes: Les informations sont comptées sur les données affichées à l'écran."_ansi,
     "Données d'un formulaire multi-lignes : Le calcul est réalisé sur les données affichées à l'écran."_ansi},
};

// Replaces the whole content of a list, so the user's previous choice is lost. With `premier` the
// first entry is selected, otherwise none is, and Texte then returns an empty string.
void Remplit(QComboBox* liste, const std::vector<std::string>& elements, bool premier)
{
    // Without the blocker, clearing and refilling would fire currentIndexChanged and start the
    // refill chain on half-built lists. In return, callers must refresh the dependent lists
    // themselves.
    const QSignalBlocker bloque(liste);
    liste->clear();
    QStringList textes;
    for (const std::string& e : elements)
        textes << Q(e);
    liste->addItems(textes);
    // Sorting comes before the selection, so that index 0 is the first name in order: {"B", "A"}
    // in a sorted list selects "A". The context list is not marked for sorting, as
    // RemplitContextes relies on positions in it.
    if (liste->property("triee").toBool())
        liste->model()->sort(0);
    // An empty list gets -1 even when the first entry was asked for.
    liste->setCurrentIndex(premier && liste->count() ? 0 : -1);
}

// Accepts null, which lets Compose read lists that the current wizard never created. Null and
// "nothing selected" both give an empty string.
std::string Texte(const QComboBox* liste)
{
    return liste && liste->currentIndex() >= 0 ? plat::DepuisQString(liste->currentText()) : std::string();
}

// Zones of the forms of the document's screens of type 2, 3 or 5, sorted.
void ZonesDesEcrans(TListeTabStrings& zones)
{
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
}

} // namespace

// Creates the widgets first, then fills them from the database description and the document, and
// only then applies the mode. The order matters: the handlers connected on the way use widgets
// created further down.
TFenFmlDonneesBDD::TFenFmlDonneesBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                     bool ecran, AssistantDonnees genre)
    : TFenFmlAssistant(proprietaire, retour, DescriptionDe(genre)), genre_(genre), traitement_(traitement), ecran_(ecran)
{
    const bool cherche = genre == AssistantDonnees::Cherche;
    auto* modes = new QGroupBox(Q("Données ciblées par la formule"_ansi));
    modes->setObjectName("grpModes");
    auto* disposition = new QVBoxLayout(modes);
    auto* groupe = new QButtonGroup(modes);
    const std::string_view libelles[] = {cherche ? "Donnés d'une table (1)"_ansi : "Données d'une table (1)"_ansi,
                                         "Données de l'édition en cours (2)"_ansi, "Données d'une liste (3)"_ansi,
                                         "Données d'un formulaire multi-lignes (4)"_ansi};
    const char* noms[] = {"radTableDefinie", "radTablesEdition", "radTablesListe", "radFormulaireMultiLignes"};
    QRadioButton* radios[4];
    for (int i = 0; i < 4; ++i) {
        radios[i] = new QRadioButton(Q(libelles[i]));
        radios[i]->setObjectName(noms[i]);
        // The button ids are the mode numbers: index 2, the list choice, gets id 3. Labels, object
        // names and `radios` must keep the same order.
        groupe->addButton(radios[i], i + 1);
        disposition->addWidget(radios[i]);
    }
    radTableDefinie = radios[0];
    radTableDefinie->setObjectName("radTableDefinie");
    radTablesEdition = radios[1];
    radTablesEdition->setObjectName("radTablesEdition");
    radTablesListe = radios[2];
    radTablesListe->setObjectName("radTablesListe");
    radFormulaireMultiLignes = radios[3];
    radFormulaireMultiLignes->setObjectName("radFormulaireMultiLignes");
    ZoneControles->addWidget(modes);
    // idClicked answers to user clicks only; checking a button from code does not emit it. That is
    // why the constructor calls AppliqueMode itself at the end.
    connect(groupe, &QButtonGroup::idClicked, this, [this] {
        if (!construction_)
            AppliqueMode();
    });

    // A lookup targets one table, picked in a list. Count and total may target several, picked in
    // a dialog; the edit box is read-only because it merely displays `tables_`, which is the value
    // really used.
    if (cherche) {
        cboTableCible = AjouteListe("cboTableCible", "Table cible :", true);
        connect(cboTableCible, &QComboBox::currentIndexChanged, this, [this] { RemplitChamps(); });
    } else {
        auto* ligne = new QHBoxLayout;
        btnTablesCiblees = new QPushButton(Q("Tables ciblées"_ansi));
        btnTablesCiblees->setObjectName("btnTablesCiblees");
        btnTablesCiblees->setAutoDefault(false);
        edtTablesBDD = new QLineEdit;
        edtTablesBDD->setObjectName("edtTablesBDD");
        edtTablesBDD->setReadOnly(true);
        ligne->addWidget(btnTablesCiblees);
        ligne->addWidget(edtTablesBDD, 1);
        ZoneControles->addLayout(ligne);
        connect(btnTablesCiblees, &QPushButton::clicked, this, &TFenFmlDonneesBDD::btnTablesCibleesClick);
    }
    cboListesCible = AjouteListe("cboListesCible", "Nom de la liste :", true);
    cboFormulairesMultiCible = AjouteListe("cboFormulairesMultiCible", "Nom du formulaire multi-lignes :", true);
    cboContexte = AjouteListe(cherche ? "cboContexteCible" : "cboContexteSousTotalise", "Contexte ciblé :"_ansi, false);
    // These connections form the refill chain: a new form refills the contexts, which then refill
    // the fields, while a new list or context refills the fields directly.
    connect(cboListesCible, &QComboBox::currentIndexChanged, this, [this] { RemplitChamps(); });
    connect(cboFormulairesMultiCible, &QComboBox::currentIndexChanged, this, [this] { RemplitContextes(); });
    connect(cboContexte, &QComboBox::currentIndexChanged, this, [this] { RemplitChamps(); });
    if (cherche) {
        cboChampCible = AjouteListe("cboChampCible", "Champ de recherche  :", true);
        cboChampRetour = AjouteListe("cboChampRetour", "Champ de retour :", true);
        grpSens = new QGroupBox("Limite de recherche");
        grpSens->setObjectName("grpSens");
        auto* sens = new QHBoxLayout(grpSens);
        auto* boutons = new QButtonGroup(grpSens);
        for (int i = 0; i < 2; ++i) {
            auto* radio = new QRadioButton(i == 0 ? "Minimum" : "Maximum");
            boutons->addButton(radio, i);
            sens->addWidget(radio);
        }
        ZoneControles->addWidget(grpSens);
        cacFormatSaisieOK = new QCheckBox(Q("Conserver le format de saisie pour les zones dates et numériques "
                                            "(valeur retournée en alpha-numérique)"_ansi));
        cacFormatSaisieOK->setObjectName("cacFormatSaisieOK");
        ZoneControles->addWidget(cacFormatSaisieOK);
    } else {
        if (genre == AssistantDonnees::Total)
            cboChampCible = AjouteListe("cboChampCible", "Champ numérique totalisé :"_ansi, true);
        const bool comptage = genre == AssistantDonnees::Comptage;
        cacCritere = new QCheckBox(Q("Activer un critère de dédoublonnage"_ansi));
        cacCritere->setObjectName(comptage ? "cacCritereComptage" : "cacCritereDedoublonnage");
        ZoneControles->addWidget(cacCritere);
        cboCritere = AjouteListe(comptage ? "cboCritereComptage" : "cboCritereDedoublonnage", "", true);
        cacFiltreProprietaireOk = new QCheckBox(Q("Tenir compte du filtrage propriétaire"_ansi));
        cacFiltreProprietaireOk->setObjectName("cacFiltreProprietaireOk");
        ZoneControles->addWidget(cacFiltreProprietaireOk);
        // clicked is emitted for the user's action only, so a tick removed by code in AppliqueMode
        // does not pass through here; AppliqueMode hides the list itself.
        connect(cacCritere, &QCheckBox::clicked, this, [this] { cboCritere->setVisible(cacCritere->isChecked()); });
        if (!comptage)
            connect(cacFiltreProprietaireOk, &QCheckBox::clicked, this,
                    [this] { cboCritere->setVisible(cacCritere->isChecked()); });
    }
    lblInfos = new QLabel;
    lblInfos->setObjectName("lblInfos");
    lblInfos->setWordWrap(true);
    ZoneControles->addWidget(lblInfos);
    btnFiltre = new QPushButton("Filtre");
    btnFiltre->setObjectName("btnFiltre");
    btnFiltre->setAutoDefault(false);
    ZoneControles->addWidget(btnFiltre);
    connect(btnFiltre, &QPushButton::clicked, this, &TFenFmlDonneesBDD::btnFiltreClick);

    // Modes that the document allows.
    const TModesActifs actifs = ModesActifs(StructureQRBCourante, ecran);
    // `Actif` is indexed by mode number, hence i + 1; entry 0 is not read here.
    for (int i = 0; i < 4; ++i)
        radios[i]->setEnabled(actifs.Actif[i + 1]);
    if (cboTableCible) {
        std::vector<std::string> tables;
        if (GestionnaireBDD)
            for (const auto& t : GestionnaireBDD->Tables)
                tables.push_back(t->Nom);
        Remplit(cboTableCible, tables, true);
    }
    const TCiblesDocument cibles = CiblesDocument(StructureQRBCourante);
    Remplit(cboListesCible, cibles.Listes, true);
    Remplit(cboFormulairesMultiCible, cibles.Formulaires, true);
    // A mode the document allows is still disabled when it has nothing to target. These tests come
    // after the loop above, which would otherwise enable the buttons again.
    if (cibles.Listes.empty())
        radTablesListe->setEnabled(false);
    if (cibles.Formulaires.empty())
        radFormulaireMultiLignes->setEnabled(false);
    radTableDefinie->setChecked(true);
    // Must precede AppliqueMode: RemplitChamps and RemplitContextes return at once while the flag
    // is set, and the dialog would open with empty field lists.
    construction_ = false;
    AppliqueMode();
    // Button 0 is "Minimum", the default. The group is found as a child of the box, here and in
    // Compose, so `grpSens` must hold just one QButtonGroup.
    if (grpSens)
        grpSens->findChild<QButtonGroup*>()->button(0)->setChecked(true);
}

TFenFmlDonneesBDD::~TFenFmlDonneesBDD() = default;

// Creates a list on its own row, with two dynamic properties used elsewhere: "triee" tells Remplit
// to sort, and "libelle" lets MontreLibelle hide the label together with the list. An empty
// `libelle`, as for the criterion list, creates no label and leaves the second property unset.
QComboBox* TFenFmlDonneesBDD::AjouteListe(const char* nom, plat::VueAnsi libelle, bool triee)
{
    auto* liste = new QComboBox;
    liste->setObjectName(nom);
    liste->setProperty("triee", triee);
    auto* ligne = new QHBoxLayout;
    if (!libelle.empty()) {
        auto* l = new QLabel(Q(libelle));
        l->setBuddy(liste);
        ligne->addWidget(l);
        liste->setProperty("libelle", QVariant::fromValue(static_cast<QObject*>(l)));
    }
    ligne->addWidget(liste, 1);
    ZoneControles->addLayout(ligne);
    return liste;
}

// Shows or hides a widget and its label, if it has one. Null is accepted, so AppliqueMode can pass
// widgets that belong to another wizard kind. For a widget without the property, the value read is
// a null pointer and the cast gives null.
void TFenFmlDonneesBDD::MontreLibelle(QWidget* w, bool visible)
{
    if (!w)
        return;
    w->setVisible(visible);
    if (auto* l = qobject_cast<QWidget*>(w->property("libelle").value<QObject*>()))
        l->setVisible(visible);
}

// Falls back to 1 when none of the three other buttons is checked, so the result stays within 1 to
// 4 and `Infos[mode - 1]` within its bounds.
int TFenFmlDonneesBDD::Mode() const
{
    return radTablesEdition->isChecked() ? 2 : radTablesListe->isChecked() ? 3 : radFormulaireMultiLignes->isChecked() ? 4 : 1;
}

// The step named by the selected list (mode 3) or multi-line form (mode 4). Null in modes 1 and 2
// and when no document is current; callers must test it.
const TtplBlocQRB* TFenFmlDonneesBDD::EtapeCible() const
{
    const int mode = Mode();
    if (!StructureQRBCourante || (mode != 3 && mode != 4))
        return nullptr;
    return StructureQRBCourante->TrouveTraitement(Texte(mode == 3 ? cboListesCible : cboFormulairesMultiCible));
}

// Hides every mode-dependent widget, then shows those of the current mode, so nothing is left over
// from the previous one. Mode 2 shows no target, since it works on the current selection.
void TFenFmlDonneesBDD::AppliqueMode()
{
    const int mode = Mode();
    const bool cherche = genre_ == AssistantDonnees::Cherche;
    for (QWidget* w : {static_cast<QWidget*>(cboTableCible), static_cast<QWidget*>(btnTablesCiblees),
                       static_cast<QWidget*>(edtTablesBDD), static_cast<QWidget*>(cboListesCible),
                       static_cast<QWidget*>(cboFormulairesMultiCible), static_cast<QWidget*>(cboContexte),
                       static_cast<QWidget*>(cacFormatSaisieOK), static_cast<QWidget*>(cacFiltreProprietaireOk),
                       static_cast<QWidget*>(cboCritere)})
        MontreLibelle(w, false);
    // Compose reads the context in every mode, so a name left from mode 4 must not survive. The
    // total's field list is emptied too, because RemplitContextes can stop before refilling it
    // when the form has no step.
    Remplit(cboContexte, {}, false);
    if (cboChampCible && !cherche)
        Remplit(cboChampCible, {}, false);
    // Hiding the box does not untick it, which is why Compose tests the mode again before using
    // the criterion.
    if (cacCritere)
        cacCritere->setVisible(mode != 4);
    switch (mode) {
    case 1:
        MontreLibelle(cboTableCible, true);
        MontreLibelle(btnTablesCiblees, true);
        MontreLibelle(edtTablesBDD, true);
        MontreLibelle(cacFiltreProprietaireOk, true);
        break;
    case 3:
        MontreLibelle(cboListesCible, true);
        MontreLibelle(cacFormatSaisieOK, true);
        // A count loses its criterion on entering list mode, but the box stays visible and can be
        // ticked again.
        if (genre_ == AssistantDonnees::Comptage)
            cacCritere->setChecked(false);
        break;
    case 4:
        MontreLibelle(cboFormulairesMultiCible, true);
        MontreLibelle(cboContexte, true);
        MontreLibelle(cacFormatSaisieOK, true);
        break;
    default: break;
    }
    // The column is the numeric value of the enum, which must therefore keep the order lookup,
    // count, total. Mode 3 for a count reads `Infos[2][1]`.
    lblInfos->setText(Q(Infos[mode - 1][static_cast<int>(genre_)]));
    // In mode 4 the fields depend on the context, so the contexts come first and RemplitContextes
    // goes on to the fields.
    if (mode == 4)
        RemplitContextes();
    else
        RemplitChamps();
}

// Lists the contexts of the selected form and selects the first real one. Called on a mode change
// and when another form is chosen; outside mode 4 it does nothing.
void TFenFmlDonneesBDD::RemplitContextes()
{
    if (construction_ || Mode() != 4)
        return;
    Remplit(cboContexte, {}, false);
    const TtplBlocQRB* etape = EtapeCible();
    if (!etape)
        return;
    MontreLibelle(cboContexte, true);
    // The list starts with an empty name, meaning no context. Contexts A and B give "", "A", "B",
    // and index 1 selects "A"; without any context only "" remains and nothing is selected.
    std::vector<std::string> noms{std::string()};
    for (const auto& [nom, bloc] : ContextesNormaux(StructureQRBCourante, etape, nullptr, &nombreContextes_))
        noms.push_back(nom);
    Remplit(cboContexte, noms, false);
    cboContexte->setCurrentIndex(cboContexte->count() > 1 ? 1 : -1);
    // With a single context there is nothing to choose, so the list is hidden, yet its entry stays
    // selected. Compose passes on both facts, the name and the visibility.
    if (nombreContextes_ == 1)
        MontreLibelle(cboContexte, false);
    // Needed although selecting index 1 already fires the handler: when the index stays at -1 no
    // signal is emitted, and the fields would still be those of the previous form.
    RemplitChamps();
}

// Rebuilds the field, return field and criterion lists for the current mode and target. The target
// is a table or the chosen tables in mode 1, a list name in mode 3, a form name in mode 4, and
// empty in mode 2.
void TFenFmlDonneesBDD::RemplitChamps()
{
    if (construction_)
        return;
    const int mode = Mode();
    std::string cible;
    if (mode == 1)
        cible = cboTableCible ? Texte(cboTableCible) : tables_;
    else if (mode == 3)
        cible = Texte(cboListesCible);
    else if (mode == 4)
        cible = Texte(cboFormulairesMultiCible);
    const TChampsOfferts o = ChampsOfferts(genre_, mode, StructureQRBCourante, traitement_, GestionnaireBDD, cible,
                                           mode == 4 ? Texte(cboContexte) : std::string());
    const bool comptage = genre_ == AssistantDonnees::Comptage;
    if (cboChampCible)
        Remplit(cboChampCible, o.Champs, o.Preselection && !comptage);
    if (cboChampRetour)
        Remplit(cboChampRetour, o.Champs, o.Preselection);
    // Only a count may have its criterion preselected; for a total the list starts without a
    // selection.
    if (cboCritere)
        Remplit(cboCritere, o.Criteres, comptage && o.Preselection);
}

// Edits a copy, so cancelling leaves `texte` untouched. The nested editor takes its step and
// context from the editor that opened the wizard, if there is one, and its style mode only when
// `style` is set.
bool TFenFmlDonneesBDD::EditeFormule(std::string& texte, const TListeTabStrings* ecran, const TListeTabStrings* bdd,
                                     bool style)
{
    std::string copie = texte;
    TDlgFormule editeur(this, &copie, ecran, bdd, nullptr);
    if (TDlgFormule* ouvrant = EditeurOuvrant()) {
        editeur.BlocTraitement = ouvrant->BlocTraitement;
        editeur.BlocContexte = ouvrant->BlocContexte;
        if (style)
            editeur.ModeStyle = ouvrant->ModeStyle;
    }
    if (!editeur.Execute())
        return false;
    texte = copie;
    return true;
}

// Every mode edits the same `filtre_`, so its text is kept when the user changes mode. Modes 1 and
// 3 use the filter dialog, modes 2 and 4 the formula editor; they differ in the zones offered.
void TFenFmlDonneesBDD::btnFiltreClick()
{
    auto& dialogues = plat::Service<ServiceDialoguesBDD>();
    TListeTabStrings zones;
    switch (Mode()) {
    // Without a chosen table the button does nothing. Zones are offered only when `ecran_` is set:
    // those of the current step, or those of the document's screens when there is no step.
    case 1: {
        const std::string tables = cboTableCible ? Texte(cboTableCible) : tables_;
        if (tables.empty())
            return;
        if (ecran_) {
            if (traitement_)
                traitement_->RecenseZones(zones, false, false, false, false);
            else
                ZonesDesEcrans(zones);
        }
        dialogues.EditeFiltre(this, filtre_, tables, ecran_ ? &zones : nullptr, ZonesAscii,
                              genre_ == AssistantDonnees::Comptage);
        break;
    }
    // Offers the fields of the current step's tables, each with the name of its type (empty if the
    // field is not found), followed by the step's virtual queries. They are passed as database
    // zones, not screen zones.
    case 2: {
        const std::string tables =
            StructureQRBCourante && traitement_ ? StructureQRBCourante->LitConfig(traitement_, "TableBDD") : "";
        for (const std::string& nom : ChampsDesTables(GestionnaireBDD, tables, SorteChamps::Tous)) {
            const TChampBDD* c = GestionnaireBDD->ChercheChamp(nom);
            zones.AjouteLigne(nom, c ? TChampBDD::DonneLibelleType(c->Type) : std::string(), std::string(),
                              std::string());
        }
        if (traitement_)
            TtplBlocQRB::RecenseRequetesVirtuelles(traitement_, zones, false);
        EditeFormule(filtre_, nullptr, &zones, genre_ != AssistantDonnees::Comptage);
        break;
    }
    // The zones come from the body block of the target step; if the step or the block is missing,
    // the button does nothing.
    case 3: {
        const TtplBlocQRB* etape = EtapeCible();
        const TtplBlocQRB* corps =
            etape && StructureQRBCourante ? StructureQRBCourante->TrouveSousBloc(etape, "tpl_bloc_corps", 0) : nullptr;
        if (!corps)
            return;
        corps->RecenseZones(zones, false, false, false, false);
        dialogues.EditeFiltre(this, filtre_, StructureQRBCourante->LitConfig(etape, "TableBDD"), &zones, nullptr,
                              genre_ == AssistantDonnees::Comptage);
        break;
    }
    // Uses the zones of the block whose context name is selected, the last one if names repeat.
    // With no context selected or no match, it offers the zones of the document's screens instead.
    case 4: {
        const std::string contexte = Texte(cboContexte);
        const TtplBlocQRB* etape = EtapeCible();
        const TtplBlocQRB* bloc = nullptr;
        if (!contexte.empty())
            for (const auto& [nom, b] : ContextesNormaux(StructureQRBCourante, etape))
                if (nom == contexte)
                    bloc = b;
        if (bloc)
            bloc->RecenseZones(zones, false, false, false, false);
        else
            ZonesDesEcrans(zones);
        EditeFormule(filtre_, &zones, nullptr, true);
        break;
    }
    default: break;
    }
}

// Cancelling changes nothing. The fields are refilled in mode 1 only, the one mode where `tables_`
// is the target.
void TFenFmlDonneesBDD::btnTablesCibleesClick()
{
    if (!plat::Service<ServiceDialoguesBDD>().ChoisitTables(this, tables_, jointure_))
        return;
    edtTablesBDD->setText(Q(tables_));
    if (Mode() == 1)
        RemplitChamps();
}

// Reads the dialog's state without changing it. Lists that this wizard kind lacks give empty
// strings, and missing boxes give false.
void TFenFmlDonneesBDD::Compose(TCompositionAppel& appel)
{
    TChoixDonnees c;
    c.Mode = Mode();
    c.Cible = c.Mode == 1   ? (cboTableCible ? Texte(cboTableCible) : tables_)
              : c.Mode == 3 ? Texte(cboListesCible)
              : c.Mode == 4 ? Texte(cboFormulairesMultiCible)
                            : std::string();
    c.Champ = Texte(cboChampCible);
    c.ChampRetour = Texte(cboChampRetour);
    // Id 1 is the "Maximum" button; count and total have no such group and give false.
    c.Maximum = grpSens && grpSens->findChild<QButtonGroup*>()->checkedId() == 1;
    c.Filtre = filtre_;
    c.Jointure = jointure_;
    // The mode tests here and for the owner filter below are needed because a hidden box keeps its
    // tick: one set in mode 1 must not count after a switch to mode 4.
    c.CritereCoche = cacCritere && cacCritere->isChecked() && c.Mode != 4;
    c.Critere = Texte(cboCritere);
    c.Proprietaire = cacFiltreProprietaireOk && cacFiltreProprietaireOk->isChecked() && c.Mode == 1;
    c.Format = cacFormatSaisieOK && cacFormatSaisieOK->isChecked();
    c.Contexte = Texte(cboContexte);
    // isHidden reflects the explicit hiding done by MontreLibelle, whereas isVisible would also be
    // false whenever the dialog itself is not on screen.
    c.ContexteVisible = !cboContexte->isHidden();
    ComposeDonnees(genre_, appel, c);
}

// Fixes the kind only; the base constructor then creates the table list, the search and return
// fields and the minimum or maximum choice.
TFenFmlChercheBDD::TFenFmlChercheBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                     bool ecran)
    : TFenFmlDonneesBDD(proprietaire, retour, traitement, ecran, AssistantDonnees::Cherche)
{
}

// For this kind the base creates no field list, as rows are counted; only the criterion names a
// field.
TFenFmlComptageBDD::TFenFmlComptageBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                       bool ecran)
    : TFenFmlDonneesBDD(proprietaire, retour, traitement, ecran, AssistantDonnees::Comptage)
{
}

// For this kind the base adds the list of the field to total to the criterion and owner filter
// shared with the count.
TFenFmlTotalBDD::TFenFmlTotalBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                 bool ecran)
    : TFenFmlDonneesBDD(proprietaire, retour, traitement, ecran, AssistantDonnees::Total)
{
}
