/*
 * Edits a Word merge task: where the model comes from, where the merged document goes, how it is
 * opened, and its macros. The constructor builds the widgets, fills the lists, loads an existing
 * block through Charge and ends with AppliqueAffichage, which derives the visible panels and boxes
 * from the current choices. Most state lives in the widgets; three formulas are kept in modele_,
 * final_ and nomFichier_. Charge, VerifieParametres and EcritParametres branch on the same
 * arrangement number, so a change to one usually concerns all three.
 */
#include "tasks/qt/FenWord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/ChampsFichiers.h"
#include "tasks/DocumentWord.h"
#include "tasks/ParametresLiens.h"
#include "tasks/SeriesNumerotees.h"
#include "tasks/Textes.h"
#include "tasks/TextesDocuments.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesDocuments.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenMacroWord.h"
#include "tasks/qt/PluginExecute.h"

namespace {
namespace tx = textes::taches;
namespace td = textes::documents;
namespace aw = arrangement_word;

// Radio positions, not stored values: position 0 is written as "1" and position 1 as "2" in
// TypeMiseAJourEncapsule.
constexpr int MajFiche = 0;
constexpr int Creation = 1;
// The file-field keys of the merged document, in the order of RoleChampFichier.
constexpr std::string_view ClesFusionne[] = {"FichierEncapsuleFusionne", "NomEncapsuleFusionne",
                                             "TailleEncapsuleFusionne", "TypeEncapsuleFusionne",
                                             "DateEncapsuleFusionne"};
// The labels of the five lists, in the order of RoleChampFichier.
constexpr std::string_view LibellesChamps[] = {td::ChampContenuFichier, td::ChampNomFichier, td::ChampTailleFichier,
                                               td::ChampTypeFichier, td::ChampDateFichier};
// Keys removed before writing, in this order.
constexpr std::string_view ClesRetirees[] = {
    "RepertoireBaseModele", "ModeleWord", "RepertoireBaseFinal", "FinalWord", "TableEncapsuleModele",
    "FichierEncapsuleModele", "CleRechercheModele", "TypeMiseAJourEncapsule", "TailleEncapsuleFusionne",
    "TypeEncapsuleFusionne", "DateEncapsuleFusionne", "NomEncapsuleFusionne", "FichierEncapsuleFusionne",
    "TableEncapsuleFusionne", "ChampCleFusionne", "ValeurCleFusionne", "NomFichierEncapsuleFusionne",
    "AutoriserCreationCopieVantorDriveOk", "AutoriserCreationPdfVantorDriveOk", "OuvrirDocumentFusionne",
    "CreationAutoPdfOk", "NePasConserverWordFusionne", "DesactiverBoutonEnregistrer", "PluginExecute",
    "AutoriserCreationCopieVantorDriveOk", "AutoriserCreationPdfVantorDriveOk"};

// A TypeDocument that is not a whole number from 0 to 3 gives the first arrangement.
int ArrangementLu(const std::string& texte)
{
    int n = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    // The end pointer test refuses trailing text: "2" gives 2, but "2x" gives 0 although
    // from_chars reads the 2. Empty text fails with an error and "7" is out of range, so both also
    // give 0.
    return erreur == std::errc() && fin == texte.data() + texte.size() && n >= 0 && n <= 3 ? n : 0;
}

QWidget* Panneau(QWidget* parent, const char* nom)
{
    // The Qt parent owns the panel. The object name lets it be found by name, and the caller adds
    // the layout.
    auto* p = new QWidget(parent);
    p->setObjectName(nom);
    return p;
}

// The five field lists of a file group, each named `<base><suffixe>`.
TFenWord::ListesChamps CreeListesChamps(QWidget* parent, QGridLayout* grille, const char* suffixe)
{
    constexpr const char* Noms[] = {"cboChampContenu", "cboChampNom", "cboChampTaille", "cboChampType", "cboChampDate"};
    TFenWord::ListesChamps listes{};
    // The array index is the field's role, whatever its place on screen. The suffix keeps the
    // names of the two groups apart: cboChampNom for the current record, cboChampNom2 for a new
    // one.
    for (int i = 0; i < 5; ++i)
        listes[static_cast<std::size_t>(i)] = ListeTache(parent, (std::string(Noms[i]) + suffixe).c_str());
    // Display order only: content, date, type, size, name. The lists stay stored by role.
    for (int i : {0, 4, 3, 2, 1})
        LigneLibellee(grille, parent, LibellesChamps[i], listes[static_cast<std::size_t>(i)]);
    return listes;
}

// Each list refilled from the tables' fields of its role; all but the content list start with an
// empty item.
void RemplitChamps(const TFenWord::ListesChamps& listes, const std::string& tables)
{
    for (int i = 0; i < 5; ++i) {
        // The cast relies on RoleChampFichier running from 0 to 4 in the order of the arrays
        // above.
        std::vector<std::string> champs = ChampsFichier(tables, static_cast<RoleChampFichier>(i));
        // The empty item lets the user leave a role unused. The content field gets none because
        // VerifieParametres requires it.
        if (i != static_cast<int>(RoleChampFichier::Contenu))
            champs.insert(champs.begin(), std::string());
        RemplitListe(listes[static_cast<std::size_t>(i)], std::move(champs), false);
    }
}

std::vector<std::string> BasesRepertoires()
{
    std::vector<std::string> bases{std::string(td::RepSystem), std::string(td::RepTmp), std::string(td::RepUsers)};
    // ParamGeneraux may be null, in which case only the three common folders are offered. A
    // private folder is listed by its placeholder, and only if its path is set.
    if (ParamGeneraux) {
        const std::pair<const std::string*, std::string_view> prives[] = {
            {&ParamGeneraux->CheminDossierPrive1, td::RepPrive1},
            {&ParamGeneraux->CheminDossierPrive2, td::RepPrive2},
            {&ParamGeneraux->CheminDossierPrive3, td::RepPrive3}};
        for (const auto& [chemin, base] : prives)
            if (!chemin->empty())
                bases.emplace_back(base);
    }
    return bases;
}

std::string Cellule(QTreeWidget* vue, int ligne, int colonne)
{
    return plat::DepuisQString(vue->topLevelItem(ligne)->text(colonne));
}

TMacroWord MacroDeLigne(QTreeWidget* vue, int ligne)
{
    // The fields of TMacroWord are not in column order: name, type, image width and hide flag come
    // first and the value last, while the tree shows the value in column 1. Hence the column
    // sequence 0, 2, 3, 4, 1.
    return {Cellule(vue, ligne, 0), Cellule(vue, ligne, 2), Cellule(vue, ligne, 3), Cellule(vue, ligne, 4),
            Cellule(vue, ligne, 1)};
}

void FixeMacro(QTreeWidget* vue, int ligne, const TMacroWord& m)
{
    // The reverse of MacroDeLigne, in column order; the two must change together. The add and load
    // paths pass -1 as the row to append, and an edit passes the row's own number.
    FixeTextesLigne(vue, ligne, {m.Nom, m.Valeur, m.Type, m.LargeurMaximaleImage, m.CacherTableauSiAucuneDonnee});
}

} // namespace

TFenWord::TFenWord(QWidget* proprietaire, TtplBlocQRB* blocCourant, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, td::TitreWord, MotTypeLien(code_lien::DocumentWord))
{
    // Lives until the constructor returns. The refresh handlers test EnChargement() and do nothing
    // while loading is under way, so they do not act on half-filled widgets.
    plat::TChargementDialogue chargement(*this);
    resize(900, 760);
    // Without a current block or structure, tablesEcran_ stays empty, and it is the source of the
    // field lists for updating the current record.
    if (blocCourant && StructureQRBCourante)
        tablesEcran_ = StructureQRBCourante->LitConfig(blocCourant, "TableBDD");
    CreeEntete();
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    auto* documents = new QWidget;
    auto* fusion = new QWidget;
    PageControl->addTab(documents, plat::VersQString(td::OngletDocuments));
    PageControl->addTab(fusion, plat::VersQString(td::OngletFusion));
    Corps()->addWidget(PageControl, 1);
    // Both tabs must be built before the lists are filled below, because these calls create the
    // widgets and set the member pointers.
    CreeOngletDocuments(documents);
    CreeOngletFusion(fusion);

    std::vector<std::string> tables = TablesAvecFichier();
    // The first call receives a copy of the table names because the second one still needs them
    // and takes them by move.
    RemplitListe(cboTableDestination, tables, true);
    RemplitListe(cboTableEncapsuleModele, std::move(tables), true);
    RemplitListe(cboCleRechercheModele, ZonesDocument(false, false, true, true), false);
    // Only the current-record lists can be filled now. Those of the destination table wait until a
    // table is chosen, in cboTableDestinationChange.
    RemplitChamps(champsFiche_, tablesEcran_);
    // Defaults for a new task. They come before Charge, which leaves the arrangement alone when
    // the block has no TypeDocument.
    grpTypeDocuments->FixeItemIndex(aw::RepertoireRepertoire);
    grpOuvertureDocumentFusionne->FixeItemIndex(0);
    grpTypeMiseAJourChampFichier->FixeItemIndex(MajFiche);
    if (const TtplBlocQRB* bloc = BlocExistant())
        Charge(*bloc);
    // The text boxes were created while modele_ and final_ were still empty, so they are refreshed
    // once Charge has run. The names must match those passed to AjouteChampFormule, since
    // findChild returns null for an unknown name and the result is used directly.
    findChild<QPlainTextEdit*>("memModeleWord")->setPlainText(plat::VersQString(modele_));
    findChild<QPlainTextEdit*>("memFinalWord")->setPlainText(plat::VersQString(final_));
    // Comes last because it reads the state of the radio groups and boxes that the steps above
    // have set.
    AppliqueAffichage();
}

void TFenWord::CreeEntete()
{
    auto* entete = new QHBoxLayout;
    grpTypeDocuments = GroupeRadioDocument(this, "", {td::Arrangement0, td::Arrangement1, td::Arrangement2, td::Arrangement3},
                              "grpTypeDocuments", entete);
    auto* options = new QVBoxLayout;
    cacCopieWordOk = CaseDocument(this, td::WordCopie, "cacCopieWordOk");
    cacPdfWordOk = CaseDocument(this, td::WordPdf, "cacPdfWordOk");
    cacNePasConserverWordFusionne = CaseDocument(this, td::WordNePasConserver, "cacNePasConserverWordFusionne");
    cacDesactiverBoutonEnregistrer = CaseDocument(this, td::WordDesactiver, "cacDesactiverBoutonEnregistrer");
    for (QCheckBox* c : {cacCopieWordOk, cacPdfWordOk, cacNePasConserverWordFusionne, cacDesactiverBoutonEnregistrer})
        options->addWidget(c);
    grpOuvertureDocumentFusionne =
        GroupeRadioDocument(this, "", {td::Ouverture0, td::Ouverture1, td::Ouverture2}, "grpOuvertureDocumentFusionne", options);
    plugin_ = new TPluginExecute(this);
    options->addWidget(plugin_);
    entete->addLayout(options, 1);
    Corps()->addLayout(entete);

    // Builds the click handlers. With true the handler also brings the documents tab to the front,
    // where the panels concerned are; with false it only refreshes the display.
    auto rafraichit = [this](bool ongletDocuments) {
        return [this, ongletDocuments] {
            if (EnChargement())
                return;
            if (ongletDocuments)
                PageControl->setCurrentIndex(0);
            AppliqueAffichage();
        };
    };
    connect(grpTypeDocuments, &TGroupeRadio::ClicUtilisateur, this, rafraichit(true));
    connect(grpOuvertureDocumentFusionne, &TGroupeRadio::ClicUtilisateur, this, rafraichit(true));
    // The clicked signal comes from the user and not from setChecked, so the ticks set by
    // AppliqueAffichage do not call it again.
    connect(cacPdfWordOk, &QCheckBox::clicked, this, rafraichit(true));
    connect(cacDesactiverBoutonEnregistrer, &QCheckBox::clicked, this, rafraichit(true));
    connect(cacCopieWordOk, &QCheckBox::clicked, this, rafraichit(false));
}

void TFenWord::CreeOngletDocuments(QWidget* onglet)
{
    // All four panels are created whatever the arrangement: two for the model, two for the merged
    // document. AppliqueAffichage later shows one of each pair, so values typed in a hidden panel
    // survive a change of arrangement.
    auto* disposition = new QVBoxLayout(onglet);
    // Model in a folder.
    PanneauRepertoireModele = Panneau(onglet, "PanneauRepertoireModele");
    auto* g = new QGridLayout(PanneauRepertoireModele);
    cboCheminBaseModele = ListeTache(PanneauRepertoireModele, "cboCheminBaseModele");
    RemplitListe(cboCheminBaseModele, BasesRepertoires(), false);
    LigneLibellee(g, PanneauRepertoireModele, td::RepBaseModele, cboCheminBaseModele);
    // rowCount() is evaluated again for each addition and gives the row after the last one, so
    // this note and the label below it land on separate rows.
    g->addWidget(new QLabel(plat::VersQString(td::NoteDocx), PanneauRepertoireModele), g->rowCount(), 1);
    g->addWidget(new QLabel(plat::VersQString(td::DocumentModele), PanneauRepertoireModele), g->rowCount(), 0);
    // Reserves the place of the model formula under its label; the field itself is added at the
    // end of this method through this layout.
    auto* modele = new QVBoxLayout;
    g->addLayout(modele, g->rowCount(), 0, 1, 2);
    // Model in a field.
    PanneauEncapsuleModele = Panneau(onglet, "PanneauEncapsuleModele");
    auto* ge = new QGridLayout(PanneauEncapsuleModele);
    cboTableEncapsuleModele = ListeTache(PanneauEncapsuleModele, "cboTableEncapsuleModele");
    cboFichierEncapsuleModele = ListeTache(PanneauEncapsuleModele, "cboFichierEncapsuleModele");
    cboCleRechercheModele = ListeTache(PanneauEncapsuleModele, "cboCleRechercheModele");
    LigneLibellee(ge, PanneauEncapsuleModele, td::TableModele, cboTableEncapsuleModele);
    LigneLibellee(ge, PanneauEncapsuleModele, td::ChampModele, cboFichierEncapsuleModele);
    LigneLibellee(ge, PanneauEncapsuleModele, td::CleModele, cboCleRechercheModele);
    // Merged document in a folder.
    PanneauRepertoireFusionne = Panneau(onglet, "PanneauRepertoireFusionne");
    auto* gf = new QGridLayout(PanneauRepertoireFusionne);
    cboCheminBaseFinal = ListeTache(PanneauRepertoireFusionne, "cboCheminBaseFinal");
    RemplitListe(cboCheminBaseFinal, BasesRepertoires(), false);
    LigneLibellee(gf, PanneauRepertoireFusionne, td::RepBaseFinal, cboCheminBaseFinal);
    gf->addWidget(new QLabel(plat::VersQString(td::NouveauDocument), PanneauRepertoireFusionne), gf->rowCount(), 0);
    auto* fin = new QVBoxLayout;
    gf->addLayout(fin, gf->rowCount(), 0, 1, 2);
    gf->addWidget(new QLabel(plat::VersQString(td::ExempleFinal), PanneauRepertoireFusionne), gf->rowCount(), 1);
    // Merged document in a field.
    PanneauEncapsuleFusionne = Panneau(onglet, "PanneauEncapsuleFusionne");
    auto* vf = new QVBoxLayout(PanneauEncapsuleFusionne);
    grpTypeMiseAJourChampFichier =
        GroupeRadioDocument(PanneauEncapsuleFusionne, td::TypeMaj, {td::MajFicheCourante, td::CreerEnregistrement},
               "grpTypeMiseAJourChampFichier", vf);
    PanneauMajFiche = Panneau(PanneauEncapsuleFusionne, "PanneauMajFiche");
    auto* gm = new QGridLayout(PanneauMajFiche);
    champsFiche_ = CreeListesChamps(PanneauMajFiche, gm, "");
    auto* btnNomFichier = BoutonTache(PanneauMajFiche, td::BoutonNomFichier, "btnNomFichier");
    gm->addWidget(btnNomFichier, gm->rowCount(), 0);
    PanneauCreationEnregistrement = Panneau(PanneauEncapsuleFusionne, "PanneauCreationEnregistrement");
    auto* gc = new QGridLayout(PanneauCreationEnregistrement);
    cboTableDestination = ListeTache(PanneauCreationEnregistrement, "cboTableDestination");
    LigneLibellee(gc, PanneauCreationEnregistrement, td::TableStockage, cboTableDestination);
    // The same five roles as champsFiche_, but their fields come from the chosen destination table
    // and not from the tables of the screen.
    champsDestination_ = CreeListesChamps(PanneauCreationEnregistrement, gc, "2");
    auto* btnNomFichier2 = BoutonTache(PanneauCreationEnregistrement, td::BoutonNomFichier, "btnNomFichier2");
    gc->addWidget(btnNomFichier2, gc->rowCount(), 0);
    // Extra field and value pairs go with the creation of a record only: Charge, AppliqueAffichage
    // and EcritParametres ignore them when the current record is updated.
    PanneauAutresZones = Panneau(PanneauEncapsuleFusionne, "PanneauAutresZones");
    lstAutresZonesMAJ = ListeVueTache(PanneauAutresZones, "lstAutresZonesMAJ", {td::ColAutresZones, td::ColValeursTransmises});
    const TBoutonsListe zones = BoutonsListe(PanneauAutresZones, "btnAjouterZoneMAJ", "btnModifierZoneMAJ",
                                             "btnSupprimerZoneMAJ");
    auto* hz = new QHBoxLayout(PanneauAutresZones);
    hz->addWidget(lstAutresZonesMAJ, 1);
    auto* bz = new QVBoxLayout;
    for (QPushButton* b : {zones.Ajouter, zones.Modifier, zones.Supprimer})
        bz->addWidget(b);
    bz->addStretch();
    hz->addLayout(bz);
    vf->addWidget(PanneauMajFiche);
    vf->addWidget(PanneauCreationEnregistrement);
    vf->addWidget(PanneauAutresZones, 1);
    for (QWidget* p : {PanneauRepertoireModele, PanneauEncapsuleModele})
        disposition->addWidget(p);
    // Stretch 1 gives the spare height to the merged document's panel, while the model panels
    // above keep their natural size.
    for (QWidget* p : {PanneauRepertoireFusionne, PanneauEncapsuleFusionne})
        disposition->addWidget(p, 1);

    // The fields receive the addresses of modele_ and final_ and go into the layouts reserved
    // above. EcritParametres then takes the formulas from these members, not from the text boxes.
    QPushButton* btnModeleWord =
        AjouteChampFormule(td::BoutonModele, "btnModeleWord", "memModeleWord", &modele_, true, modele);
    QPushButton* btnFinalWord = AjouteChampFormule(td::BoutonFinal, "btnFinalWord", "memFinalWord", &final_, true, fin);
    ActiveApresDelai({btnModeleWord, btnFinalWord});

    // Both buttons edit the same nomFichier_, so the file name formula is kept when the user
    // switches between updating and creating a record.
    for (QPushButton* b : {btnNomFichier, btnNomFichier2})
        connect(b, &QPushButton::clicked, this, [this] { EditeFormule(nomFichier_, true); });
    connect(grpTypeMiseAJourChampFichier, &TGroupeRadio::ClicUtilisateur, this, [this] {
        if (!EnChargement())
            AppliqueAffichage();
    });
    // The activated signal is sent for a choice made by the user, not for a selection made by
    // code. Charge therefore has to call these two handlers itself.
    connect(cboTableDestination, &QComboBox::activated, this, &TFenWord::cboTableDestinationChange);
    connect(cboTableEncapsuleModele, &QComboBox::activated, this, &TFenWord::cboTableEncapsuleModeleChange);
    connect(zones.Ajouter, &QPushButton::clicked, this, &TFenWord::btnAjouterZoneMAJClick);
    connect(zones.Modifier, &QPushButton::clicked, this, &TFenWord::btnModifierZoneMAJClick);
    connect(lstAutresZonesMAJ, &QTreeWidget::itemDoubleClicked, this, &TFenWord::btnModifierZoneMAJClick);
    connect(zones.Supprimer, &QPushButton::clicked, this, &TFenWord::btnSupprimerZoneMAJClick);
}

void TFenWord::CreeOngletFusion(QWidget* onglet)
{
    auto* disposition = new QVBoxLayout(onglet);
    disposition->addWidget(new QLabel(plat::VersQString(td::DefinitionMacros), onglet));
    lstListeMacros = ListeVueTache(onglet, "lstListeMacros",
                                   {td::ColNomMacro, td::Valeur, td::ColType, td::ColLargeur, td::ColCacher});
    // Edit and delete each work on one row, so the selection is limited to one.
    lstListeMacros->setSelectionMode(QAbstractItemView::SingleSelection);
    // The width and hide-table columns are hidden but still filled. MacroDeLigne reads them back,
    // so removing them would lose those settings on the next edit or save.
    lstListeMacros->setColumnHidden(3, true);
    lstListeMacros->setColumnHidden(4, true);
    const TBoutonsListe boutons = BoutonsListe(onglet, "btnAjouter", "btnModifier", "btnSupprimer");
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lstListeMacros, 1);
    auto* colonne = new QVBoxLayout;
    for (QPushButton* b : {boutons.Ajouter, boutons.Modifier, boutons.Supprimer})
        colonne->addWidget(b);
    colonne->addStretch();
    ligne->addLayout(colonne);
    disposition->addLayout(ligne, 1);
    auto* note = new QLabel(plat::VersQString(td::NoteMacros), onglet);
    note->setWordWrap(true);
    disposition->addWidget(note);
    connect(boutons.Ajouter, &QPushButton::clicked, this, &TFenWord::btnAjouterClick);
    connect(boutons.Modifier, &QPushButton::clicked, this, &TFenWord::btnModifierClick);
    connect(lstListeMacros, &QTreeWidget::itemDoubleClicked, this, &TFenWord::btnModifierClick);
    connect(boutons.Supprimer, &QPushButton::clicked, this, &TFenWord::btnSupprimerClick);
}

void TFenWord::Charge(const TtplBlocQRB& bloc)
{
    auto lit = [&bloc](std::string_view cle) { return bloc.LitParametre(cle); };
    // An absent TypeDocument keeps the default arrangement; one that is present but invalid is
    // turned into 0 by ArrangementLu.
    if (const std::string type = lit("TypeDocument"); !type.empty())
        grpTypeDocuments->FixeItemIndex(ArrangementLu(type));
    const int arrangement = grpTypeDocuments->ItemIndex();
    TParamWord p;
    // All key groups are read into p whatever the arrangement. The branches below then pass on
    // only the parts that the arrangement uses.
    for (auto cles : {TParamWord::ClesModeleRepertoire(), TParamWord::ClesModeleStocke(),
                      TParamWord::ClesFinalRepertoire(), TParamWord::ClesOptions()})
        cles::LitBloc(bloc, p, cles);
    if (arrangement == aw::RepertoireRepertoire || arrangement == aw::RepertoireChamp) {
        SelectionneTexte(cboCheminBaseModele, p.RepertoireBaseModele);
        modele_ = p.ModeleWord;
    } else {
        SelectionneTexte(cboTableEncapsuleModele, p.TableEncapsuleModele);
        // Fills the field list from the table just selected. It must run before the next line,
        // which would otherwise look for the stored field in a list not yet filled.
        cboTableEncapsuleModeleChange();
        SelectionneTexte(cboFichierEncapsuleModele, p.FichierEncapsuleModele);
        SelectionneTexte(cboCleRechercheModele, p.CleRechercheModele);
    }
    if (arrangement == aw::RepertoireRepertoire || arrangement == aw::ChampRepertoire) {
        SelectionneTexte(cboCheminBaseFinal, p.RepertoireBaseFinal);
        final_ = p.FinalWord;
    } else {
        nomFichier_ = lit("NomFichierEncapsuleFusionne");
        // Only "1" means updating the current record. Any other value, a missing one included, is
        // loaded as the creation of a record.
        const bool fiche = lit("TypeMiseAJourEncapsule") == "1";
        grpTypeMiseAJourChampFichier->FixeItemIndex(fiche ? MajFiche : Creation);
        if (!fiche) {
            SelectionneTexte(cboTableDestination, lit("TableEncapsuleFusionne"));
            // Must run before the zones are added and the fields selected, because it empties
            // lstAutresZonesMAJ and refills the destination field lists.
            cboTableDestinationChange();
            for (const std::string& v : LitSerieNumerotee(bloc, "EncapsuleMajZne")) {
                const TZoneMajEncapsule z = LitZoneMajEncapsule(v);
                FixeTextesLigne(lstAutresZonesMAJ, -1, {z.Champ, z.Valeur});
            }
        }
        const ListesChamps& listes = fiche ? champsFiche_ : champsDestination_;
        // ClesFusionne and both list groups share the role order, so one index pairs each key with
        // its list: 0 is the content field, 1 the file name.
        for (std::size_t i = 0; i < listes.size(); ++i)
            SelectionneTexte(listes[i], lit(ClesFusionne[i]));
    }
    cacPdfWordOk->setChecked(p.PdfVantorDrive);
    cacCopieWordOk->setChecked(p.CopieVantorDrive);
    cacNePasConserverWordFusionne->setChecked(p.NePasConserver);
    cacDesactiverBoutonEnregistrer->setChecked(p.DesactiverEnregistrer);
    plugin_->Charge(lit("PluginExecute"));
    // Position 2 is the case where neither key is "1". The PDF key is tested last, so it wins if
    // both are set.
    int ouverture = 2;
    if (lit("OuvrirDocumentFusionne") == "1")
        ouverture = 0;
    if (lit("CreationAutoPdfOk") == "1")
        ouverture = 1;
    grpOuvertureDocumentFusionne->FixeItemIndex(ouverture);
    for (const std::string& v : LitSerieNumerotee(bloc, "Macro"))
        FixeMacro(lstListeMacros, -1, LitMacroWord(v));
}

void TFenWord::AppliqueAffichage()
{
    // ItemIndex() is raised to at least 0, so a group without a selection counts as its first
    // choice. In the same way, anything but Creation counts as updating the current record.
    TEtatWord etat{std::max(0, grpTypeDocuments->ItemIndex()), std::max(0, grpOuvertureDocumentFusionne->ItemIndex()),
                   grpTypeMiseAJourChampFichier->ItemIndex() != Creation, cacCopieWordOk->isChecked(),
                   cacPdfWordOk->isChecked(), cacNePasConserverWordFusionne->isChecked(),
                   cacDesactiverBoutonEnregistrer->isChecked()};
    const TAffichageWord vu = AppliqueReglesWord(etat);
    PanneauRepertoireModele->setVisible(vu.ModeleDansRepertoire);
    PanneauEncapsuleModele->setVisible(!vu.ModeleDansRepertoire);
    PanneauRepertoireFusionne->setVisible(vu.FusionneDansRepertoire);
    PanneauEncapsuleFusionne->setVisible(!vu.FusionneDansRepertoire);
    PanneauMajFiche->setVisible(vu.PanneauMajFiche);
    PanneauCreationEnregistrement->setVisible(!vu.PanneauMajFiche);
    PanneauAutresZones->setVisible(!vu.PanneauMajFiche);
    // Built after AppliqueReglesWord has run: visibility comes from its result and the tick from
    // etat, so a tick that the rules change in etat reaches its box.
    const std::pair<QCheckBox*, std::pair<bool, bool>> cases[] = {
        {cacCopieWordOk, {vu.Copie, etat.Copie}},
        {cacPdfWordOk, {vu.Pdf, etat.Pdf}},
        {cacNePasConserverWordFusionne, {vu.NePasConserver, etat.NePasConserver}},
        {cacDesactiverBoutonEnregistrer, {vu.Desactiver, etat.Desactiver}}};
    for (const auto& [c, etatCase] : cases) {
        c->setVisible(etatCase.first);
        c->setChecked(etatCase.second);
    }
}

void TFenWord::cboTableDestinationChange()
{
    // The extra zones name fields of the former table, so they are dropped when the table changes.
    lstAutresZonesMAJ->clear();
    RemplitChamps(champsDestination_, plat::TexteChoisi(cboTableDestination));
}

void TFenWord::cboTableEncapsuleModeleChange()
{
    // Offers only the fields suited to file content, without an empty entry, since
    // VerifieParametres requires a choice here.
    RemplitListe(cboFichierEncapsuleModele,
                 ChampsFichier(plat::TexteChoisi(cboTableEncapsuleModele), RoleChampFichier::Contenu), false);
}

void TFenWord::btnAjouterClick()
{
    // Starting values in the field order of TMacroWord: empty name, type "TEXTE", image width
    // "10", hide flag "0", empty value.
    TMacroWord macro{"", "TEXTE", "10", "0", ""};
    TFenMacroWord dialogue(this, macro);
    if (dialogue.exec() == ResultatOk)
        FixeMacro(lstListeMacros, -1, macro);
}

void TFenWord::btnModifierClick()
{
    // A negative row means that no macro is selected, and the click then does nothing. The same
    // test guards the other edit and delete handlers.
    const int ligne = LigneEntreeSelectionnee(lstListeMacros, static_cast<std::size_t>(lstListeMacros->topLevelItemCount()));
    if (ligne < 0)
        return;
    // The dialog works on a copy of the row, hidden columns included, and the row is rewritten
    // only on OK.
    TMacroWord macro = MacroDeLigne(lstListeMacros, ligne);
    TFenMacroWord dialogue(this, macro);
    if (dialogue.exec() == ResultatOk)
        FixeMacro(lstListeMacros, ligne, macro);
}

void TFenWord::btnSupprimerClick()
{
    const int ligne = LigneEntreeSelectionnee(lstListeMacros, static_cast<std::size_t>(lstListeMacros->topLevelItemCount()));
    // The row is tested first, so the user is asked to confirm only when there is a macro to name
    // in the question.
    if (ligne >= 0 && ConfirmeSuppression(td::FmtSuppressionMacro, Cellule(lstListeMacros, ligne, 0)))
        vues_listes::SupprimeLignes(lstListeMacros, {ligne}, ligne);
}

void TFenWord::btnAjouterZoneMAJClick()
{
    std::string champ, valeur;
    // The destination table is passed along because the zones belong to the record created in that
    // table.
    TFenEncapsuleMajZne dialogue(this, champ, valeur, plat::TexteChoisi(cboTableDestination));
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstAutresZonesMAJ, -1, {champ, valeur});
}

void TFenWord::btnModifierZoneMAJClick()
{
    const int ligne =
        LigneEntreeSelectionnee(lstAutresZonesMAJ, static_cast<std::size_t>(lstAutresZonesMAJ->topLevelItemCount()));
    if (ligne < 0)
        return;
    // Column 0 holds the field and column 1 its value, the same order as when zones are loaded and
    // saved.
    std::string champ = Cellule(lstAutresZonesMAJ, ligne, 0), valeur = Cellule(lstAutresZonesMAJ, ligne, 1);
    TFenEncapsuleMajZne dialogue(this, champ, valeur, plat::TexteChoisi(cboTableDestination));
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstAutresZonesMAJ, ligne, {champ, valeur});
}

void TFenWord::btnSupprimerZoneMAJClick()
{
    const int ligne =
        LigneEntreeSelectionnee(lstAutresZonesMAJ, static_cast<std::size_t>(lstAutresZonesMAJ->topLevelItemCount()));
    if (ligne >= 0 && ConfirmeSuppression(td::FmtSuppressionZone, Cellule(lstAutresZonesMAJ, ligne, 0)))
        vues_listes::SupprimeLignes(lstAutresZonesMAJ, {ligne}, ligne);
}

bool TFenWord::Manque(const QComboBox* liste, std::string_view message) const
{
    // Returns true when the choice is missing, after telling the user. Callers chain these tests
    // with || or &&, whose short circuit stops at the first gap, so one message appears at a time.
    if (!plat::TexteChoisi(liste).empty())
        return false;
    plat::Messages().Information(tx::TitreApplication, message);
    return true;
}

bool TFenWord::VerifieParametres(const std::string&)
{
    const int arrangement = std::max(0, grpTypeDocuments->ItemIndex());
    // The counterpart of Manque for formulas: true, after a message, when the text is empty.
    auto vide = [](const std::string& formule, std::string_view message) {
        if (!formule.empty())
            return false;
        plat::Messages().Information(tx::TitreApplication, message);
        return true;
    };
    // Checks the model side, then the destination side, and only for the active arrangement. An
    // incomplete entry in a hidden panel does not block saving.
    if (arrangement == aw::RepertoireRepertoire || arrangement == aw::RepertoireChamp) {
        if (Manque(cboCheminBaseModele, td::RepModeleObligatoire) || vide(modele_, td::NomModeleObligatoire))
            return false;
    } else if (Manque(cboTableEncapsuleModele, td::TableModeleObligatoire) ||
               Manque(cboFichierEncapsuleModele, td::ChampModeleObligatoire) ||
               Manque(cboCleRechercheModele, td::CleModeleObligatoire)) {
        return false;
    }
    if (arrangement == aw::RepertoireRepertoire || arrangement == aw::ChampRepertoire)
        return !Manque(cboCheminBaseFinal, td::RepFusionneObligatoire) && !vide(final_, td::NomFusionneObligatoire);
    // Index 0 is the content field, the only one of the five that is required. The other four and
    // nomFichier_ may stay empty.
    if (grpTypeMiseAJourChampFichier->ItemIndex() == Creation)
        return !Manque(cboTableDestination, td::TableDestinationObligatoire) &&
               !Manque(champsDestination_[0], td::ChampDestinationObligatoire);
    return !Manque(champsFiche_[0], td::ChampDestinationObligatoire);
}

void TFenWord::EcritParametres(TtplBlocQRB& bloc)
{
    // Removal comes before any writing. The branches below write only what the current choices
    // need, so values left from an earlier save would otherwise be loaded again.
    SupprimeSerieNumerotee(bloc, "EncapsuleMajZne");
    for (std::string_view cle : ClesRetirees)
        bloc.SupprimeParametre(cle);
    const int arrangement = std::max(0, grpTypeDocuments->ItemIndex());
    bloc.EcritParametre("TypeDocument", std::to_string(arrangement));
    const int ouverture = grpOuvertureDocumentFusionne->ItemIndex();
    TParamWord p;
    // The copy, PDF, do-not-keep and disable options are written only for the first opening mode.
    // In the other modes they are not stored, even if a box is ticked.
    if (ouverture == 0) {
        bloc.EcritParametre("OuvrirDocumentFusionne", "1");
        p.CopieVantorDrive = cacCopieWordOk->isChecked();
        p.PdfVantorDrive = cacPdfWordOk->isChecked();
        p.NePasConserver = cacNePasConserverWordFusionne->isChecked();
        p.DesactiverEnregistrer = cacDesactiverBoutonEnregistrer->isChecked();
        cles::EcritBloc(bloc, p, TParamWord::ClesOptions());
    } else if (ouverture == 1) {
        bloc.EcritParametre("CreationAutoPdfOk", "1");
    }
    // An empty plugin setting leaves the block without the key, which was removed above.
    if (const std::string plugin = plugin_->Stocke(); !plugin.empty())
        bloc.EcritParametre("PluginExecute", plugin);
    // The same test as in Charge: the first branch takes the model from a folder, the other one
    // from a table field found by a search key.
    if (arrangement == aw::RepertoireRepertoire || arrangement == aw::RepertoireChamp) {
        p.RepertoireBaseModele = plat::TexteChoisi(cboCheminBaseModele);
        p.ModeleWord = modele_;
        cles::EcritBloc(bloc, p, TParamWord::ClesModeleRepertoire());
    } else {
        p.TableEncapsuleModele = plat::TexteChoisi(cboTableEncapsuleModele);
        p.FichierEncapsuleModele = plat::TexteChoisi(cboFichierEncapsuleModele);
        p.CleRechercheModele = plat::TexteChoisi(cboCleRechercheModele);
        cles::EcritBloc(bloc, p, TParamWord::ClesModeleStocke());
    }
    if (arrangement == aw::RepertoireRepertoire || arrangement == aw::ChampRepertoire) {
        p.RepertoireBaseFinal = plat::TexteChoisi(cboCheminBaseFinal);
        p.FinalWord = final_;
        cles::EcritBloc(bloc, p, TParamWord::ClesFinalRepertoire());
    } else {
        bloc.EcritParametre("NomFichierEncapsuleFusionne", nomFichier_);
        const bool creation = grpTypeMiseAJourChampFichier->ItemIndex() == Creation;
        // Charge recognises updating by "1" alone, so the two values must stay distinct.
        bloc.EcritParametre("TypeMiseAJourEncapsule", creation ? "2" : "1");
        if (creation)
            bloc.EcritParametre("TableEncapsuleFusionne", plat::TexteChoisi(cboTableDestination));
        const ListesChamps& listes = creation ? champsDestination_ : champsFiche_;
        // Every role is written, also when its list is on the empty item; Charge reads them back
        // with the same index.
        for (std::size_t i = 0; i < listes.size(); ++i)
            bloc.EcritParametre(ClesFusionne[i], plat::TexteChoisi(listes[i]));
        if (creation) {
            std::vector<std::string> zones;
            for (int i = 0; i < lstAutresZonesMAJ->topLevelItemCount(); ++i)
                zones.push_back(EcritZoneMajEncapsule({Cellule(lstAutresZonesMAJ, i, 0), Cellule(lstAutresZonesMAJ, i, 1)}));
            // The zones are numbered in the order of the rows. When updating a record this is
            // skipped, and the series removed at the top stays absent.
            EcritSerieNumerotee(bloc, "EncapsuleMajZne", zones);
        }
    }
    std::vector<std::string> macros;
    // Reads each row with its two hidden columns, so settings that the tree does not show are
    // saved as well.
    for (int i = 0; i < lstListeMacros->topLevelItemCount(); ++i)
        macros.push_back(EcritMacroWord(MacroDeLigne(lstListeMacros, i)));
    EcritSerieNumerotee(bloc, "Macro", macros);
}
