/*
 * Edits, in one dialog, the tasks that point at a target treatment: form call, PDF edition,
 * creation, cube, export, import, scanner, agenda and planning. The controls of all these kinds
 * are built once and hidden; Charge then reads the block, shows what the task code needs and ends
 * with AppliqueVisibilites, which later choices run again. Lists, formulas and options stay in
 * fields while the dialog is open and reach the block in EcritParametres on OK. The editor of the
 * target itself works on a separate structure and saves its file at once, whether or not the task
 * is confirmed afterwards.
 */
#include "tasks/qt/FenLienCommun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "designer/AppelsTraitements.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/StructTplLien.h"
#include "tasks/Textes.h"
#include "tasks/TraitementCible.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/EditeursTraitementCible.h"
#include "tasks/qt/FenFiltreFixeTrtCible.h"
#include "tasks/qt/FenParamEncapsulationPdf.h"
#include "tasks/qt/FenParamRequeteEditionDossier.h"
#include "tasks/qt/FenParametresCible.h"

namespace {
namespace tx = textes::taches;

// Position of the container item both in the destination lists (full screen, container) and in the
// PDF display list (none, container, tab, window). Moving that item in either list would break the
// tests made on this index.
constexpr int ItemConteneur = 1;
constexpr std::string_view OptionBoutonAppelant = "CREATION_BOUTON_APPELANT";

// The two codes that share the call panel and the list of transmitted parameters.
bool EstAppelOuEdition(int code) { return code == code_lien::AppelFiche || code == code_lien::ExecutePDF; }
bool AEditeurEtape(int code)
{
    // The range test relies on the numeric order of the codes: a new code inserted between
    // ExecuteExport and Planning would get the step editor buttons too.
    return code == code_lien::Cube || (code >= code_lien::ExecuteExport && code <= code_lien::Planning);
}
bool ADestination(int code)
{
    // Narrower than AEditeurEtape: an export, an import or a scanner has a step editor but no
    // container to choose.
    return code == code_lien::Cube || code == code_lien::Agenda || code == code_lien::Planning;
}

GenreEditeurTraitement GenreEditeur(int code)
{
    switch (code) {
    case code_lien::Cube: return GenreEditeurTraitement::Cube;
    case code_lien::ExecuteExport: return GenreEditeurTraitement::Export;
    case code_lien::ExecuteImport: return GenreEditeurTraitement::Import;
    case code_lien::ExecuteScanner: return GenreEditeurTraitement::Scanner;
    // Agenda and planning share this editor. There is no error value, so a code without a step
    // editor would land here as well; the buttons that lead here are shown only when AEditeurEtape
    // is true.
    default: return GenreEditeurTraitement::Agenda;
    }
}

// The items keep the order given, and callers depend on it, because several choices are tested or
// stored by index and not by text.
QComboBox* ListeItems(QWidget* parent, const char* nom, std::initializer_list<std::string_view> items)
{
    QComboBox* c = ListeTache(parent, nom);
    for (std::string_view i : items)
        c->addItem(plat::VersQString(i));
    return c;
}

QLabel* Libelle(QWidget* parent, std::string_view texte, const char* nom = nullptr)
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    if (nom)
        l->setObjectName(nom);
    return l;
}

// The destination panel of a cube, an agenda or a planning: the list and the container.
QWidget* PanneauDestination(QWidget* parent, const char* nom, QComboBox*& destination, const char* nomDestination,
                            QComboBox*& conteneur, const char* nomConteneur)
{
    auto* panneau = new QWidget(parent);
    panneau->setObjectName(nom);
    destination = ListeItems(panneau, nomDestination, {tx::PleinEcran, tx::ConteneurIncruste});
    conteneur = ListeTache(panneau, nomConteneur, true);
    auto* grille = new QGridLayout(panneau);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->addWidget(Libelle(panneau, tx::Destination), 0, 0);
    grille->addWidget(destination, 0, 1);
    grille->addWidget(Libelle(panneau, tx::IdConteneur, "lblConteneur"), 1, 0);
    grille->addWidget(conteneur, 1, 1);
    return panneau;
}

// The container label and list of a destination panel are shown with the container item.
void AppliqueDestination(QComboBox* destination, QComboBox* conteneur)
{
    const bool visible = destination->currentIndex() == ItemConteneur;
    conteneur->setVisible(visible);
    // The search starts at the panel that holds the list, so the cube and agenda panels can each
    // have a label of this name without being confused.
    if (auto* l = conteneur->parentWidget()->findChild<QLabel*>("lblConteneur"))
        l->setVisible(visible);
}

// Takes the identifiers from the first column of the table and skips null cells. Without a current
// structure the result is empty.
std::vector<std::string> Conteneurs()
{
    std::vector<std::string> ids;
    if (!StructureQRBCourante)
        return ids;
    TListeTabStrings table;
    StructureQRBCourante->RecenseConteneurs(table, false);
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (const std::string* id = table.DonneCellule(i, 0))
            ids.push_back(*id);
    return ids;
}

// The destination has no parameter of its own; it is deduced from the identifier. A block with an
// IdConteneur selects the container item, while a block without one, or no block at all, selects
// index 0, full screen.
void LitDestination(const TtplBlocQRB* bloc, QComboBox* destination, QComboBox* conteneur)
{
    RemplitListe(conteneur, Conteneurs(), true);
    const std::string id = bloc ? bloc->LitParametre("IdConteneur") : std::string();
    conteneur->setEditText(plat::VersQString(id));
    destination->setCurrentIndex(id.empty() ? 0 : ItemConteneur);
    // Called directly because setCurrentIndex sends no signal when the index does not change: a
    // list already at 0 that is set to 0 would leave the container fields visible.
    AppliqueDestination(destination, conteneur);
}

void EcritDestination(TtplBlocQRB& bloc, const QComboBox* destination, const QComboBox* conteneur)
{
    const std::string id = TexteChoisi(conteneur);
    // The container item with an empty identifier counts as full screen: the parameter is removed,
    // and LitDestination will select index 0 the next time the task is opened.
    if (destination->currentIndex() == ItemConteneur && !id.empty())
        bloc.EcritParametre("IdConteneur", id);
    else
        bloc.SupprimeParametre("IdConteneur");
}

// The name of a file of system\config relative to that folder, with "/".
std::string NomRelatifCible(const std::string& chemin)
{
    // Both paths are brought to backslashes first, so mixed separators cannot defeat the prefix
    // test. With the root D:\app\config, the path D:/app/config/sub/x.qrb becomes sub/x.qrb. The
    // separator added to the root keeps D:\app\config2\x.qrb from matching; a path outside the
    // root is returned whole, with forward slashes.
    std::string nom = RemplaceTout(chemin, "/", "\\");
    const std::string racine = RemplaceTout(RepertoireTraitementsCibles(), "/", "\\") + "\\";
    if (nom.rfind(racine, 0) == 0)
        nom = nom.substr(racine.size());
    return RemplaceTout(nom, "\\", "/");
}

} // namespace

// A code without a type description gives an empty Type word. For a cube, the word passed here is
// replaced in VerifieParametres, once the target is known.
TFenLienCommun::TFenLienCommun(QWidget* proprietaire, int code, TtplBlocQRB* blocAppelant, const std::string* cle,
                               std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, DonneLibelleTypeLien(code),
                   DonneTypeLien(code) ? DonneTypeLien(code)->Mot : std::string_view()),
      code_(code), blocAppelant_(blocAppelant)
{
    plat::TChargementDialogue chargement(*this);
    // Must come before Charge, which fills these controls and counts on their signals being
    // connected.
    ConstruitControles();
    Charge(BlocExistant());
}

TFenLienCommun::~TFenLienCommun() = default;

// Every control is created whatever the code, so the other methods can read any of them without a
// null test. Which ones are seen is decided in Charge and AppliqueVisibilites.
void TFenLienCommun::ConstruitControles()
{
    // Target.
    cboNomQRB = ListeTache(this, "cboNomQRB");
    cboNomQRB->setMaxVisibleItems(25);
    btnNouveauTraitement = BoutonTache(this, "+", "btnNouveauTraitement");
    btnNouveauTraitement->setToolTip(plat::VersQString(tx::BulleNouveauTraitement));
    btnModifierTraitement = BoutonTache(this, "...", "btnModifierTraitement");
    btnModifierTraitement->setToolTip(plat::VersQString(tx::BulleModifierTraitement));
    cacTraitementCibleFormule = new QCheckBox(plat::VersQString(tx::ModeFormule), this);
    cacTraitementCibleFormule->setObjectName("cacTraitementCibleFormule");
    btnTraitementCibleFormule = BoutonTache(this, tx::AccesFormule, "btnTraitementCibleFormule");
    memoAffTraitementCibleFormule = new QPlainTextEdit(this);
    memoAffTraitementCibleFormule->setObjectName("memoAffTraitementCibleFormule");
    memoAffTraitementCibleFormule->setReadOnly(true);
    memoAffTraitementCibleFormule->setMaximumHeight(60);
    lblTraitementCibleFormule = Libelle(this, tx::InfosTraitementCibleFormule, "lblTraitementCibleFormule");
    lblTraitementCibleFormule->setWordWrap(true);
    auto* ligneCible = new QHBoxLayout;
    ligneCible->addWidget(Libelle(this, tx::TraitementCible));
    ligneCible->addWidget(cboNomQRB, 1);
    ligneCible->addWidget(btnTraitementCibleFormule);
    ligneCible->addWidget(memoAffTraitementCibleFormule, 1);
    ligneCible->addWidget(btnNouveauTraitement);
    ligneCible->addWidget(btnModifierTraitement);
    Corps()->addLayout(ligneCible);
    Corps()->addWidget(lblTraitementCibleFormule);
    Corps()->addWidget(cacTraitementCibleFormule);

    // Destinations of a cube, an agenda or a planning.
    AdvPanelParametresCubes = PanneauDestination(this, "AdvPanelParametresCubes", cboDestinationCube,
                                                 "cboDestinationCube", cboConteneurCube, "cboConteneurCube");
    AdvPanelParametresAgenda = PanneauDestination(this, "AdvPanelParametresAgenda", cboDestinationAgenda,
                                                  "cboDestinationAgenda", cboConteneurAgenda, "cboConteneurAgenda");
    Corps()->addWidget(AdvPanelParametresCubes);
    Corps()->addWidget(AdvPanelParametresAgenda);

    // Call panel.
    PanneauAppel = new QWidget(this);
    PanneauAppel->setObjectName("PanneauAppel");
    btnFiltreFixeTrtCible = BoutonTache(PanneauAppel, tx::FiltresFixesCible, "btnFiltreFixeTrtCible");
    btnParametresTransmis = BoutonTache(PanneauAppel, tx::ParametresTransmisCible, "btnParametresTransmis");
    cacPanneauFlottantOk = new QCheckBox(plat::VersQString(tx::PanneauFlottant), PanneauAppel);
    cacPanneauFlottantOk->setObjectName("cacPanneauFlottantOk");
    cboPositionPanneauFlottant = ListeItems(PanneauAppel, "cboPositionPanneauFlottant", {tx::Gauche, tx::Droite, tx::Centre});
    // Adding items to an empty combo box selects the first one; -1 removes that choice, so no
    // position is shown until the block or the user gives one. The closing list below keeps its
    // first item instead.
    cboPositionPanneauFlottant->setCurrentIndex(-1);
    cboFermeturePanneauFlottant = ListeItems(PanneauAppel, "cboFermeturePanneauFlottant",
                                             {tx::FermetureAucune, tx::FermeturePanneauCourant, tx::FermetureTousPanneaux});
    edtNomDocumentPDF = new QLineEdit(PanneauAppel);
    edtNomDocumentPDF->setObjectName("edtNomDocumentPDF");
    edtNomDocumentPDF->setReadOnly(true);
    btnNomDocumentPDF = BoutonTache(PanneauAppel, tx::NomDocumentPDF, "btnNomDocumentPDF");
    cboAffichageDocumentPDF = ListeItems(PanneauAppel, "cboAffichageDocumentPDF",
                                         {tx::AucunAffichage, tx::ConteneurIncruste, tx::OngletNavigateur,
                                          tx::NouvelleFenetreNavigateur});
    // Starts without a choice too, which also keeps the PDF container fields hidden, since they
    // need index 1.
    cboAffichageDocumentPDF->setCurrentIndex(-1);
    cboIdConteneurPDF = ListeTache(PanneauAppel, "cboIdConteneurPDF", true);
    cacParamMultiEditions = new QCheckBox(plat::VersQString(tx::ParamMultiEditions), PanneauAppel);
    cacParamMultiEditions->setObjectName("cacParamMultiEditions");
    btnParamMultiEditions = BoutonTache(PanneauAppel, tx::ParamMultiEditions, "btnParamMultiEditions");
    cacParamEncapsulationPdf = new QCheckBox(plat::VersQString(tx::EncapsulationPdf), PanneauAppel);
    cacParamEncapsulationPdf->setObjectName("cacParamEncapsulationPdf");
    btnParamEncapsulationPdf = BoutonTache(PanneauAppel, tx::ParamEncapsulation, "btnParamEncapsulationPdf");
    auto* appel = new QGridLayout(PanneauAppel);
    appel->setContentsMargins(0, 0, 0, 0);
    // The increment sits on the last widget of each grid row, so a widget added to a row must go
    // before it.
    int ligne = 0;
    appel->addWidget(btnFiltreFixeTrtCible, ligne, 0);
    appel->addWidget(btnParametresTransmis, ligne++, 1);
    appel->addWidget(cacPanneauFlottantOk, ligne++, 0, 1, 2);
    appel->addWidget(Libelle(PanneauAppel, tx::Position, "lblPositionPanneauFlottant"), ligne, 0);
    appel->addWidget(cboPositionPanneauFlottant, ligne++, 1);
    appel->addWidget(Libelle(PanneauAppel, tx::Fermeture, "lblFermeturePanneauFlottant"), ligne, 0);
    appel->addWidget(cboFermeturePanneauFlottant, ligne++, 1);
    appel->addWidget(btnNomDocumentPDF, ligne, 0);
    appel->addWidget(edtNomDocumentPDF, ligne++, 1);
    appel->addWidget(Libelle(PanneauAppel, tx::InfosNomDocumentPDF, "lblInfosNomDocumentPDF"), ligne++, 1);
    appel->addWidget(Libelle(PanneauAppel, tx::AffichageDocumentPDF, "lblAffichageDocumentPDF"), ligne, 0);
    appel->addWidget(cboAffichageDocumentPDF, ligne++, 1);
    appel->addWidget(Libelle(PanneauAppel, tx::IdConteneur, "lblIdConteneurPDF"), ligne, 0);
    appel->addWidget(cboIdConteneurPDF, ligne++, 1);
    appel->addWidget(cacParamMultiEditions, ligne, 0);
    appel->addWidget(btnParamMultiEditions, ligne++, 1);
    appel->addWidget(cacParamEncapsulationPdf, ligne, 0);
    appel->addWidget(btnParamEncapsulationPdf, ligne++, 1);
    Corps()->addWidget(PanneauAppel);

    // Creation panel.
    PanneauCreation = new QWidget(this);
    PanneauCreation->setObjectName("PanneauCreation");
    lstInitialisationCles = ListeVueTache(PanneauCreation, "lstInitialisationCles",
                                          {tx::ColonneChampInitialise, tx::ColonneInitialiseAvec});
    const auto [ajouter, modifier, supprimer] =
        BoutonsListe(PanneauCreation, "btnAjouterCleCreation", "btnModifierCleCreation", "btnSupprimerCleCreation");
    auto* creation = new QVBoxLayout(PanneauCreation);
    creation->setContentsMargins(0, 0, 0, 0);
    auto* actions = new QHBoxLayout;
    actions->addWidget(Libelle(PanneauCreation, tx::InitialisationChamps));
    actions->addStretch();
    actions->addWidget(ajouter);
    actions->addWidget(modifier);
    actions->addWidget(supprimer);
    creation->addLayout(actions);
    creation->addWidget(lstInitialisationCles, 1);
    Corps()->addWidget(PanneauCreation, 1);
    Corps()->addStretch();

    // Starting from a hidden state, Charge only has to show what its code uses. Hiding a panel
    // hides its children as well, so the buttons inside the call and creation panels need not be
    // listed.
    for (QWidget* w : std::initializer_list<QWidget*>{btnNouveauTraitement, btnModifierTraitement, cacTraitementCibleFormule,
                                                      btnTraitementCibleFormule, memoAffTraitementCibleFormule,
                                                      lblTraitementCibleFormule, AdvPanelParametresCubes,
                                                      AdvPanelParametresAgenda, PanneauAppel, PanneauCreation})
        w->hide();
    // These two buttons follow their check boxes, so they are kept out of the delayed enabling
    // below, which would turn them on beside an unchecked box. They are disabled here because an
    // unchecked box that stays unchecked sends no toggled signal.
    btnParamMultiEditions->setEnabled(false);
    btnParamEncapsulationPdf->setEnabled(false);
    ActiveApresDelai({btnModifierTraitement, btnNouveauTraitement, btnFiltreFixeTrtCible, btnParametresTransmis,
                      btnNomDocumentPDF, ajouter, modifier, supprimer, btnSupprimerLien, btnOK, btnAnnuler});

    // activated is sent for a choice made by the user and not for setCurrentIndex. With
    // currentIndexChanged, selecting the target in Charge or after the step editor would run the
    // handler and empty the lists.
    connect(cboNomQRB, &QComboBox::activated, this, &TFenLienCommun::cboNomQRBChange);
    connect(btnNouveauTraitement, &QPushButton::clicked, this, &TFenLienCommun::btnNouveauTraitementClick);
    connect(btnModifierTraitement, &QPushButton::clicked, this, &TFenLienCommun::btnModifierTraitementClick);
    connect(btnFiltreFixeTrtCible, &QPushButton::clicked, this, &TFenLienCommun::btnFiltreFixeTrtCibleClick);
    connect(btnParametresTransmis, &QPushButton::clicked, this, &TFenLienCommun::btnParametresTransmisClick);
    connect(ajouter, &QPushButton::clicked, this, &TFenLienCommun::btnAjouterCleCreationClick);
    connect(modifier, &QPushButton::clicked, this, &TFenLienCommun::btnModifierCleCreationClick);
    connect(lstInitialisationCles, &QTreeWidget::itemDoubleClicked, this, &TFenLienCommun::btnModifierCleCreationClick);
    connect(supprimer, &QPushButton::clicked, this, &TFenLienCommun::btnSupprimerCleCreationClick);
    // clicked is not sent by setChecked, so loading a block does not trigger it; the call at the
    // end of Charge covers that case.
    connect(cacTraitementCibleFormule, &QCheckBox::clicked, this, &TFenLienCommun::AppliqueVisibilites);
    connect(btnTraitementCibleFormule, &QPushButton::clicked, this, [this] {
        if (EditeFormule(formuleCible_, true)) {
            memoAffTraitementCibleFormule->clear();
            memoAffTraitementCibleFormule->setPlainText(plat::VersQString(formuleCible_));
        }
    });
    connect(btnNomDocumentPDF, &QPushButton::clicked, this, &TFenLienCommun::EditeNomDocumentPDF);
    // Unlike clicked, currentIndexChanged is also sent while Charge fills the lists, so
    // AppliqueVisibilites can run on a half-loaded dialog. It only reads the controls, and the
    // last call in Charge settles the final state.
    for (QComboBox* c : {cboAffichageDocumentPDF, cboPositionPanneauFlottant, cboFermeturePanneauFlottant})
        connect(c, &QComboBox::currentIndexChanged, this, &TFenLienCommun::AppliqueVisibilites);
    connect(cacPanneauFlottantOk, &QCheckBox::clicked, this, &TFenLienCommun::AppliqueVisibilites);
    connect(cboDestinationCube, &QComboBox::currentIndexChanged, this,
            [this] { AppliqueDestination(cboDestinationCube, cboConteneurCube); });
    connect(cboDestinationAgenda, &QComboBox::currentIndexChanged, this,
            [this] { AppliqueDestination(cboDestinationAgenda, cboConteneurAgenda); });
    // toggled is also sent by setChecked, so the buttons follow the state loaded from the block as
    // well as the user's clicks.
    connect(cacParamMultiEditions, &QCheckBox::toggled, btnParamMultiEditions, &QPushButton::setEnabled);
    connect(cacParamEncapsulationPdf, &QCheckBox::toggled, btnParamEncapsulationPdf, &QPushButton::setEnabled);
    connect(btnParamMultiEditions, &QPushButton::clicked, this, &TFenLienCommun::btnParamMultiEditionsClick);
    connect(btnParamEncapsulationPdf, &QPushButton::clicked, this, &TFenLienCommun::btnParamEncapsulationPdfClick);
}

// Fills the dialog from the block, or leaves the defaults when it is null. The order counts: the
// formula check box is read before the target, whose meaning depends on it, the target list is
// filled before an item is selected in it, and visibility comes last because it depends on the
// loaded values.
void TFenLienCommun::Charge(const TtplBlocQRB* bloc)
{
    const TGenreAppel* genre = DonneGenreAppel(code_);
    // Height kept for the codes that have no panel, such as export, import and scanner; the
    // branches below replace it with the height of the genre.
    int hauteur = 163;
    if (AEditeurEtape(code_)) {
        btnNouveauTraitement->show();
        btnModifierTraitement->show();
    }
    if (code_ == code_lien::Cube) {
        hauteur = genre->Hauteur;
        AdvPanelParametresCubes->show();
        LitDestination(bloc, cboDestinationCube, cboConteneurCube);
    } else if (code_ == code_lien::Agenda || code_ == code_lien::Planning) {
        hauteur = genre->Hauteur;
        AdvPanelParametresAgenda->show();
        LitDestination(bloc, cboDestinationAgenda, cboConteneurAgenda);
    }
    // The call panel is shared with form calls, so showing the panel is not enough: its PDF
    // controls are shown or hidden one by one.
    const bool edition = code_ == code_lien::ExecutePDF;
    for (QWidget* w : std::initializer_list<QWidget*>{cacParamMultiEditions, cacParamEncapsulationPdf,
                                                      btnParamMultiEditions, btnParamEncapsulationPdf,
                                                      cacTraitementCibleFormule, edtNomDocumentPDF,
                                                      cboAffichageDocumentPDF, btnNomDocumentPDF})
        w->setVisible(edition);
    // The label of the PDF container is not set here, as it depends on the display chosen and not
    // on the code alone.
    for (const char* nom : {"lblAffichageDocumentPDF", "lblInfosNomDocumentPDF"})
        PanneauAppel->findChild<QLabel*>(nom)->setVisible(edition);
    cacPanneauFlottantOk->setVisible(code_ == code_lien::AppelFiche);
    if (edition) {
        RemplitListe(cboIdConteneurPDF, Conteneurs(), true);
        if (bloc) {
            TParamDocumentPDF pdf;
            // The same key table serves to write the block in EcritParametres, which keeps reading
            // and writing matched.
            cles::LitBloc(*bloc, pdf, TParamDocumentPDF::Cles());
            cacTraitementCibleFormule->setChecked(pdf.TraitementCibleFormule);
            nomDocumentPDF_ = pdf.NomFichierPDF;
            edtNomDocumentPDF->setText(plat::VersQString(nomDocumentPDF_));
            // The block holds a display code, not an index. CodeAffichagePDF converts back on
            // writing, so the items of the list must stay in the order these two conversions
            // expect.
            cboAffichageDocumentPDF->setCurrentIndex(IndiceAffichagePDF(pdf.TypeAffichagePDF));
            cboIdConteneurPDF->setEditText(plat::VersQString(pdf.IdConteneur));
            multiEditions_.Lit(*bloc, *StructureQRBCourante);
            encapsulation_.Lit(*bloc);
        }
        // Outside the block test, so a new task takes the state of the freshly built objects.
        cacParamMultiEditions->setChecked(multiEditions_.Active());
        cacParamEncapsulationPdf->setChecked(encapsulation_.Active());
    }
    if (code_ == code_lien::AppelFiche && bloc) {
        TParamPanneauFlottant panneau;
        cles::LitBloc(*bloc, panneau, TParamPanneauFlottant::Cles());
        cacPanneauFlottantOk->setChecked(panneau.PanneauFlottantOk);
        SelectionneTexte(cboPositionPanneauFlottant, panneau.PositionPanneauFlottant, 0);
        // A closing index outside the list is read as "Aucune".
        if (const std::string& f = panneau.FermeturePanneauFlottant; !f.empty()) {
            // With three items, "2" selects the last one, while "3", "-1" or a text that is not a
            // number gives 0. The range is tested on the long long before the cast, so a huge
            // value cannot wrap into a valid index. An empty parameter leaves the list on its
            // first item.
            const long long i = plat::LitEntierDefaut(f, 0);
            cboFermeturePanneauFlottant->setCurrentIndex(i >= 0 && i < cboFermeturePanneauFlottant->count()
                                                             ? static_cast<int>(i)
                                                             : 0);
        }
    }
    if (code_ == code_lien::Creation) {
        if (bloc)
            LitInitialisations(*bloc, initialisations_);
        // Rows are added in the order of the entries, so row i shows initialisations_[i].
        // Modifying and deleting rely on this match.
        for (const auto& e : initialisations_)
            AjouteLigneInitialisation(*e);
        PanneauCreation->show();
        hauteur = genre->Hauteur;
    }
    if (EstAppelOuEdition(code_)) {
        hauteur = genre->Hauteur;
        if (bloc)
            LitParametresTransmis(*bloc, parametres_);
        PanneauAppel->show();
    }
    resize(640, hauteur);
    ListeTraitementsCibles();
    const std::string cible = bloc ? bloc->LitParametre("TraitementCible") : std::string();
    // In formula mode the TraitementCible parameter holds a formula, not a name, so it goes to the
    // memo and the list is left without a selection.
    if (edition && cacTraitementCibleFormule->isChecked()) {
        formuleCible_ = cible;
        memoAffTraitementCibleFormule->setPlainText(plat::VersQString(formuleCible_));
    } else {
        // A target absent from the list makes findText return -1, which leaves nothing selected
        // instead of showing another treatment.
        cboNomQRB->setCurrentIndex(cboNomQRB->findText(plat::VersQString(cible), Qt::MatchExactly));
    }
    AppliqueVisibilites();
}

// Works out the visibility from the code and the current state of the controls alone, without
// remembering anything, so it can be called again at any point after the controls are built.
void TFenLienCommun::AppliqueVisibilites()
{
    const bool formule = ModeFormule();
    if (code_ == code_lien::ExecutePDF) {
        btnTraitementCibleFormule->setVisible(formule);
        memoAffTraitementCibleFormule->setVisible(formule);
        lblTraitementCibleFormule->setVisible(formule);
        cboNomQRB->setVisible(!formule);
        const bool conteneur = cboAffichageDocumentPDF->currentIndex() == ItemConteneur;
        cboIdConteneurPDF->setVisible(conteneur);
        PanneauAppel->findChild<QLabel*>("lblIdConteneurPDF")->setVisible(conteneur);
    } else {
        cboIdConteneurPDF->hide();
        PanneauAppel->findChild<QLabel*>("lblIdConteneurPDF")->hide();
    }
    const bool flottant = code_ == code_lien::AppelFiche && cacPanneauFlottantOk->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             cboPositionPanneauFlottant, cboFermeturePanneauFlottant,
             PanneauAppel->findChild<QLabel*>("lblPositionPanneauFlottant"),
             PanneauAppel->findChild<QLabel*>("lblFermeturePanneauFlottant")})
        w->setVisible(flottant);
}

bool TFenLienCommun::ModeFormule() const
{
    // The code is tested too, so the check box has no effect on kinds where it is hidden.
    return code_ == code_lien::ExecutePDF && cacTraitementCibleFormule->isChecked();
}

// The list is emptied first, so an unknown code or a missing folder leaves it empty rather than
// showing old names. The selection is lost in any case; callers set it again afterwards.
void TFenLienCommun::ListeTraitementsCibles()
{
    cboNomQRB->clear();
    const TGenreAppel* genre = DonneGenreAppel(code_);
    std::vector<std::string> noms;
    if (!genre)
        return;
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which takes no arguments.
    if (!::ListeTraitementsCibles(genre->Masque, code_ == code_lien::Creation, noms)) {
        plat::Messages().Information(tx::TitreApplication,
                                     RemplaceTout(tx::FmtRepertoireInexistant, "%s", plat::CheminAffichage(RepertoireTraitementsCibles())));
        return;
    }
    RemplitListe(cboNomQRB, std::move(noms), false);
}

std::string TFenLienCommun::CibleChoisie() const
{
    return TexteChoisi(cboNomQRB);
}

// Used for both the check and the writing on OK, so the text tested is the text stored.
std::string TFenLienCommun::CibleAEcrire() const
{
    return ModeFormule() ? formuleCible_ : CibleChoisie();
}

// Gives the key as OK would normalise it, for actions that take place before the task is
// confirmed. The result can be empty, in which case EnregistreAppelant records nothing.
std::string TFenLienCommun::CleSaisie() const
{
    std::string cle = plat::DepuisQString(edtNomCle->text());
    NormaliseNomFichier(cle);
    return cle;
}

void TFenLienCommun::EnregistreAppelant(const std::string& cible, const std::string& cle)
{
    if (cle.empty() || !NomCibleValide(cible))
        return;
    EnregistreTraitementAppelant(cible, cle);
}

// Drops the entries that were set for the previous target. The two conditions exclude each other,
// so at most one message appears, and only when there was something to lose.
void TFenLienCommun::VideListes(bool avertissements)
{
    if (code_ == code_lien::Creation && !initialisations_.empty()) {
        if (avertissements)
            plat::Messages().Information(tx::TitreApplication, tx::AlerteClesVidees);
        initialisations_.clear();
    }
    if (EstAppelOuEdition(code_) && !parametres_.empty()) {
        if (avertissements)
            plat::Messages().Information(tx::TitreApplication, tx::AlerteParametresVides);
        parametres_.clear();
    }
}

// The message informs and offers no way back: by then the new target is already selected. The rows
// are cleared with the entries so that their indexes stay equal; for the other kinds this list is
// already empty.
void TFenLienCommun::cboNomQRBChange()
{
    VideListes(true);
    lstInitialisationCles->clear();
}

void TFenLienCommun::btnNouveauTraitementClick()
{
    const TGenreAppel* genre = DonneGenreAppel(code_);
    if (!genre || genre->GenreModele.empty())
        return;
    std::string chemin;
    if (!plat::Service<TServiceModelesTraitementCible>().CreeQRBDepuisModele(std::string(genre->GenreModele), chemin,
                                                                 std::string(OptionBoutonAppelant)))
        return;
    // The model service gives a path, while the list and the TraitementCible parameter work with
    // names relative to the folder of the targets.
    const std::string nom = NomRelatifCible(chemin);
    // Done before the editor opens, so the caller is recorded even if the editor is then
    // cancelled.
    EnregistreAppelant(nom, CleSaisie());
    OuvreEditeurTraitementCible(nom);
}

void TFenLienCommun::btnModifierTraitementClick()
{
    const std::string cible = CibleChoisie();
    if (cible.empty()) {
        plat::Messages().Information(tx::TitreApplication, tx::SelectionnerTraitement);
        return;
    }
    // Uses the key as typed at this moment; EcritParametres records the caller again with the
    // confirmed key.
    EnregistreAppelant(cible, CleSaisie());
    OuvreEditeurTraitementCible(cible);
}

void TFenLienCommun::OuvreEditeurTraitementCible(const std::string& nom)
{
    TListeTabStrings zones;
    // The caller's zones are gathered before the guard takes the target structure, so that they
    // come from the calling document.
    ZonesEcransAppelant(zones);
    TStructureQRB cible;
    TDocumentCourant garde(&cible);
    if (!ChargeTraitementCible(cible, nom))
        return;
    // A cube needs at least one tpl_traitement block, looked up at index 0; without it no editor
    // is opened.
    if (code_ == code_lien::Cube && !cible.TrouveBloc("tpl_traitement", 0))
        return;
    // The editor receives the address of `zones`. Being declared after it, the editor is destroyed
    // first, so the pointer stays valid for its whole life.
    std::unique_ptr<TEditeurTraitementCible> editeur =
        plat::Service<TFabriqueEditeursTraitementCible>().Cree(GenreEditeur(code_), this, &zones,
                                                               code_ == code_lien::ExecuteScanner);
    if (!editeur)
        return;
    editeur->ChargeTraitement();
    // On a refusal the loaded structure is dropped with its changes and the file is left as it
    // was.
    if (!editeur->Execute())
        return;
    cible.EnregistreFichier();
    // The list is read again because a treatment just created from a model is not in it yet.
    // Selecting it by code does not send activated, so the initialisations and the parameters
    // already entered are kept.
    ListeTraitementsCibles();
    cboNomQRB->setCurrentIndex(cboNomQRB->findText(plat::VersQString(cible.DonneNomRelatif()), Qt::MatchExactly));
}

void TFenLienCommun::btnFiltreFixeTrtCibleClick()
{
    const std::string cible = CibleChoisie();
    if (cible.empty())
        return;
    // The aliases come from the list in memory, so parameters added in this session but not yet
    // written to the block are included.
    std::vector<std::string> variables;
    for (const auto& p : parametres_)
        variables.push_back(p->Alias);
    TFenFiltreFixeTrtCible dialogue(this, variables, cible);
    dialogue.exec();
}

void TFenLienCommun::btnParametresTransmisClick()
{
    const std::string cible = CibleChoisie();
    if (cible.empty())
        return;
    // The dialog works on a deep enough copy to be thrown away: cancelling leaves parametres_
    // untouched, and OK moves the copy in its place.
    TListeParametresTransmis copie = CopieParametresTransmis(parametres_);
    TFenTransmissionVariable dialogue(this, cible, blocAppelant_, &copie);
    if (dialogue.exec() == ResultatOk)
        parametres_ = std::move(copie);
}

void TFenLienCommun::AjouteLigneInitialisation(const TInitialisationCle& e)
{
    // -1 asks for a new row at the end; the modification handler passes the index of an existing
    // row instead.
    FixeTextesLigne(lstInitialisationCles, -1, {e.ChampCible, e.ZoneSource});
}

void TFenLienCommun::btnAjouterCleCreationClick()
{
    // The entry joins the list only after OK; on cancel the unique_ptr frees it. Row and entry are
    // both added at the end, which keeps their indexes equal.
    auto entree = std::make_unique<TInitialisationCle>();
    TFenInitialiserEnCreation dialogue(this, CibleChoisie(), entree.get(), blocAppelant_);
    if (dialogue.exec() != ResultatOk)
        return;
    AjouteLigneInitialisation(*entree);
    initialisations_.push_back(std::move(entree));
}

void TFenLienCommun::btnModifierCleCreationClick()
{
    // The size of the entry list is the limit for the row, and a negative result means that there
    // is nothing to modify, for instance when no row is selected.
    const int ligne = LigneEntreeSelectionnee(lstInitialisationCles, initialisations_.size());
    if (ligne < 0)
        return;
    // Here the dialog receives the entry itself and not a copy, unlike the transmitted parameters.
    // The row is redrawn only after OK.
    TInitialisationCle& entree = *initialisations_[static_cast<size_t>(ligne)];
    TFenInitialiserEnCreation dialogue(this, CibleChoisie(), &entree, blocAppelant_);
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstInitialisationCles, ligne, {entree.ChampCible, entree.ZoneSource});
}

void TFenLienCommun::btnSupprimerCleCreationClick()
{
    const int ligne = LigneEntreeSelectionnee(lstInitialisationCles, initialisations_.size());
    // The row is tested first because the confirmation text reads the entry at that index. The
    // entries and the view are passed together so that both lose the same lines.
    if (ligne >= 0 && ConfirmeSuppression(tx::FmtSupprimeCle, initialisations_[static_cast<size_t>(ligne)]->ZoneSource))
        SupprimeLignesSelectionnees(&initialisations_, lstInitialisationCles);
}

void TFenLienCommun::EditeNomDocumentPDF()
{
    // nomDocumentPDF_ is the value that gets written; the read-only field only mirrors it and is
    // refreshed when the formula changes.
    if (EditeFormule(nomDocumentPDF_, true))
        edtNomDocumentPDF->setText(plat::VersQString(nomDocumentPDF_));
}

void TFenLienCommun::btnParamMultiEditionsClick()
{
    if (!StructureQRBCourante)
        return;
    // The request block is supplied by the current structure, which is why the method stops above
    // when there is none.
    TtplBlocQRB& requete = multiEditions_.AssureRequete(*StructureQRBCourante);
    TFenParamRequeteEditionDossier dialogue(this, &requete, multiEditions_.Tables, multiEditions_.Jointure,
                                            multiEditions_.Zone, multiEditions_.Alias, CibleChoisie(),
                                            multiEditions_.Pagination, multiEditions_.NbExemplaires);
    dialogue.exec();
}

void TFenLienCommun::btnParamEncapsulationPdfClick()
{
    TFenParamEncapsulationPdf dialogue(this, encapsulation_, true, blocAppelant_);
    dialogue.exec();
}

bool TFenLienCommun::eventFilter(QObject* objet, QEvent* e)
{
    // A left click on the read-only PDF name acts like its button. Testing the button's state
    // makes the field ignore clicks during the initial delay, when the button is still disabled.
    if (objet == edtNomDocumentPDF && e->type() == QEvent::MouseButtonRelease && btnNomDocumentPDF->isEnabled() &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // The zero delay opens the modal editor only after the mouse release has been fully
        // handled; returning false lets the field process that release normally.
        QTimer::singleShot(0, this, &TFenLienCommun::EditeNomDocumentPDF);
        return false;
    }
    return TFenLienBase::eventFilter(objet, e);
}

// In formula mode only an empty formula is refused; the name it will yield is not examined here.
bool TFenLienCommun::VerifieParametres(const std::string&)
{
    const std::string cible = CibleAEcrire();
    if (cible.empty()) {
        plat::Messages().Information(tx::TitreApplication, tx::NomTraitementCibleObligatoire);
        return false;
    }
    // The Type word of a cube depends on its target. It must be set now, because ValideOk writes
    // the header right after this check.
    if (code_ == code_lien::Cube)
        FixeMotType(MotTypeCube(cible));
    return true;
}

void TFenLienCommun::EcritParametres(TtplBlocQRB& bloc)
{
    const std::string cible = CibleAEcrire();
    // The header has just been written, so NomCle holds the final key, after normalisation and a
    // possible rename, and not the one under which the task was opened.
    const std::string cle = bloc.LitParametre("NomCle");
    bloc.EcritParametre("TraitementCible", cible);
    // A creation has only its target and its initialisations, so nothing below applies to it.
    if (code_ == code_lien::Creation) {
        EcritInitialisations(bloc, initialisations_);
        return;
    }
    // Step treatments stop here too: they have no transmitted parameters and no PDF options.
    if (AEditeurEtape(code_)) {
        EnregistreAppelant(cible, cle);
        if (code_ == code_lien::Cube)
            EcritDestination(bloc, cboDestinationCube, cboConteneurCube);
        else if (ADestination(code_))
            EcritDestination(bloc, cboDestinationAgenda, cboConteneurAgenda);
        return;
    }
    if (!EstAppelOuEdition(code_))
        return;
    if (code_ == code_lien::AppelFiche && cacPanneauFlottantOk->isChecked()) {
        // The position is stored as the text of the item and the closing mode as its index: the
        // third item is written "2", which Charge converts back. An index of -1, for no selection,
        // is raised to 0.
        const TParamPanneauFlottant panneau{
            true, TexteChoisi(cboPositionPanneauFlottant),
            std::to_string(std::max(0, cboFermeturePanneauFlottant->currentIndex()))};
        cles::EcritBloc(bloc, panneau, TParamPanneauFlottant::Cles());
    } else {
        // Also reached for a PDF edition or an unchecked box, so that old panel settings do not
        // stay in the block.
        cles::SupprimeBloc(bloc, TParamPanneauFlottant::Cles());
    }
    // The old parameters are removed before the current list is written further down; otherwise
    // one deleted in the dialog could survive in the block.
    SupprimeParametresTransmis(bloc);
    if (code_ == code_lien::ExecutePDF) {
        // The values are given by position, so their order must follow the fields of the
        // structure: formula mode, document name, display code, container.
        const TParamDocumentPDF pdf{ModeFormule(), nomDocumentPDF_,
                                    std::string(CodeAffichagePDF(cboAffichageDocumentPDF->currentIndex())),
                                    TexteChoisi(cboIdConteneurPDF)};
        cles::EcritBloc(bloc, pdf, TParamDocumentPDF::Cles());
        multiEditions_.Ecrit(bloc, cacParamMultiEditions->isChecked());
    }
    // Unchecking the box removes the stored settings, and so does a form call, which has no
    // encapsulation.
    if (code_ == code_lien::ExecutePDF && cacParamEncapsulationPdf->isChecked())
        encapsulation_.Ecrit(bloc);
    else
        TParamEncapsulationPdf::Supprime(bloc);
    EcritParametresTransmis(bloc, parametres_);
    // A formula is not the name of a treatment file, so there is no fixed target on which to
    // record this task as a caller.
    if (!ModeFormule())
        EnregistreAppelant(cible, cle);
}
