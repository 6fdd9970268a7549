/*
 * Lets the user choose what identifies an input zone: a database field, a private virtual field, a
 * free name, a reserved login name or nothing. Construit makes the controls, then Ouvre loads the
 * caller's values and lets OuvreAssistantId decide which kinds are enabled and which is selected.
 * ActualiseAffichage shows the controls of that kind. The request, the clear values and the format
 * are edited in working copies; ValideOk checks the choice and only then writes the results.
 * Creating or changing a database field, by contrast, is saved at once.
 */
#include "inspector/qt/FAssistantID.h"

#include <algorithm>

#include <QButtonGroup>
#include <QColor>
#include <QPalette>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "database/qt/FChoixUneTable.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/FValeursEnClairRequeteVirtuellePrivee.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/AssistantID.h"
#include "inspector/TextesDialoguesZone.h"
#include "inspector/TextesEditeurs.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/qt/FSaisieNomCle.h"

// Set by EditeIdentifiant while its local dialog runs, null again afterwards.
TFenAssistantID* FenAssistantID = nullptr;

namespace {

namespace tx = textes::assistantid;

using plat::Q;

std::string Texte(const QString& s)
{
    return plat::DepuisQString(s);
}

// The one-line editor of the default dialogs; true on OK with `valeur` set.
bool SaisitTexte(QWidget* proprietaire, std::string_view titre, std::string& valeur)
{
    TFenSaisieNomCle dialogue(proprietaire, std::string(titre), valeur);
    if (dialogue.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    valeur = dialogue.DonneValeur();
    return true;
}

// Gives an empty string when there is no block or no "tpl_config" block is found. The result may
// name several tables, which Ouvre splits at the semicolons: "client;offre" gives two.
std::string TableBDDDuBloc(const TtplBlocQRB* bloc)
{
    const TtplBlocQRB* config = bloc ? bloc->ChercheBloc("tpl_config", true) : nullptr;
    return config ? config->LitParametre("TableBDD") : std::string();
}

// False when no structure is current. The panel type is read as text, hence the comparison with a
// string.
bool PageAcces()
{
    return StructureQRBCourante && StructureQRBCourante->LitGeneral("TypePanneau") == "5";
}

// Puts the entries of the list into the box, which keeps them in their sorted order.
void RemplitBoite(QComboBox* boite, const TListeStrings& entrees)
{
    boite->clear();
    for (int i = 0; i < entrees.DonneNombre(); ++i)
        if (const std::string* s = entrees.DonneChaine(i))
            boite->addItem(plat::VersQString(*s));
}

// Qt::MatchFixedString ignores case, so "client.nom" finds "CLIENT.NOM". Without a match findText
// gives -1, which leaves the box with nothing selected.
void SelectionneTexte(QComboBox* boite, const std::string& texte)
{
    boite->setCurrentIndex(boite->findText(plat::VersQString(texte), Qt::MatchFixedString));
}

} // namespace

bool TDialoguesAssistantID::EditeChamp(QWidget* proprietaire, TChampBDD& champ, bool creation)
{
    TTableBDD* table = champ.Table;
    // The window needs the table's name and field list, so a field without a table counts as
    // cancelled.
    if (!table)
        return false;
    TFenPtesChamp fenetre(proprietaire, table->Nom, &champ, &table->Champs, creation);
    return outils_bdd::Execute(fenetre, FenPtesChamp);
}

bool TDialoguesAssistantID::EditeRequete(QWidget* proprietaire, std::string& requete, const std::string& tables,
                                         int /*typeTraitement*/)
{
    // Uses the SQL editor when one is registered. That editor is called with an inspector row, so
    // a temporary one is filled with the label and the tables; otherwise a one-line text editor
    // takes over.
    if (DonneEditeurInspecteur(NomsEditeurs::TDlgRequeteSQL)) {
        TParamValeurInspecteur ligne;
        ligne.Libelle = std::string(tx::RequeteVirtuelle);
        ligne.TableBDD = tables;
        return AppelleEditeurInspecteur(NomsEditeurs::TDlgRequeteSQL, ligne, textes::inspecteur::TypeExpressionSQL,
                                        requete, tables, proprietaire);
    }
    return SaisitTexte(proprietaire, tx::RequeteVirtuelle, requete);
}

bool TDialoguesAssistantID::EditeValeursEnClair(QWidget* proprietaire, TListeStrings& valeurs)
{
    TFenValeursEnClairRequeteVirtuellePrivee fenetre(proprietaire, &valeurs);
    return outils_bdd::Execute(fenetre, FenValeursEnClairRequeteVirtuellePrivee);
}

bool TDialoguesAssistantID::ChoisitTable(QWidget* proprietaire, std::string& table, const TListeStrings& tables)
{
    TFenChoixUneTable fenetre(proprietaire, &table, &tables, false);
    return fenetre.exec() == plat::TDialogueBase::ResultatOk;
}

// Keeps the caller's pointers, which must stay valid as long as the dialog, since ValideOk writes
// through them; identifiant may be null. The private virtual kind is allowed only if its three
// outputs are all given. Construit has to run before Ouvre, which fills the controls it creates.
TFenAssistantID::TFenAssistantID(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* identifiant,
                                 std::uint16_t typeZone, bool champInterdit, bool libreInterdit, bool virtuelAutorise,
                                 std::string* requete, std::string* typeVirtuel, TListeStrings* valeurs,
                                 int genreForce, TDialoguesAssistantID& dialogues)
    : plat::TDialogueBase(proprietaire),
      bloc_(bloc),
      dialogues_(dialogues),
      identifiant_(identifiant),
      typeZone_(typeZone),
      champInterdit_(champInterdit),
      libreInterdit_(libreInterdit),
      virtuelAutorise_(virtuelAutorise && requete && typeVirtuel && valeurs),
      requete_(requete),
      typeVirtuel_(typeVirtuel),
      valeurs_(valeurs),
      tables_(std::make_unique<TListeStrings>())
{
    Construit();
    Ouvre(genreForce);
}

TFenAssistantID::~TFenAssistantID() = default;

// Creates the controls, their layout and the connections. Which controls show is left to
// ActualiseAffichage, which runs at the end of Ouvre.
void TFenAssistantID::Construit()
{
    setWindowTitle(Q(tx::Titre));
    auto* genres = new QGroupBox(Q(tx::GroupeGenres));
    auto* g = new QVBoxLayout(genres);
    groupeGenres_ = new QButtonGroup(this);
    const std::string_view libelles[] = {tx::GenreChampBDD, tx::GenreVirtuelPrive, tx::GenreLibre,
                                         tx::GenreLoginMotPasse, tx::GenreAucun};
    const char* noms[] = {"radIdentifiantChampBDD", "radChampVirtuelPrive", "radIdentifiantLibre",
                          "radIdentifiantLoginMotPasse", "radAucunIdentifiant"};
    for (int i = 0; i < GenreId::Nombre; ++i) {
        // A reference to the array slot, so the new button is stored there. Its group id is the
        // GenreId value, which ties the order of libelles and noms to that numbering.
        QRadioButton*& r = radGenres[static_cast<size_t>(i)];
        r = new QRadioButton(Q(libelles[i]));
        r->setObjectName(noms[i]);
        groupeGenres_->addButton(r, i);
        g->addWidget(r);
    }
    lblBanniere = new QLabel;
    lblBanniere->setAutoFillBackground(true);
    lblBanniere->setObjectName("lblBanniere");
    lblInvite = new QLabel;
    lblInvite->setObjectName("lblInvite");
    lblBas = new QLabel;
    lblBas->setObjectName("lblBas");
    lblBas->setWordWrap(true);
    cboChamps = new QComboBox;
    cboChamps->setObjectName("cboChamps");
    cboChamps->setMaxVisibleItems(20);
    cboLoginMotPasse = new QComboBox;
    cboLoginMotPasse->setObjectName("cboLoginMotPasse");
    for (std::string_view r : IdentifiantsReserves)
        cboLoginMotPasse->addItem(Q(r));
    edtIdentifiantLibre = new QLineEdit;
    edtIdentifiantLibre->setObjectName("edtIdentifiantLibre");
    btnCreerChamp = new QPushButton(Q(tx::CreerChamp));
    btnCreerChamp->setObjectName("btnCreerChamp");
    btnCreerChamp->setToolTip(Q(tx::BulleCreerChamp));
    btnModifierChamp = new QPushButton(Q(tx::ModifierChamp));
    btnModifierChamp->setObjectName("btnModifierChamp");
    btnRequeteVirtuelle = new QPushButton(Q(tx::RequeteVirtuelle));
    btnRequeteVirtuelle->setObjectName("btnRequeteVirtuelle");
    btnValeursEnClair = new QPushButton(Q(tx::ValeursEnClair));
    btnValeursEnClair->setObjectName("btnValeursEnClair");
    grpTypeChampVirtuelle = new QGroupBox(Q(tx::GroupeTypeChamp));
    grpTypeChampVirtuelle->setObjectName("grpTypeChampVirtuelle");
    auto* types = new QGridLayout(grpTypeChampVirtuelle);
    groupeTypes_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        QRadioButton*& r = radTypesChamp[static_cast<size_t>(i)];
        // Two per row: entry 3 goes to row 1, column 1. The id i is also the index of the type's
        // letter in LettresTypeVirtuel.
        r = new QRadioButton(Q(tx::TypesChamp[i]));
        groupeTypes_->addButton(r, i);
        types->addWidget(r, i / 2, i % 2);
    }
    radTypesChamp[0]->setChecked(true);
    btnFormatSpecifique = new QPushButton(Q(tx::FormatSpecifique));
    btnFormatSpecifique->setObjectName("btnFormatSpecifique");
    btnFormatSpecifique->hide();
    btnOK = new QPushButton(Q(textes::editeurs::OkMajuscules));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(textes::editeurs::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);

    auto* champs = new QHBoxLayout;
    champs->addWidget(cboChamps, 1);
    champs->addWidget(btnCreerChamp);
    champs->addWidget(btnModifierChamp);
    auto* virtuel = new QHBoxLayout;
    virtuel->addWidget(btnRequeteVirtuelle);
    virtuel->addWidget(btnValeursEnClair);
    auto* page = new QVBoxLayout(this);
    page->addWidget(genres);
    page->addWidget(lblBanniere);
    page->addWidget(lblInvite);
    page->addLayout(champs);
    page->addWidget(cboLoginMotPasse);
    page->addWidget(edtIdentifiantLibre);
    page->addLayout(virtuel);
    page->addWidget(grpTypeChampVirtuelle);
    page->addWidget(lblBas);
    page->addWidget(btnFormatSpecifique);
    page->addStretch();
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(520, 460);

    // setText moves the cursor to the end, so its position is saved and put back; otherwise, after
    // a letter typed in the middle, the next one would land at the end. setText does not emit
    // textEdited, so the handler is not called again.
    connect(edtIdentifiantLibre, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int curseur = edtIdentifiantLibre->cursorPosition();
        edtIdentifiantLibre->setText(t.toUpper());
        edtIdentifiantLibre->setCursorPosition(curseur);
    });
    // idClicked and activated report user actions only. Selections made in code do not run these
    // handlers, so Ouvre has to call ActualiseAffichage itself.
    ConnecteModification(groupeGenres_, &QButtonGroup::idClicked, [this] { ActualiseAffichage(); });
    ConnecteModification(groupeTypes_, &QButtonGroup::idClicked, [this] { grpTypeChampVirtuelleClick(); });
    ConnecteModification(cboChamps, &QComboBox::activated, [this] { cboChampsChange(); });
    connect(btnCreerChamp, &QPushButton::clicked, this, &TFenAssistantID::btnCreerChampClick);
    connect(btnModifierChamp, &QPushButton::clicked, this, &TFenAssistantID::btnModifierChampClick);
    connect(btnRequeteVirtuelle, &QPushButton::clicked, this, &TFenAssistantID::btnRequeteVirtuelleClick);
    connect(btnValeursEnClair, &QPushButton::clicked, this, &TFenAssistantID::btnValeursEnClairClick);
    connect(btnFormatSpecifique, &QPushButton::clicked, this, &TFenAssistantID::btnFormatSpecifiqueClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantID::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantID::reject);
}

// Turns the caller's values into the opening state: working copies first, then the field list,
// then the decision of OuvreAssistantId, and last the controls.
void TFenAssistantID::Ouvre(int genreForce)
{
    plat::TChargementDialogue chargement(*this);
    typeTraitement_ = bloc_ ? bloc_->DonneTypeTraitement() : -1;
    // Copies are taken so that a cancel leaves the caller's request and values as they were.
    if (virtuelAutorise_) {
        requeteTravail_ = *requete_;
        radTypesChamp[static_cast<size_t>(EntreeLettreVirtuelle(*typeVirtuel_))]->setChecked(true);
        valeursTravail_ = std::make_unique<TListeStrings>(*valeurs_);
    }
    const std::string id = identifiant_ ? *identifiant_ : std::string();
    if (!id.empty()) {
        // Remembered because the identifier may change before OK; ValideOk hands over both the old
        // and the new one with the format.
        idOuverture_ = id;
        format_ = TtplBlocQRB::LitFormatZone(bloc_, id);
    }
    TListeStrings champs;
    const std::string tables = TableBDDDuBloc(bloc_);
    // Only a zone of family C whose block names a table gets fields to choose from. Otherwise
    // tables_ also stays empty, and btnCreerChampClick then does nothing.
    if (FamilleDuTypeZone(typeZone_) == FamilleZone::C && !tables.empty()) {
        if (GestionnaireBDD)
            RemplitChampsAssistantId(champs, *GestionnaireBDD, tables, typeZone_);
        tables_->AjouteParties(TExplodeToArray(tables, ";"));
    }
    RemplitBoite(cboChamps, champs);
    // Qt selects the first entry when an empty box is filled; -1 undoes this, so no field appears
    // chosen unless SelectionneChamp finds one.
    cboChamps->setCurrentIndex(-1);
    cboLoginMotPasse->setCurrentIndex(-1);

    TOuvertureId o;
    o.typeZone = typeZone_;
    o.identifiant = id;
    o.champInterdit = champInterdit_;
    o.libreInterdit = libreInterdit_;
    o.virtuelAutorise = virtuelAutorise_;
    o.requete = requeteTravail_;
    o.typeTraitement = typeTraitement_;
    o.pageAcces = PageAcces();
    o.champs = &champs;
    o.genreForce = genreForce;
    const TEtatOuvertureId e = OuvreAssistantId(o);
    for (int i = 0; i < GenreId::Nombre; ++i)
        radGenres[static_cast<size_t>(i)]->setEnabled(e.actifs[static_cast<size_t>(i)]);
    edtIdentifiantLibre->setText(plat::VersQString(e.texteLibre));
    SelectionneChamp(e.champ);
    SelectionneTexte(cboLoginMotPasse, e.reserve);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared.
    groupeGenres_->setExclusive(false);
    for (QRadioButton* r : radGenres)
        r->setChecked(false);
    groupeGenres_->setExclusive(true);
    if (e.genre >= 0)
        radGenres[static_cast<size_t>(e.genre)]->setChecked(true);
    ActualiseAffichage();
}

int TFenAssistantID::GenreChoisi() const
{
    return groupeGenres_->checkedId();
}

// checkedId gives -1 when nothing is checked; max turns that into entry 0, so the result can index
// LettresTypeVirtuel.
int TFenAssistantID::EntreeTypeChoisie() const
{
    return std::max(0, groupeTypes_->checkedId());
}

void TFenAssistantID::SelectionneChamp(const std::string& nom)
{
    SelectionneTexte(cboChamps, nom);
}

// Hides the controls that depend on the kind, then shows those of the selected one, so none stays
// over from the previous kind. With no kind selected it stops after hiding.
void TFenAssistantID::ActualiseAffichage()
{
    // Has to come before the formatCache test below, which can hide the button again for the
    // selected kind.
    if (FormatVisibleParType(typeZone_))
        btnFormatSpecifique->show();
    for (QWidget* w : std::initializer_list<QWidget*>{cboChamps, btnCreerChamp, btnModifierChamp, edtIdentifiantLibre,
                                                      cboLoginMotPasse, btnRequeteVirtuelle, btnValeursEnClair,
                                                      grpTypeChampVirtuelle, lblInvite})
        w->hide();
    const int genre = GenreChoisi();
    if (genre < 0)
        return;
    const TAffichageGenreId& a = AffichageGenreId(genre);
    lblBanniere->setText(Q(a.banniere));
    QPalette palette = lblBanniere->palette();
    palette.setColor(QPalette::Window, QColor(a.couleur[0], a.couleur[1], a.couleur[2]));
    palette.setColor(QPalette::WindowText, Qt::white);
    lblBanniere->setPalette(palette);
    lblInvite->setText(Q(a.invite));
    lblInvite->setVisible(!a.invite.empty());
    // With garderBas the text of the previously shown kind stays in place.
    if (!a.garderBas)
        lblBas->setText(Q(a.bas));
    if (a.formatCache)
        btnFormatSpecifique->hide();
    switch (genre) {
    case GenreId::ChampBDD:
        for (QWidget* w : std::initializer_list<QWidget*>{cboChamps, btnCreerChamp, btnModifierChamp})
            w->show();
        break;
    case GenreId::Libre:
        edtIdentifiantLibre->show();
        break;
    case GenreId::LoginMotPasse:
        cboLoginMotPasse->show();
        break;
    // The private kind takes its name from the same field as the free kind, so the typed text
    // survives a switch between the two.
    case GenreId::VirtuelPrive:
        for (QWidget* w : std::initializer_list<QWidget*>{edtIdentifiantLibre, btnRequeteVirtuelle, btnValeursEnClair,
                                                          grpTypeChampVirtuelle})
            w->show();
        break;
    default:
        break;
    }
}

void TFenAssistantID::cboChampsChange()
{
    // An empty result leaves the button as it is; only a definite true or false changes it.
    if (const std::optional<bool> visible = FormatVisiblePourChamp(GestionnaireBDD, Texte(cboChamps->currentText())))
        btnFormatSpecifique->setVisible(*visible);
}

// Creates a field in one of the block's tables and selects it in the box. The table gets the field
// only after its dialog ends on OK; the structure is then saved at once, even if the wizard is
// cancelled later.
void TFenAssistantID::btnCreerChampClick()
{
    if (tables_->DonneNombre() == 0 || !GestionnaireBDD)
        return;
    std::string table = *tables_->DonneChaine(0);
    if (tables_->DonneNombre() > 1 && !dialogues_.ChoisitTable(this, table, *tables_))
        return;
    TTableBDD* t = GestionnaireBDD->ChercheTable(table);
    if (!t)
        return;
    auto champ = std::make_unique<TChampBDD>(t);
    if (!dialogues_.EditeChamp(this, *champ, true))
        return;
    // Read before the move below, after which champ is empty.
    const QString nom = plat::VersQString(champ->DonneNomMajuscules());
    t->Champs.push_back(std::move(champ));
    // Finds the place that keeps the box sorted without regard to case: with A.NOM and A.VILLE
    // present, A.RUE gets index 1.
    int i = 0;
    while (i < cboChamps->count() && QString::compare(cboChamps->itemText(i), nom, Qt::CaseInsensitive) < 0)
        ++i;
    cboChamps->insertItem(i, nom);
    cboChamps->setCurrentIndex(i);
    GestionnaireBDD->SauveStructure("");
}

void TFenAssistantID::btnModifierChampClick()
{
    if (GenreChoisi() != GenreId::ChampBDD || cboChamps->currentIndex() < 0 || !GestionnaireBDD)
        return;
    const std::string nom = Texte(cboChamps->currentText());
    // The part before the dot names the table: "CLIENT.NOM" gives "CLIENT". Without a dot find
    // returns npos and the whole text is taken.
    TTableBDD* t = GestionnaireBDD->ChercheTable(nom.substr(0, nom.find('.')));
    TChampBDD* champ = t ? t->ChercheChamp(nom) : nullptr;
    if (!champ || !dialogues_.EditeChamp(this, *champ, false))
        return;
    // Read after the dialog, because the edit may have changed the name and the selection must
    // look for the new one.
    const std::string edite = champ->DonneNomMajuscules();
    TListeStrings champs;
    GestionnaireBDD->ListeChamps(champs, t->Nom);
    RemplitBoite(cboChamps, champs);
    SelectionneChamp(edite);
    GestionnaireBDD->SauveStructure("");
}

void TFenAssistantID::btnRequeteVirtuelleClick()
{
    // Edits the working copy; the caller's request changes only in ValideOk.
    dialogues_.EditeRequete(this, requeteTravail_, TableBDDDuBloc(bloc_), typeTraitement_);
}

void TFenAssistantID::btnValeursEnClairClick()
{
    if (valeursTravail_)
        dialogues_.EditeValeursEnClair(this, *valeursTravail_);
}

void TFenAssistantID::grpTypeChampVirtuelleClick()
{
    // A change of type drops the format made for the former type, and the flag tells ValideOk that
    // the format was changed. With no format there is nothing to drop.
    if (format_.empty())
        return;
    format_.clear();
    formatEdite_ = true;
}

// Opens the format dialog with a type letter: taken from the field for a database field, from the
// checked type for a private one, and empty for the other kinds. The dialog receives the address
// of the working format.
void TFenAssistantID::btnFormatSpecifiqueClick()
{
    const int genre = GenreChoisi();
    std::string id, lettre;
    const TChampBDD* champ = nullptr;
    if (genre == GenreId::ChampBDD) {
        id = cboChamps->currentIndex() < 0 ? std::string() : Texte(cboChamps->currentText());
        champ = GestionnaireBDD && !id.empty() ? GestionnaireBDD->ChercheChamp(id) : nullptr;
        lettre = LettreChampVirtuel(champ);
    } else {
        id = Texte(edtIdentifiantLibre->text());
        if (genre == GenreId::VirtuelPrive)
            lettre = std::string(1, LettresTypeVirtuel[static_cast<size_t>(EntreeTypeChoisie())]);
    }
    if (id.empty()) {
        plat::Messages().Information("", tx::AucunIdentifiant);
        return;
    }
    TFenFormatSpecifique dialogue(this, lettre, champ, &format_);
    FenFormatSpecifique = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    FenFormatSpecifique = nullptr;
    // Set on OK only, so a cancelled dialog does not count as a change of format.
    if (ok)
        formatEdite_ = true;
}

// Works in the order read, check, write: a refusal returns false before any of the caller's values
// is touched. The format comes last, because it needs the final identifier as well as the opening
// one.
bool TFenAssistantID::ValideOk()
{
    const int genre = GenreChoisi();
    std::string id;
    if (genre == GenreId::ChampBDD)
        id = cboChamps->currentIndex() < 0 ? std::string() : Texte(cboChamps->currentText());
    else if (genre == GenreId::Libre || genre == GenreId::VirtuelPrive)
        id = Texte(edtIdentifiantLibre->text());
    else if (genre == GenreId::LoginMotPasse)
        id = cboLoginMotPasse->currentIndex() < 0 ? std::string() : Texte(cboLoginMotPasse->currentText());
    if (const std::string_view message = ControleOkAssistantId(genre, id, requeteTravail_); !message.empty()) {
        plat::Messages().Information("", message);
        return false;
    }
    if (genre == GenreId::VirtuelPrive) {
        *requete_ = requeteTravail_;
        *typeVirtuel_ = std::string(1, LettresTypeVirtuel[static_cast<size_t>(EntreeTypeChoisie())]);
        valeurs_->Copie(*valeursTravail_);
    } else if (virtuelAutorise_) {
        // Another kind was chosen although the private one was allowed, so the values and request
        // of a former private field are removed.
        valeurs_->Vide();
        requete_->clear();
    }
    const std::string nouveau = id.empty() ? id : IdentifiantNormalise(genre, id);
    if (identifiant_)
        *identifiant_ = nouveau;
    AppliqueFormatAssistantId(bloc_, idOuverture_, nouveau, format_, formatEdite_);
    return true;
}

namespace {

// "IdZone" rows: the wizard over the row's block, zone type, prohibitions and private field.
bool EditeIdentifiant(TAppelEditeur& a)
{
    TParamValeurInspecteur& l = a.Ligne;
    TIdentifiantLigne& id = l.Identifiant;
    // The wizard allows the private kind only with a non-null list, so the row gets an empty one
    // when it has none.
    if (id.ChampVirtuelPrive && !id.ValeursChampVirtuel)
        id.ValeursChampVirtuel = std::make_unique<TListeStrings>();
    // Hands over pointers into the row itself, so ValideOk writes the request, type and values
    // straight back to it.
    TFenAssistantID dialogue(static_cast<QWidget*>(a.Fenetre), l.BlocQRB, &a.Valeur,
                             static_cast<std::uint16_t>(l.TypeObjet), id.IdChampBDDInterdit, id.IdLibreInterdit,
                             id.ChampVirtuelPrive, &id.SourceChampVirtuel, &id.TypeChampVirtuel,
                             id.ValeursChampVirtuel.get(), -1, ServicesInstallesInspecteur().DialoguesID);
    FenAssistantID = &dialogue;
    const bool ok = dialogue.exec() == plat::TDialogueBase::ResultatOk;
    FenAssistantID = nullptr;
    return ok;
}

} // namespace

void EnregistreEditeurAssistantID()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenAssistantID, EditeIdentifiant);
}

// Changes the button's caption only: "Fin" on the last step, "Suivant" on the others. A click
// still goes through accept.
void TFenAssistantID::EtapeDeScript(bool derniere)
{
    btnOK->setText(derniere ? QStringLiteral("Fin") : QStringLiteral("Suivant"));
}
