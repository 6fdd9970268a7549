/*
 * Edits a task that shows files kept in the fields of a table, with their thumbnails, display mode
 * and the options for Word and image files. Loading has a fixed order: create the controls, select
 * the stored table, list that table's fields, then select the stored fields among them. A
 * parameter structure exists only while loading and while writing; in between, the state lives in
 * the controls, autorise_ and plugin_. AppliqueAffichage derives from the boxes and the radio
 * group what is visible or enabled.
 */
#include "tasks/qt/FenFichiersEncapsules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/ChampsFichiers.h"
#include "tasks/Textes.h"
#include "tasks/TextesDocuments.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesDocuments.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/PluginExecute.h"

namespace {
namespace tx = textes::taches;
namespace td = textes::documents;

// These are positions in the radio group, and also the numbers stored as the display type.
// Position 0, the browser tab, needs no constant because no panel depends on it.
constexpr int FenetreVisualisation = 1;
constexpr int Conteneur = 2;
using Fe = TParamFichiersEncapsules;
// The members of the five fields and of the thumbnail's, in the order of the lists.
constexpr std::string Fe::*MembresChamps[] = {&Fe::ChampContenu, &Fe::ChampNom, &Fe::ChampTaille, &Fe::ChampType,
                                              &Fe::ChampDate};
// The member, label and control-name arrays run in parallel: index i must mean the same role in
// each, since one loop counter walks them all. Index 0 is the content and index 1 the name, for
// the file as for the thumbnail.
constexpr std::string Fe::*MembresVignette[] = {&Fe::VignetteContenu, &Fe::VignetteNom, &Fe::VignetteTaille,
                                                &Fe::VignetteType, &Fe::VignetteDate};
constexpr std::string_view LibellesChamps[] = {td::ChampBinaire, td::ChampNomFichier, td::ChampTailleFichier,
                                               td::ChampTypeFichier, td::ChampDateFichier};
constexpr std::string_view LibellesVignette[] = {td::ChampVignette, td::NomVignette, td::TailleVignette,
                                                 td::TypeVignette, td::DateVignette};
constexpr const char* NomsChamps[] = {"cboChampBinaire", "cboChampNomFichier", "cboChampTailleFichier",
                                      "cboChampTypeFichier", "cboChampDateFichier"};
constexpr const char* NomsVignette[] = {"cboChampBinaireVignette", "cboChampNomVignette", "cboChampTailleVignette",
                                        "cboChampTypeVignette", "cboChampDateVignette"};

// Creates a digits-only edit whose default text stays in place until Charge or the user replaces
// it.
QLineEdit* Chiffres(QWidget* parent, const char* nom, const char* defaut)
{
    auto* e = new TEditChiffres(parent);
    e->setObjectName(nom);
    e->setText(defaut);
    return e;
}

// Keeps the first column of the table. The cell is dereferenced at once, so each row must have a
// column 0.
std::vector<std::string> Ids(const TListeTabStrings& table)
{
    std::vector<std::string> ids;
    for (int i = 0; i < table.DonneNombre(); ++i)
        ids.push_back(*table.DonneCellule(i, 0));
    return ids;
}

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

} // namespace

TFenFichiersEncapsules::TFenFichiersEncapsules(QWidget* proprietaire, TtplBlocQRB*, const std::string* cle,
                                               std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, td::TitreEncapsules, MotTypeLien(code_lien::FichiersEncapsules))
{
    plat::TChargementDialogue chargement(*this);
    EcritTypeDabord();
    btnSupprimerLien->hide();
    resize(820, 780);
    CreeControles();
    RemplitListe(cboTableBDD, TablesAvecFichier(), true);
    cboTableBDD->setCurrentIndex(cboTableBDD->count() ? 0 : -1);
    // Without a current screen there is nothing to suggest, but the search key and the container
    // can still be typed in.
    if (StructureQRBCourante) {
        TListeTabStrings conteneurs;
        RemplitListe(cboCleRecherche, ZonesDocument(false, true, false, false), false);
        StructureQRBCourante->RecenseConteneurs(conteneurs, false);
        RemplitListe(cboIdConteneur, Ids(conteneurs), true);
    }
    // Gives a new task a display type; Charge replaces it when a block is stored.
    grpTypeAffichage->FixeItemIndex(0);
    const TtplBlocQRB* bloc = BlocExistant();
    Fe p;
    if (bloc) {
        // The keys come in three groups because EcritParametres treats the thumbnail's size apart,
        // removing its keys when the thumbnail is not updated. All three are read into the same p.
        for (auto cles : {Fe::Cles(), Fe::ClesTailleVignette(), Fe::ClesAffichage()})
            cles::LitBloc(*bloc, p, cles);
        SelectionneTexte(cboTableBDD, p.TableFichierBinaire, cboTableBDD->count() ? 0 : -1);
    }
    // Runs after the table is selected, since it reads the table from the list, and before Charge,
    // which can only select fields already listed.
    RemplitChampsTable();
    if (bloc)
        Charge(p);
    else
        cboCleRecherche->setEditText(QString());
    // The memo is filled here because autorise_ gets its stored value in Charge. It is found by
    // the object name given in CreeControles, so the two names must match.
    findChild<QPlainTextEdit*>("memoAffAutoriseSi")->setPlainText(plat::VersQString(autorise_));
    // Setting the boxes from code emits no clicked signal, so the panels are brought in line with
    // them explicitly.
    AppliqueAffichage();
}

// Creates and connects the controls without any stored value. It must run before the rest of the
// constructor, which uses the member pointers set here.
void TFenFichiersEncapsules::CreeControles()
{
    auto* explication = new QLabel(plat::VersQString(td::ExplicationEncapsules), this);
    explication->setWordWrap(true);
    Corps()->addWidget(explication);
    auto* grille = new QGridLayout;
    cboTableBDD = ListeTache(this, "cboTableBDD");
    LigneLibellee(grille, this, td::TableBDD, cboTableBDD);
    for (std::size_t i = 0; i < 5; ++i) {
        champs_[i] = ListeTache(this, NomsChamps[i]);
        LigneLibellee(grille, this, LibellesChamps[i], champs_[i]);
    }
    cboCleRecherche = ListeTache(this, "cboCleRecherche", true);
    LigneLibellee(grille, this, td::CleRecherche, cboCleRecherche);
    grille->addWidget(new QLabel(plat::VersQString(td::InfoCleRecherche), this), grille->rowCount(), 1);
    Corps()->addLayout(grille);
    // The formula field receives the address of autorise_, the string that EcritParametres later
    // writes.
    QPushButton* btnAutoriseSi = AjouteChampFormule(td::AutoriseSi, "btnAutoriseSi", "memoAffAutoriseSi", &autorise_, false);
    btnAutoriseSi->setToolTip(plat::VersQString(td::BulleAutoriseSi));

    auto* boite = new QGroupBox(plat::VersQString(td::TypeAffichage), this);
    // The order of these labels defines the stored display type: 0 for the browser tab, 1 for the
    // window, 2 for the container. Reordering them would change the meaning of tasks already
    // saved.
    grpTypeAffichage = new TGroupeRadio({plat::VersQString(td::OngletNavigateur), plat::VersQString(td::FenetreVisualisation),
                                         plat::VersQString(td::ObjetConteneur)},
                                        3, boite);
    grpTypeAffichage->setObjectName("grpTypeAffichage");
    (new QVBoxLayout(boite))->addWidget(grpTypeAffichage);
    Corps()->addWidget(boite);
    PanneauFenetre = new QWidget(this);
    auto* fenetre = new QHBoxLayout(PanneauFenetre);
    // Both sizes are percentages, as the sign placed beside them shows, and start at 100.
    edtLargeurFenetre = Chiffres(PanneauFenetre, "edtLargeurFenetre", "100");
    edtHauteurFenetre = Chiffres(PanneauFenetre, "edtHauteurFenetre", "100");
    for (auto [libelle, edit] : {std::pair{td::LargeurMaxi, edtLargeurFenetre}, std::pair{td::HauteurMaxi, edtHauteurFenetre}}) {
        fenetre->addWidget(new QLabel(plat::VersQString(libelle), PanneauFenetre));
        fenetre->addWidget(edit);
        fenetre->addWidget(new QLabel("%", PanneauFenetre));
    }
    Corps()->addWidget(PanneauFenetre);
    PanneauConteneur = new QWidget(this);
    auto* conteneur = new QHBoxLayout(PanneauConteneur);
    cboIdConteneur = ListeTache(PanneauConteneur, "cboIdConteneur", true);
    conteneur->addWidget(new QLabel(plat::VersQString(td::IdConteneur), PanneauConteneur));
    conteneur->addWidget(cboIdConteneur, 1);
    Corps()->addWidget(PanneauConteneur);

    cacFichiersWord = CaseDocument(this, td::FichiersWord, "cacFichiersWord");
    cacCopieWordOk = CaseDocument(this, td::CopieWordOk, "cacCopieWordOk");
    cacPdfWordOk = CaseDocument(this, td::PdfWordOk, "cacPdfWordOk");
    cacMajFichierPdf = CaseDocument(this, td::MajFichierPdf, "cacMajFichierPdf");
    plugin_ = new TPluginExecute(this);
    cacFichiersImage = CaseDocument(this, td::FichiersImage, "cacFichiersImage");
    for (QWidget* w : {static_cast<QWidget*>(cacFichiersWord), static_cast<QWidget*>(cacCopieWordOk),
                       static_cast<QWidget*>(cacPdfWordOk), static_cast<QWidget*>(cacMajFichierPdf),
                       static_cast<QWidget*>(plugin_), static_cast<QWidget*>(cacFichiersImage)})
        Corps()->addWidget(w);
    // The thumbnail's controls share one parent panel so that AppliqueAffichage can show or hide
    // them in a single call.
    PanneauVignette = new QWidget(this);
    PanneauVignette->setObjectName("PanneauVignette");
    auto* gv = new QGridLayout(PanneauVignette);
    cacMajVignette = CaseDocument(PanneauVignette, td::MajVignette, "cacMajVignette");
    gv->addWidget(cacMajVignette, 0, 0, 1, 2);
    for (std::size_t i = 0; i < 5; ++i) {
        vignette_[i] = ListeTache(PanneauVignette, NomsVignette[i]);
        LigneLibellee(gv, PanneauVignette, LibellesVignette[i], vignette_[i]);
    }
    edtLargeurVignette = Chiffres(PanneauVignette, "edtLargeurVignette", "1");
    edtHauteurVignette = Chiffres(PanneauVignette, "edtHauteurVignette", "1");
    LigneLibellee(gv, PanneauVignette, td::LargeurVignette, edtLargeurVignette);
    LigneLibellee(gv, PanneauVignette, td::HauteurVignette, edtHauteurVignette);
    Corps()->addWidget(PanneauVignette);
    lblInfos = new QLabel(this);
    lblInfos->setObjectName("lblInfos");
    lblInfos->setWordWrap(true);
    Corps()->addWidget(lblInfos);
    Corps()->addStretch();

    // One handler serves all the boxes and the radio group, because AppliqueAffichage recomputes
    // everything and need not know which of them changed.
    auto rafraichit = [this] {
        if (!EnChargement())
            AppliqueAffichage();
    };
    for (QCheckBox* c : {cacFichiersWord, cacFichiersImage, cacCopieWordOk, cacPdfWordOk, cacMajVignette, cacMajFichierPdf})
        connect(c, &QCheckBox::clicked, this, rafraichit);
    connect(grpTypeAffichage, &TGroupeRadio::ClicUtilisateur, this, rafraichit);
    // `activated` is emitted only for a choice made by the user, so the constructor calls
    // RemplitChampsTable itself after selecting the table.
    connect(cboTableBDD, &QComboBox::activated, this, [this] {
        if (!EnChargement())
            RemplitChampsTable();
    });
}

// Every field list refilled from the selected table; the first item of each selected.
void TFenFichiersEncapsules::RemplitChampsTable()
{
    const std::string table = plat::TexteChoisi(cboTableBDD);
    for (const ListesChamps* listes : {&champs_, &vignette_})
        for (std::size_t i = 0; i < 5; ++i) {
            // The counter doubles as the field's role, so the order of the role enumeration must
            // match that of the lists.
            std::vector<std::string> champs = ChampsFichier(table, static_cast<RoleChampFichier>(i));
            // Every role but the content gets an empty first item, so that it can be left unset.
            // The content list therefore starts on a real field, while the file name starts empty
            // and must be chosen before VerifieParametres accepts it.
            if (i != 0)
                champs.insert(champs.begin(), std::string());
            RemplitListe((*listes)[i], std::move(champs), false);
            (*listes)[i]->setCurrentIndex((*listes)[i]->count() ? 0 : -1);
        }
}

// Copies the stored settings into the controls. The field lists must already hold the fields of
// the stored table, or the names would not be found.
void TFenFichiersEncapsules::Charge(const TParamFichiersEncapsules& p)
{
    for (std::size_t i = 0; i < 5; ++i) {
        // A stored field that is no longer listed falls back to the first item: the first
        // available field for the content, the empty item for the other roles.
        SelectionneTexte(champs_[i], p.*MembresChamps[i], champs_[i]->count() ? 0 : -1);
        SelectionneTexte(vignette_[i], p.*MembresVignette[i], vignette_[i]->count() ? 0 : -1);
    }
    cboCleRecherche->setEditText(plat::VersQString(p.CleRechercheFichierBinaire));
    if (!p.IdConteneur.empty())
        cboIdConteneur->setEditText(plat::VersQString(p.IdConteneur));
    autorise_ = p.FmlAutoriseSiFichierBinaire;
    // A text that is not a number, or a number outside 0 to 2, selects the browser tab: "2"
    // selects the container, "7" gives 0.
    const long long affichage = plat::LitEntierDefaut(p.TypeAffichage, 0);
    grpTypeAffichage->FixeItemIndex(affichage >= 0 && affichage <= 2 ? static_cast<int>(affichage) : 0);
    // An empty stored size keeps the 100 set when the edit was created.
    for (auto [edit, v] : {std::pair{edtLargeurFenetre, &p.LargeurMaxiFenetre}, std::pair{edtHauteurFenetre, &p.HauteurMaxiFenetre}})
        if (!v->empty())
            edit->setText(plat::VersQString(*v));
    edtLargeurVignette->setText(plat::VersQString(p.LargeurVignette));
    edtHauteurVignette->setText(plat::VersQString(p.HauteurVignette));
    cacFichiersWord->setChecked(p.FichiersWord);
    cacCopieWordOk->setChecked(p.CopieWord);
    cacPdfWordOk->setChecked(p.PdfWord);
    cacMajFichierPdf->setChecked(p.MajPdf);
    cacFichiersImage->setChecked(p.FichiersImage);
    cacMajVignette->setChecked(p.MajVignette);
    plugin_->Charge(p.PluginExecute);
}

// Works from the current state of the controls alone, so it can be called at any time and repeated
// without side effects.
void TFenFichiersEncapsules::AppliqueAffichage()
{
    const bool word = cacFichiersWord->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(cacCopieWordOk), static_cast<QWidget*>(cacPdfWordOk),
                       static_cast<QWidget*>(plugin_), static_cast<QWidget*>(cacMajFichierPdf)})
        w->setVisible(word);
    // The note is about copies and PDFs made from Word files, so it shows only if Word files are
    // on and at least one of those two options is ticked. Its wording then depends on the PDF
    // update box.
    lblInfos->setVisible(word && (cacCopieWordOk->isChecked() || cacPdfWordOk->isChecked()));
    lblInfos->setText(plat::VersQString(cacMajFichierPdf->isChecked() ? td::InfosCopieSeule : td::InfosPdfOuCopie));
    const int affichage = grpTypeAffichage->ItemIndex();
    PanneauFenetre->setVisible(affichage == FenetreVisualisation);
    PanneauConteneur->setVisible(affichage == Conteneur);
    PanneauVignette->setVisible(cacFichiersImage->isChecked());
    // The thumbnail's lists are disabled rather than emptied, so their selections return when the
    // box is ticked again.
    for (QComboBox* c : vignette_)
        c->setEnabled(cacMajVignette->isChecked());
    edtLargeurVignette->setEnabled(cacMajVignette->isChecked());
    edtHauteurVignette->setEnabled(cacMajVignette->isChecked());
}

// Checks run in order and stop at the first missing value, so the user sees one message at a time.
// The thumbnail's fields are not required, even when its update is ticked.
bool TFenFichiersEncapsules::VerifieParametres(const std::string&)
{
    const std::pair<bool, std::string_view> controles[] = {
        {plat::TexteChoisi(cboTableBDD).empty(), td::NomTableObligatoire},
        {plat::TexteChoisi(champs_[0]).empty(), td::ChampBinaireObligatoire},
        {plat::TexteChoisi(champs_[1]).empty(), td::ChampNomObligatoire},
        {cboCleRecherche->currentText().isEmpty(), td::CleRechercheObligatoire}};
    for (const auto& [manque, message] : controles)
        if (manque) {
            plat::Messages().Information(tx::TitreApplication, message);
            return false;
        }
    return true;
}

void TFenFichiersEncapsules::EcritParametres(TtplBlocQRB& bloc)
{
    // Starts from a fresh structure, so a member left unassigned below goes out with its default
    // value instead of a previous setting.
    Fe p;
    p.TableFichierBinaire = plat::TexteChoisi(cboTableBDD);
    p.MajVignette = cacMajVignette->isChecked();
    for (std::size_t i = 0; i < 5; ++i) {
        p.*MembresChamps[i] = plat::TexteChoisi(champs_[i]);
        // With the thumbnail update off, the names still selected in the disabled lists are not
        // copied into p.
        if (p.MajVignette)
            p.*MembresVignette[i] = plat::TexteChoisi(vignette_[i]);
    }
    cles::EcritBloc(bloc, p, Fe::Cles());
    if (p.MajVignette) {
        p.LargeurVignette = Texte(edtLargeurVignette);
        p.HauteurVignette = Texte(edtHauteurVignette);
        cles::EcritBloc(bloc, p, Fe::ClesTailleVignette());
    } else {
        // The size keys are removed from the block, so sizes saved earlier do not linger once the
        // update is turned off.
        cles::SupprimeBloc(bloc, Fe::ClesTailleVignette());
    }
    p.CleRechercheFichierBinaire = plat::DepuisQString(cboCleRecherche->currentText());
    p.FmlAutoriseSiFichierBinaire = autorise_;
    // A negative index is stored as "0", so the text always holds a position that Charge can read
    // back.
    p.TypeAffichage = std::to_string(std::max(0, grpTypeAffichage->ItemIndex()));
    p.LargeurMaxiFenetre = Texte(edtLargeurFenetre);
    p.HauteurMaxiFenetre = Texte(edtHauteurFenetre);
    p.IdConteneur = plat::DepuisQString(cboIdConteneur->currentText());
    p.FichiersWord = cacFichiersWord->isChecked();
    // The Word options count only while Word files are on. Their boxes may still be ticked though
    // hidden: a ticked copy box under an unticked Word box is written as off.
    p.CopieWord = p.FichiersWord && cacCopieWordOk->isChecked();
    p.PdfWord = p.FichiersWord && cacPdfWordOk->isChecked();
    p.MajPdf = p.FichiersWord && cacMajFichierPdf->isChecked();
    // With Word files off, the plugin setting keeps the structure's default, whatever plugin_
    // still shows.
    if (p.FichiersWord)
        p.PluginExecute = plugin_->Stocke();
    p.FichiersImage = cacFichiersImage->isChecked();
    // Written last because the members of this group are only filled in after the first two groups
    // have been dealt with.
    cles::EcritBloc(bloc, p, Fe::ClesAffichage());
}
