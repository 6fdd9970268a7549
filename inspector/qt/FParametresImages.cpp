/*
 * Lets the user choose where an image zone takes its picture and stores the choice in the
 * inspector row. One number from 0 to 4, the kind, ties the code together: it is the radio
 * button's id, the index of the controls to show and the value checked on OK. The constructor
 * builds the controls, fills them from the row, shows those of the current kind and connects the
 * handlers last. The formula is edited in a member of the dialog, and ValideOk gathers everything
 * into a TChoixImage that RefusImage must accept before EcritImage changes the row.
 * EnregistreEditeurParametresImages makes the dialog available to the inspector.
 */
#include "inspector/qt/FParametresImages.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/ParametresImages.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "zones/ListesUpload.h"
#include "zones/qt/ImagesDossierQt.h"

namespace {

using namespace plat::litteraux;

constexpr std::string_view Titre = "Paramètres de l'image"_ansi;
constexpr std::string_view GroupeType = "Type d'image"_ansi;
// The position is the kind used throughout, so a label cannot move without also moving its entry
// in controles_ and the tests on 1, 2, 3 and 4.
constexpr std::string_view Genres[] = {
    "Image fixe"_ansi, "Image variable stockée dans un répertoire défini"_ansi,
    "Image variable appelée via une url"_ansi,
    "Image variable encapsulée dans un champ de la table du formulaire courant"_ansi,
    "Image variable encapsulée dans un champ d'une autre table"_ansi};
// Takes the place of Genres[3] when other tables are not allowed.
constexpr std::string_view GenreSelection = "Image variable encapsulée dans un champ d'une table de la sélection"_ansi;
constexpr std::string_view NomImage = "Nom de l'image :"_ansi;
constexpr std::string_view RepertoireBase = "Répertoire de base :"_ansi;
constexpr std::string_view BoutonRepertoire = "Répertoire relatif + Nom du fichier"_ansi;
constexpr std::string_view BoutonUrl = "url d'accès au fichier (http://...)"_ansi;
constexpr std::string_view ChampFichier = "Champ fichier image :"_ansi;
constexpr std::string_view Table = "Table :"_ansi;
constexpr std::string_view Champs = "Champs :"_ansi;
constexpr std::string_view Cle = "Clé de recherche :"_ansi;
constexpr std::string_view NoteCle = "Recherche effectuée sur l'id de la table"_ansi;

using plat::Q;

// An unselected list reads as an empty string, which is how ValideOk passes on "nothing chosen".
std::string Texte(const QComboBox* c)
{
    return c->currentIndex() < 0 ? std::string() : plat::DepuisQString(c->currentText());
}

// A pick-only list kept in alphabetical order without regard to case.
QComboBox* Liste(const char* nom)
{
    auto* c = new QComboBox;
    c->setObjectName(nom);
    return c;
}

// Replaces the whole content and leaves nothing selected, so a stored value has to be selected
// again after each call.
void RemplitListe(QComboBox* c, std::vector<std::string> entrees)
{
    QStringList l;
    for (const std::string& e : entrees)
        l << plat::VersQString(e);
    l.sort(Qt::CaseInsensitive);
    c->clear();
    c->addItems(l);
    // Qt selects the first item added to an empty list; this undoes it, so an untouched list is
    // not taken for a choice.
    c->setCurrentIndex(-1);
}

// Ignores case. An empty or unknown text clears the selection instead of keeping the previous one.
void Selectionne(QComboBox* c, const std::string& texte)
{
    c->setCurrentIndex(texte.empty() ? -1 : c->findText(plat::VersQString(texte), Qt::MatchFixedString));
}

// Empty without a database manager or a table name. The code "L" is the one Remplit looks for when
// it decides which tables to offer, so a table offered there should have a field to list here.
std::vector<std::string> ChampsFichiers(const std::string& table)
{
    std::vector<std::string> r;
    if (!GestionnaireBDD || table.empty())
        return r;
    TListeStrings champs;
    GestionnaireBDD->ListeChamps(champs, table, std::nullopt, false, std::string("L"));
    for (int i = 0; i < champs.DonneNombre(); ++i)
        r.push_back(*champs.DonneChaine(i));
    return r;
}

// Wraps label, control and optional button in one widget, so that grpTypeImageClick hides or shows
// the whole row with a single call. The control takes the spare width.
QWidget* Ligne(std::string_view libelle, QWidget* controle, QWidget* bouton = nullptr)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    if (!libelle.empty())
        l->addWidget(new QLabel(Q(libelle)));
    l->addWidget(controle, 1);
    if (bouton)
        l->addWidget(bouton);
    return w;
}

} // namespace

TFenParametresImages::TFenParametresImages(QWidget* proprietaire, const std::string& identifiant,
                                           TParamValeurInspecteur* ligne)
    : plat::TDialogueBase(proprietaire), ligne_(ligne), identifiant_(identifiant)
{
    Construit();
    {
        plat::TChargementDialogue chargement(*this);
        Remplit();
    }
    // Checking a radio button by code does not emit idClicked, so the first display has to be
    // asked for here.
    grpTypeImageClick();
    // Connected after the load, so filling the dialog does not run these handlers. Both signals
    // come from user action only, which is why Remplit fills the dependent field list itself.
    ConnecteModification(groupe_, &QButtonGroup::idClicked, [this] { grpTypeImageClick(); });
    ConnecteModification(cboAutresTablesBdd, &QComboBox::activated, [this] { cboAutresTablesBddChange(); });
    connect(btnImageAssociee, &QPushButton::clicked, this, &TFenParametresImages::btnImageAssocieeClick);
    connect(btnNomFichierVariable, &QPushButton::clicked, this, &TFenParametresImages::btnNomFichierVariableClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenParametresImages::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParametresImages::reject);
}

void TFenParametresImages::Construit()
{
    setWindowTitle(Q(Titre));
    auto* groupe = new QGroupBox(Q(GroupeType));
    auto* g = new QVBoxLayout(groupe);
    groupe_ = new QButtonGroup(this);
    // All five buttons are created, but the fifth is hidden when other tables are not allowed.
    // With 4 kinds, button 3 takes the GenreSelection label; with 5, it keeps Genres[3]. The ids
    // stay the same in both cases.
    const int genres = ligne_->Image.AutresTablesAutorisees ? 5 : 4;
    for (int i = 0; i < 5; ++i) {
        QRadioButton*& r = radGenres[static_cast<size_t>(i)];
        r = new QRadioButton(Q(i == 3 && genres == 4 ? GenreSelection : Genres[i]));
        groupe_->addButton(r, i);
        g->addWidget(r);
        r->setVisible(i < genres);
    }
    edtNomImageFixe = new QLineEdit;
    edtNomImageFixe->setObjectName("edtNomImageFixe");
    btnImageAssociee = new QPushButton(QStringLiteral("Image"));
    btnImageAssociee->setObjectName("btnImageAssociee");
    cboRepertoireBase = Liste("cboRepertoireBase");
    btnNomFichierVariable = new QPushButton;
    btnNomFichierVariable->setObjectName("btnNomFichierVariable");
    memoFormule = new QPlainTextEdit;
    memoFormule->setObjectName("memoFormule");
    memoFormule->setReadOnly(true);
    memoFormule->setMaximumHeight(60);
    cboChampImage = Liste("cboChampImage");
    cboAutresTablesBdd = Liste("cboAutresTablesBdd");
    cboAutresChampsBdd = Liste("cboAutresChampsBdd");
    cboCleRecherche = Liste("cboCleRecherche");
    imgApercu = new QLabel;
    imgApercu->setObjectName("imgApercu");
    imgApercu->setFixedSize(160, 120);
    imgApercu->setFrameShape(QFrame::Box);
    btnOK = new QPushButton(Q(textes::inspecteur::BoutonOk));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(textes::inspecteur::BoutonAnnuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);

    QWidget* nom = Ligne(NomImage, edtNomImageFixe, btnImageAssociee);
    QWidget* repertoire = Ligne(RepertoireBase, cboRepertoireBase);
    QWidget* champ = Ligne(ChampFichier, cboChampImage);
    QWidget* table = Ligne(Table, cboAutresTablesBdd);
    QWidget* champs = Ligne(Champs, cboAutresChampsBdd);
    QWidget* cle = Ligne(Cle, cboCleRecherche);
    auto* note = new QLabel(Q(NoteCle));
    // Indexed by kind. The formula button and memo belong to both kind 1 and kind 2, so a control
    // may appear in more than one list.
    controles_ = {{{nom},
                   {repertoire, btnNomFichierVariable, memoFormule},
                   {btnNomFichierVariable, memoFormule},
                   {champ},
                   {table, champs, cle, note}}};
    auto* page = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(groupe, 1);
    haut->addWidget(imgApercu);
    page->addLayout(haut);
    // Each control is added once, even when two kinds share it; visibility alone decides what the
    // user sees.
    for (QWidget* w : {nom, repertoire, static_cast<QWidget*>(btnNomFichierVariable),
                       static_cast<QWidget*>(memoFormule), champ, table, champs, cle, static_cast<QWidget*>(note)})
        page->addWidget(w);
    page->addStretch();
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(560, 420);
}

// Lists are filled before their stored value is selected, since RemplitListe clears the selection.
// The controls of the other kinds get their choices too, apart from the field list of another
// table, which waits for a table.
void TFenParametresImages::Remplit()
{
    const TParamValeurInspecteur& l = *ligne_;
    if (l.Image.AutresTablesAutorisees && GestionnaireBDD) {
        std::vector<std::string> tables;
        // Offers only tables with at least one field of type "L"; null entries are skipped.
        for (const auto& t : GestionnaireBDD->Tables)
            if (t && std::any_of(t->Champs.begin(), t->Champs.end(), [](const auto& c) { return c->Type == "L"; }))
                tables.push_back(t->Nom);
        RemplitListe(cboAutresTablesBdd, tables);
        Selectionne(cboAutresTablesBdd, l.Image.AutreTableBdd);
        std::vector<std::string> cles;
        if (l.BlocQRB) {
            TListeTabStrings zones;
            l.BlocQRB->RecenseZones(zones, true, false, false, false);
            // Key zones are recognised by "ID_" anywhere in the first cell: "ID_CLIENT" and
            // "REF_ID_X" are kept, "IDENT" is not.
            for (int i = 0; i < zones.DonneNombre(); ++i)
                if (const std::string* id = zones.DonneCellule(i, 0); id && id->find("ID_") != std::string::npos)
                    cles.push_back(*id);
        }
        RemplitListe(cboCleRecherche, cles);
        Selectionne(cboCleRecherche, l.Image.CleRechercheAutreTableBdd);
    }
    edtNomImageFixe->setText(plat::VersQString(l.Image.ImageFixe));
    if (!l.Image.ImageFixe.empty())
        AfficheApercuImage(imgApercu, l.Image.ImageFixe);
    RemplitListe(cboRepertoireBase, JetonsRepertoireBase(ParamGeneraux, true));
    formule_ = l.Image.FormuleImage;
    memoFormule->setPlainText(plat::VersQString(formule_));
    // Without a block, or without a "tpl_config" block found from it, the table name is empty and
    // so is the field list.
    const TtplBlocQRB* config = l.BlocQRB ? l.BlocQRB->ChercheBloc("tpl_config", true) : nullptr;
    RemplitListe(cboChampImage, ChampsFichiers(config ? config->LitParametre("TableBDD") : std::string()));
    // Only the stored selections of the starting kind are restored in the lists below. Kinds 0 and
    // 2 need none, as the file name and formula are already loaded.
    const int genre = GenreImageInitial(l);
    if (genre == 4) {
        // Depends on the table selected earlier in this method: the field list is read from that
        // selection, so the order cannot be swapped.
        RemplitListe(cboAutresChampsBdd, ChampsFichiers(Texte(cboAutresTablesBdd)));
        Selectionne(cboAutresChampsBdd, l.Image.AutreChampBdd);
    } else if (genre == 3) {
        Selectionne(cboChampImage, l.Image.ChampImage);
        if (cboRepertoireBase->currentIndex() < 0)
            cboRepertoireBase->setCurrentIndex(0);
    } else if (genre == 1) {
        Selectionne(cboRepertoireBase, l.Image.RepertoireBaseVariable);
        // Index 1 is the second folder in alphabetical order, because RemplitListe sorts. It
        // serves when the row has no folder or one that is not offered.
        if (cboRepertoireBase->currentIndex() < 0)
            cboRepertoireBase->setCurrentIndex(1);
    }
    radGenres[static_cast<size_t>(genre)]->setChecked(true);
}

// checkedId is -1 when no button is checked; this turns it into kind 0, so the result can index
// controles_.
int TFenParametresImages::Genre() const
{
    return std::max(0, groupe_->checkedId());
}

void TFenParametresImages::grpTypeImageClick()
{
    // Hides every list before showing one. Hiding only the others, after the show, would also
    // remove the formula controls that kinds 1 and 2 share.
    for (const auto& liste : controles_)
        for (QWidget* w : liste)
            w->hide();
    const int genre = Genre();
    for (QWidget* w : controles_[static_cast<size_t>(genre)])
        w->show();
    // The same button serves a relative path in kind 1 and a url in kind 2, so its text has to
    // follow the kind.
    if (genre == 1 || genre == 2)
        btnNomFichierVariable->setText(Q(genre == 1 ? BoutonRepertoire : BoutonUrl));
}

void TFenParametresImages::btnImageAssocieeClick()
{
    // No value means no file was chosen, and the name and preview stay as they are.
    if (const auto nom = ChoisitFichierImage(this, plat::DepuisQString(edtNomImageFixe->text()))) {
        edtNomImageFixe->setText(plat::VersQString(*nom));
        AfficheApercuImage(imgApercu, *nom);
    }
}

void TFenParametresImages::btnNomFichierVariableClick()
{
    // The formula dialog gets the address of formule_, a copy held by this dialog. The row's own
    // formula changes only through EcritImage.
    TDlgFormule dlg(this, &formule_, ligne_->ZonesEcran, ligne_->ChampsBDD, nullptr);
    // The two blocks must be set before Execute, which runs the dialog.
    dlg.BlocContexte = ligne_->BlocContexte;
    dlg.BlocTraitement = ligne_->BlocQRB;
    if (dlg.Execute())
        memoFormule->setPlainText(plat::VersQString(formule_));
}

void TFenParametresImages::cboAutresTablesBddChange()
{
    // Another table has other fields, so the earlier field choice is dropped and the user has to
    // pick again.
    RemplitListe(cboAutresChampsBdd, ChampsFichiers(Texte(cboAutresTablesBdd)));
}

bool TFenParametresImages::ValideOk()
{
    // Takes the values of all kinds, including hidden controls; genre tells RefusImage and
    // EcritImage which kind was chosen.
    TChoixImage c;
    c.genre = Genre();
    c.nomImage = plat::DepuisQString(edtNomImageFixe->text());
    c.formule = formule_;
    c.repertoireBase = Texte(cboRepertoireBase);
    c.champ = Texte(cboChampImage);
    c.autreTable = Texte(cboAutresTablesBdd);
    c.autreChamp = Texte(cboAutresChampsBdd);
    c.cleRecherche = Texte(cboCleRecherche);
    // An empty text means the choice is accepted. Otherwise the text is shown to the user and the
    // method returns before EcritImage, so the row is unchanged.
    if (const std::string_view refus = RefusImage(c, identifiant_.empty()); !refus.empty()) {
        plat::Messages().Information(textes::inspecteur::TitreInformation, refus);
        return false;
    }
    EcritImage(c, *ligne_);
    return true;
}

namespace {

// Opens the dialog on the caller's row, which has to outlive it. The result is true only when the
// dialog closed by OK, the case in which the row was written.
bool EditeImages(TAppelEditeur& a)
{
    TFenParametresImages d(static_cast<QWidget*>(a.Fenetre), a.Grille.ValeurParLibelle(textes::inspecteur::Identifiant),
                           &a.Ligne);
    return d.exec() == plat::TDialogueBase::ResultatOk;
}

} // namespace

// EditeImages is local to this source file, so this call is how the inspector gets to know it.
void EnregistreEditeurParametresImages()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenParametresImages, EditeImages);
}
