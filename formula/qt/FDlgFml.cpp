/*
 * Builds and runs the formula editor: a text memo, a palette of operators, and lists of macros,
 * functions and zones to pick from. The constructor creates the controls and loads the text, but
 * the lists wait for the first show, because the caller sets the modes in between. Each pick goes
 * into `ElementAInserer`, and `InsereElement` turns that pending piece into text at the caret,
 * through a wizard if the function needs one. Text is Unicode in the widgets and 8-bit outside
 * them, so it is converted at each crossing. The caller's string changes only in `ValideOk`.
 */
#include "formula/qt/FDlgFml.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/ParamGeneraux.h"
#include "formula/CatalogueFonctions.h"
#include "formula/TexteFormule.h"
#include "formula/Textes.h"
#include "formula/qt/FFmlAjoutConstanteChaine.h"
#include "formula/qt/FFmlAssistant.h"
#include "formula/qt/LexerFormule.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

namespace {

namespace Tx = textes::formule;
using formule::Palette;

// Fixed pixel width of the right panel with its zone lists and the button column.
constexpr int LargeurPanneauDroit = 636;
// Width left when there is no zone list to show: just the column of OK, Cancel and ">>".
constexpr int LargeurPanneauDroitSansZones = 120;
constexpr int LargeurColonneZone = 350;

using plat::Q;

// A read-only list with whole-row selection and the given columns.
QTreeWidget* NouvelleListe(std::initializer_list<std::string_view> colonnes)
{
    // Created without a parent; the layout that later receives the list gives it one, and with it
    // an owner.
    auto* l = new QTreeWidget;
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setColumnCount(static_cast<int>(colonnes.size()));
    QStringList entetes;
    for (std::string_view c : colonnes)
        entetes << Q(c);
    l->setHeaderLabels(entetes);
    // A single-column list keeps the header's own sizing; only the two-column lists need room
    // reserved for long zone names.
    if (colonnes.size() > 1)
        l->setColumnWidth(0, LargeurColonneZone);
    return l;
}

// Building the item with the list as parent both appends the row and hands it to the list, so the
// returned pointer must not be deleted by the caller.
QTreeWidgetItem* AjouteLigne(QTreeWidget* liste, std::string_view texte, std::string_view sousTexte = {})
{
    auto* ligne = new QTreeWidgetItem(liste);
    ligne->setText(0, Q(texte));
    // A second text given for a one-column list is dropped.
    if (liste->columnCount() > 1)
        ligne->setText(1, Q(sousTexte));
    return ligne;
}

// Pressed tab button: grey shading to light grey; plain: white with a light grey mirror.
const char* const StyleOngletEnfonce =
    "QPushButton { border: 1px solid #a0a0a0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #a0a0a0, stop:1 #e0e0e0); }";
const char* const StyleOngletNormal =
    "QPushButton { border: 1px solid #c0c0c0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #ffffff, stop:0.5 #ffffff, stop:1 #e0e0e0); }";

// Stacks a title above a list and returns the panel. `titre` is an output: the caller's field
// points to the new label afterwards, so it can be named or retitled only after this call.
QWidget* PanneauTitre(QLabel*& titre, std::string_view texte, QTreeWidget* liste)
{
    auto* panneau = new QWidget;
    auto* v = new QVBoxLayout(panneau);
    v->setContentsMargins(0, 0, 0, 0);
    titre = new QLabel(Q(texte));
    v->addWidget(titre);
    v->addWidget(liste, 1);
    // Stays hidden until `AfficheOnglet` selects it, so the three zone panels never appear
    // together.
    panneau->hide();
    return panneau;
}

} // namespace

// The lists are only borrowed and are read again at the first show, so they must still exist then.
// Any of the pointers may be null.
TDlgFormule::TDlgFormule(QWidget* proprietaire, std::string* formule, const TListeTabStrings* zonesEcran,
                         const TListeTabStrings* zonesBDD, const TListeStrings* zonesAscii)
    : TDialogueBase(proprietaire), formule_(formule), zonesEcran_(zonesEcran), zonesBDD_(zonesBDD),
      zonesAscii_(zonesAscii), fonctions_(std::make_unique<TListeStrings>())
{
    // Must come first: the memo that receives the text below is created there.
    Construit();
    plat::TChargementDialogue chargement(*this);
    QStringList lignes;
    for (const std::string& l : formule::DecoupeLignes(formule_ ? *formule_ : std::string()))
        lignes << Q(l);
    // Keeps the text as loaded, joined with the same "\n" the memo uses, so that `ValideOk` can
    // tell whether the user changed it. For example "a[CRLF]b" is loaded as two lines, "a" and
    // "b".
    texteCharge_ = lignes.join(QLatin1Char('\n'));
    AdvMemo1->setText(texteCharge_);
}

// Defined here rather than in the header because `unique_ptr` needs the full type of
// `TListeStrings` to delete it, and the header only declares that class.
TDlgFormule::~TDlgFormule() = default;

// Takes an int because the header does not include the `Palette` enumeration. `PaletteOperateurs`
// and its layout must exist already, since the button adds itself there.
QToolButton* TDlgFormule::BoutonPalette(int bouton)
{
    const formule::TBoutonPalette& b = formule::BoutonPalette(static_cast<Palette>(bouton));
    auto* outil = new QToolButton;
    outil->setObjectName(Q(b.nom));
    outil->setText(Q(b.libelle));
    outil->setToolTip(Q(b.bulle));
    outil->setAutoRaise(true);
    // An empty inserted text marks the string-constant button, which asks for its content in a
    // dialog. The other buttons capture a view, not a copy, so the palette's texts must outlive
    // the button.
    if (b.texte.empty())
        connect(outil, &QToolButton::clicked, this, [this] { AjouteConstanteChaine(); });
    else
        connect(outil, &QToolButton::clicked, this, [this, t = b.texte] { InserePalette(t); });
    // Appends at the end of the row, so the order of the calls is the order on screen.
    PaletteOperateurs->layout()->addWidget(outil);
    return outil;
}

// Creates every control and connection once. Whatever depends on the modes or on the caller's
// lists stays hidden or empty here and is settled by `RemplitListes` and `FormShow`.
void TDlgFormule::Construit()
{
    setWindowTitle(Q(Tx::TitreFenetre));
    resize(948, 624);
    setMinimumSize(600, 150);
    auto* racine = new QVBoxLayout(this);

    AdvMemo1 = new QsciScintilla;
    AdvMemo1->setObjectName(QStringLiteral("AdvMemo1"));
    AdvMemo1->setUtf8(true);
    // New lines typed by the user are then stored as "\n", like those of the loaded text.
    AdvMemo1->setEolMode(QsciScintilla::EolUnix);
    // The memo is the lexer's parent and so deletes it.
    AdvMemo1->setLexer(new TLexerFormule(AdvMemo1));
    AdvMemo1->setWrapMode(QsciScintilla::WrapWord);
    // Zero width hides the three margins that could show line numbers, symbols or folding marks.
    AdvMemo1->setMarginWidth(0, 0);
    AdvMemo1->setMarginWidth(1, 0);
    AdvMemo1->setMarginWidth(2, 0);
    AdvMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdvMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Stretch 2 here against 3 for the lower part: the memo gets about two fifths of the height
    // the two share.
    racine->addWidget(AdvMemo1, 2);

    PaletteOperateurs = new QWidget;
    PaletteOperateurs->setObjectName("PaletteOperateurs");
    auto* palette = new QHBoxLayout(PaletteOperateurs);
    palette->setContentsMargins(0, 0, 0, 0);
    spbPlus = BoutonPalette(static_cast<int>(Palette::Plus));
    spbMoins = BoutonPalette(static_cast<int>(Palette::Moins));
    spbMultiplier = BoutonPalette(static_cast<int>(Palette::Multiplier));
    spbDiviser = BoutonPalette(static_cast<int>(Palette::Diviser));
    spbEgal = BoutonPalette(static_cast<int>(Palette::Egal));
    spbDifferent = BoutonPalette(static_cast<int>(Palette::Different));
    spbSuperieur = BoutonPalette(static_cast<int>(Palette::Superieur));
    spbSuperieurEgal = BoutonPalette(static_cast<int>(Palette::SuperieurEgal));
    spbInferieurEgal = BoutonPalette(static_cast<int>(Palette::InferieurEgal));
    spbInferieur = BoutonPalette(static_cast<int>(Palette::Inferieur));
    spbOu = BoutonPalette(static_cast<int>(Palette::Ou));
    spbET = BoutonPalette(static_cast<int>(Palette::Et));
    spbAjouterConstanteChaine = BoutonPalette(static_cast<int>(Palette::ConstanteChaine));
    spbCache = BoutonPalette(static_cast<int>(Palette::Cache));
    spbInhibe = BoutonPalette(static_cast<int>(Palette::Inhibe));
    spbObligatoire = BoutonPalette(static_cast<int>(Palette::Obligatoire));
    // Added after the last button so that the free space gathers on the right and the buttons stay
    // together.
    palette->addStretch();
    racine->addWidget(PaletteOperateurs);

    auto* bas = new QHBoxLayout;
    racine->addLayout(bas, 3);

    PanneauGauche = new QWidget;
    PanneauGauche->setObjectName("PanneauGauche");
    auto* gauche = new QVBoxLayout(PanneauGauche);
    gauche->setContentsMargins(0, 0, 0, 0);
    TitreMacros = new QLabel(Q(Tx::TitreMacros));
    TitreMacros->setObjectName("TitreMacros");
    lstMacros = NouvelleListe({Tx::ColonneZone});
    lstMacros->setObjectName("lstMacros");
    TitreFonctions = new QLabel(Q(Tx::TitreFonctions));
    TitreFonctions->setObjectName("TitreFonctions");
    lstFonctions = NouvelleListe({Tx::ColonneZone});
    lstFonctions->setObjectName("lstFonctions");
    gauche->addWidget(TitreMacros);
    gauche->addWidget(lstMacros, 1);
    gauche->addWidget(TitreFonctions);
    gauche->addWidget(lstFonctions, 1);
    bas->addWidget(PanneauGauche, 1);

    PanneauDroit = new QWidget;
    PanneauDroit->setObjectName("PanneauDroit");
    PanneauDroit->setFixedWidth(LargeurPanneauDroit);
    auto* droit = new QHBoxLayout(PanneauDroit);
    droit->setContentsMargins(0, 0, 0, 0);
    auto* zones = new QVBoxLayout;
    PanneauBoutonsZones = new QWidget;
    PanneauBoutonsZones->setObjectName("PanneauBoutonsZones");
    auto* onglets = new QHBoxLayout(PanneauBoutonsZones);
    onglets->setContentsMargins(0, 0, 0, 0);
    btnZonesEcran = new QPushButton(Q(Tx::BoutonZonesEcran));
    btnZonesEcran->setObjectName("btnZonesEcran");
    btnZonesBDD = new QPushButton(Q(Tx::BoutonZonesBDD));
    btnZonesBDD->setObjectName("btnZonesBDD");
    btnZonesAscii = new QPushButton(Q(Tx::BoutonZonesAscii));
    btnZonesAscii->setObjectName("btnZonesAscii");
    // Which buttons are useful depends on the lists, so all start hidden. Each handler captures
    // its own button by value, because the loop variable is gone when the click comes.
    for (QPushButton* b : {btnZonesEcran, btnZonesBDD, btnZonesAscii}) {
        b->hide();
        onglets->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { AfficheOnglet(b); });
    }
    onglets->addStretch();
    PanneauBoutonsZones->hide();
    zones->addWidget(PanneauBoutonsZones);

    SousPanneauDroit = new QWidget;
    SousPanneauDroit->setObjectName("SousPanneauDroit");
    auto* sous = new QVBoxLayout(SousPanneauDroit);
    sous->setContentsMargins(0, 0, 0, 0);
    lstZonesRAM = NouvelleListe({Tx::ColonneZone, Tx::ColonneType});
    lstZonesRAM->setObjectName("lstZonesRAM");
    lstZonesFichier = NouvelleListe({Tx::ColonneZone, Tx::ColonneType});
    lstZonesFichier->setObjectName("lstZonesFichier");
    lstZonesAscii = NouvelleListe({Tx::ColonneZone});
    lstZonesAscii->setObjectName("lstZonesAscii");
    // `PanneauTitre` sets the title field, which is why the label's object name is given after the
    // call and not before.
    PanneauZonesEcran = PanneauTitre(TitreEcran, Tx::TitreEcran, lstZonesRAM);
    PanneauZonesEcran->setObjectName("PanneauZonesEcran");
    TitreEcran->setObjectName("TitreEcran");
    PanneauZonesFichiers = PanneauTitre(TitreFichier, Tx::TitreFichier, lstZonesFichier);
    PanneauZonesFichiers->setObjectName("PanneauZonesFichiers");
    TitreFichier->setObjectName("TitreFichier");
    PanneauZonesAscii = PanneauTitre(TitreAscii, Tx::TitreAscii, lstZonesAscii);
    PanneauZonesAscii->setObjectName("PanneauZonesAscii");
    TitreAscii->setObjectName("TitreAscii");
    for (QWidget* p : {PanneauZonesEcran, PanneauZonesFichiers, PanneauZonesAscii})
        sous->addWidget(p);
    zones->addWidget(SousPanneauDroit, 1);
    droit->addLayout(zones, 1);

    auto* boutons = new QVBoxLayout;
    btnOK = new QPushButton(Q(Tx::BoutonOk));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(Tx::BoutonAnnuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnAjouter = new QPushButton(QStringLiteral(">>"));
    btnAjouter->setObjectName("btnAjouter");
    btnAjouter->setToolTip(Q(Tx::BulleAjouter));
    // With no default or auto-default button, Enter pressed in a list does not close the dialog or
    // insert a piece by accident.
    btnOK->setDefault(false);
    btnOK->setAutoDefault(false);
    btnAnnuler->setAutoDefault(false);
    btnAjouter->setAutoDefault(false);
    for (QPushButton* b : {btnOK, btnAnnuler, btnAjouter}) {
        // 120 - 12 gives buttons 108 pixels wide, which fit even the narrow form of the panel.
        b->setFixedWidth(LargeurPanneauDroitSansZones - 12);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    droit->addLayout(boutons);
    bas->addWidget(PanneauDroit);

    panneauInformations = new QWidget;
    panneauInformations->setObjectName("panneauInformations");
    auto* info = new QHBoxLayout(panneauInformations);
    lblInformations = new QLabel(Q(Tx::Informations));
    lblInformations->setObjectName("lblInformations");
    lblInformations->setWordWrap(true);
    info->addWidget(lblInformations);
    panneauInformations->hide();
    racine->addWidget(panneauInformations);

    connect(btnOK, &QPushButton::clicked, this, &TDlgFormule::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TDlgFormule::reject);
    connect(btnAjouter, &QPushButton::clicked, this, &TDlgFormule::InsereElement);
    // Ties each list to the kind of piece it yields, so one pair of handlers serves all five.
    const std::pair<QTreeWidget*, Liste> listes[] = {{lstMacros, Macros},
                                                     {lstFonctions, Fonctions},
                                                     {lstZonesRAM, ZonesRAM},
                                                     {lstZonesFichier, ZonesFichier},
                                                     {lstZonesAscii, ZonesAscii}};
    for (const auto& paire : listes) {
        // Copied out of the pair and captured by value, since the handlers outlive this local
        // array.
        QTreeWidget* liste = paire.first;
        const Liste genre = paire.second;
        connect(liste, &QTreeWidget::itemClicked, this,
                [this, genre](QTreeWidgetItem* ligne) { ChoisitPiece(ligne, genre); });
        // A double click selects and inserts in one go. The piece is chosen again because an
        // earlier insertion empties `ElementAInserer`.
        connect(liste, &QTreeWidget::itemDoubleClicked, this, [this, genre](QTreeWidgetItem* ligne) {
            ChoisitPiece(ligne, genre);
            InsereElement();
        });
    }
}

// The two texts are independent. In aggregate mode a title set here is replaced by `TitreMesures`
// when the screen zones are filled in.
void TDlgFormule::LibellesZonesEcran(const std::string& bouton, const std::string& titre)
{
    if (!bouton.empty())
        btnZonesEcran->setText(plat::VersQString(bouton));
    if (!titre.empty())
        TitreEcran->setText(plat::VersQString(titre));
}

void TDlgFormule::LibelleZonesFichier(std::string_view titre)
{
    if (!titre.empty())
        TitreFichier->setText(plat::VersQString(titre));
}

// Meant to be called before the editor is shown. Rows are added without clearing, so a second call
// extends the list.
void TDlgFormule::FonctionsSeules(const std::vector<std::string>& fonctions)
{
    lstMacros->hide();
    TitreMacros->hide();
    // Stops `RemplitListes` from clearing these rows and makes `ChoisitPiece` insert a name
    // without the call prefix.
    FonctionsAppelantSeules = true;
    for (const std::string& f : fonctions)
        new QTreeWidgetItem(lstFonctions, QStringList{plat::VersQString(f)});
}

bool TDlgFormule::Execute()
{
    return exec() == ResultatOk;
}

void TDlgFormule::showEvent(QShowEvent* e)
{
    // The base class handles the event first, on every show; the rest runs once.
    TDialogueBase::showEvent(e);
    if (montre_)
        return;
    // Set before `FormShow`, so that another show event during the filling cannot start it again.
    montre_ = true;
    FormShow();
}

// First moment when the caller's settings are all known, hence the place where the modes take
// effect.
void TDlgFormule::FormShow()
{
    if (ModeFiltreFixe)
        setWindowTitle(Q(Tx::TitreFiltreFixe));
    RemplitListes();
    // The three style symbols are offered only when a style is being edited.
    if (!ModeStyle) {
        spbCache->hide();
        spbInhibe->hide();
        spbObligatoire->hide();
    }
    // -1 puts the caret after the last character, ready to continue the formula, and gives the
    // memo the focus.
    PositionneCurseur(-1);
}

void TDlgFormule::RemplitListes()
{
    plat::TChargementDialogue chargement(*this);
    // The context combines what the current document and block allow with the caller's own
    // restrictions, set on the next lines. It must be complete before the catalogue is asked for
    // names.
    formule::TContexteCatalogue contexte = formule::ContexteDocument(StructureQRBCourante, BlocTraitement);
    contexte.SansFonctions = SansFonctions;
    contexte.ModeAgregats = ModeAgregats;
    contexte.SansCompteur = SansCompteur;
    typePage_ = contexte.TypePage;
    // When only the caller's functions apply, `fonctions_` is left empty, so the loop below adds
    // nothing and the rows from `FonctionsSeules` remain.
    if (!FonctionsAppelantSeules) {
        formule::RemplitListeFonctions(contexte, *fonctions_);
        lstFonctions->clear();
    }
    for (int i = 0; i < fonctions_->DonneNombre(); ++i) {
        // Entries can be null; these get no row.
        const std::string* nom = fonctions_->DonneChaine(i);
        if (!nom)
            continue;
        QTreeWidgetItem* ligne = AjouteLigne(lstFonctions, *nom);
        if (formule::EstNomGras(*nom)) {
            // Starts from the row's current font so that only the weight changes.
            QFont gras = ligne->font(0);
            gras.setBold(true);
            ligne->setFont(0, gras);
        }
    }

    lstMacros->clear();
    // An aggregate formula offers no macros, so both the list and its title disappear.
    if (ModeAgregats) {
        TitreMacros->hide();
        lstMacros->hide();
    } else {
        for (std::string_view macro : formule::ListeMacros(ParamGeneraux))
            AjouteLigne(lstMacros, macro);
    }

    // Fills a two-column list from the first two cells of each row. A missing cell shows as empty
    // text, and the row is still added.
    auto remplit = [](QTreeWidget* liste, const TListeTabStrings* table) {
        liste->clear();
        for (int i = 0; i < table->DonneNombre(); ++i) {
            const std::string* a = table->DonneCellule(i, 0);
            const std::string* b = table->DonneCellule(i, 1);
            AjouteLigne(liste, a ? *a : std::string(), b ? *b : std::string());
        }
    };
    // Database fields are withheld in aggregate mode even if the caller supplied them.
    const bool bdd = zonesBDD_ && !zonesBDD_->EstVide() && !ModeAgregats;
    const bool ecran = zonesEcran_ && !zonesEcran_->EstVide();
    // One non-null entry is enough. A list that holds only null entries counts as empty, so no tab
    // opens on a blank list.
    bool ascii = false;
    if (zonesAscii_)
        for (int i = 0; i < zonesAscii_->DonneNombre(); ++i)
            ascii = ascii || zonesAscii_->DonneChaine(i);
    if (bdd)
        remplit(lstZonesFichier, zonesBDD_);
    if (ecran) {
        remplit(lstZonesRAM, zonesEcran_);
        // In aggregate mode the caller's screen zones are presented as measures.
        if (ModeAgregats)
            TitreEcran->setText(Q(Tx::TitreMesures));
    }
    if (ascii) {
        lstZonesAscii->clear();
        for (int i = 0; i < zonesAscii_->DonneNombre(); ++i)
            if (const std::string* c = zonesAscii_->DonneChaine(i))
                AjouteLigne(lstZonesAscii, *c);
    }
    btnZonesBDD->setVisible(bdd);
    btnZonesEcran->setVisible(ecran);
    btnZonesAscii->setVisible(ascii);
    // The booleans add up as 0 or 1. With a single list there is nothing to switch between, so the
    // button bar appears only from two lists up.
    PanneauBoutonsZones->setVisible(bdd + ecran + ascii >= 2);

    // The first list available opens, in the order database, screen, ASCII. With none, the panel
    // shrinks to the button column.
    if (bdd)
        AfficheOnglet(btnZonesBDD);
    else if (ecran)
        AfficheOnglet(btnZonesEcran);
    else if (ascii)
        AfficheOnglet(btnZonesAscii);
    else
        PanneauDroit->setFixedWidth(LargeurPanneauDroitSansZones);
    SousPanneauDroit->setVisible(bdd || ecran || ascii);

    panneauInformations->setVisible(StructureQRBCourante && StructureQRBCourante->Impression);
}

// Shows the panel of the given button and hides the other two, restyling all three buttons in the
// same pass so that exactly the chosen one looks pressed.
void TDlgFormule::AfficheOnglet(QPushButton* bouton)
{
    const std::pair<QPushButton*, QWidget*> onglets[] = {
        {btnZonesEcran, PanneauZonesEcran}, {btnZonesBDD, PanneauZonesFichiers}, {btnZonesAscii, PanneauZonesAscii}};
    for (const auto& [b, panneau] : onglets) {
        panneau->setVisible(b == bouton);
        b->setStyleSheet(QString::fromLatin1(b == bouton ? StyleOngletEnfonce : StyleOngletNormal));
        // Keeps the pressed state readable on the button itself, as the look comes only from the
        // style sheet.
        b->setProperty("enfonce", b == bouton);
    }
}

// Prepares the pending piece without touching the memo. For instance the field CLIENT.NOM becomes
// "{BDD:CLIENT.NOM}", and a catalogue function F becomes "#F[".
void TDlgFormule::ChoisitPiece(QTreeWidgetItem* ligne, Liste liste)
{
    if (!ligne)
        return;
    // Back to the 8-bit page, in which the pieces are composed.
    const std::string texte = plat::DepuisQString(ligne->text(0));
    switch (liste) {
    case Macros:
        ElementAInserer = texte;
        break;
    case Fonctions:
        ElementAInserer = FonctionsAppelantSeules ? texte : formule::PrefixeAppel(texte);
        break;
    case ZonesRAM:
        ElementAInserer = formule::ReferenceZone(texte);
        break;
    case ZonesFichier:
        ElementAInserer = formule::ReferenceBDD(texte);
        break;
    case ZonesAscii:
        ElementAInserer = formule::ReferenceAscii(texte);
        break;
    }
}

// Overwrites whatever was picked in a list before, then inserts at once.
void TDlgFormule::InserePalette(std::string_view piece)
{
    ElementAInserer = std::string(piece);
    InsereElement();
}

// Cancelling the dialog returns before `ElementAInserer` is touched, so an earlier pick stays
// pending.
void TDlgFormule::AjouteConstanteChaine()
{
    std::string constante;
    {
        TFenFmlAjoutConstanteChaine dlg(this, &constante);
        if (dlg.exec() != ResultatOk)
            return;
    }
    ElementAInserer = constante;
    InsereElement();
}

// Common end of every way to insert: ">>", double click, palette and string constant.
void TDlgFormule::InsereElement()
{
    if (ElementAInserer.empty())
        return;
    // Works on a copy. The pending piece is cleared only at the very end, so leaving on a
    // cancelled wizard does not reach that step.
    std::string piece = ElementAInserer;
    const bool impression = StructureQRBCourante && StructureQRBCourante->Impression;
    // Decides from the piece, the aggregate mode and the print flag whether a wizard opens or the
    // text goes in directly.
    const formule::TInsertion insertion = formule::DonneInsertion(piece, ModeAgregats, impression);
    if (insertion.Mode == formule::ModeInsertion::Assistant) {
        // A function whose wizard is not there yet goes in as its call prefix, for the user to
        // type the arguments and the closing bracket.
        if (OuvreAssistant(*this, piece) == ResultatAssistant::Annule)
            return;
    } else {
        piece = formule::PieceInseree(piece, insertion);
    }
    const QString texte = Q(piece);
    // Read before the insertion, so the new caret can be counted from the old one: position 4 and
    // a piece of 3 characters give 7.
    const int position = PositionCurseur();
    AdvMemo1->insert(texte);
    PositionneCurseur(position + static_cast<int>(texte.size()));
    // Emptied after use, so pressing ">>" again without a new pick does nothing.
    ElementAInserer.clear();
}

// Adds the lengths of the lines above, plus one for each break, to the index in the current line.
// With lines "abc" and "de" and the caret after "d", this gives 1 + (3 + 1) = 5.
int TDlgFormule::PositionCurseur() const
{
    int ligne = 0;
    int indice = 0;
    AdvMemo1->getCursorPosition(&ligne, &indice);
    int position = indice;
    // The editor returns a line together with its line end, which is stripped so that a break
    // counts one whatever its form.
    for (int l = 0; l < ligne; ++l)
        position += static_cast<int>(AdvMemo1->text(l).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).size()) + 1;
    return position;
}

// Inverse of `PositionCurseur`: it measures all lines, brings the position into range, then walks
// down to the line that holds it.
int TDlgFormule::PositionneCurseur(int position)
{
    const int nombre = AdvMemo1->lines();
    std::vector<int> longueurs;
    int longueur = 0;
    for (int l = 0; l < nombre; ++l) {
        longueurs.push_back(
            static_cast<int>(AdvMemo1->text(l).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).size()));
        // The last line is also given a break it does not have, hence the `longueur - 1` used as
        // the end of the text.
        longueur += longueurs.back() + 1;
    }
    // Too large a position also means the end. For "abc" and "de", `longueur` is 4 + 3 = 7 and the
    // last valid position is 6.
    if (position == -1 || position > longueur - 1)
        position = longueur - 1;
    // Any other negative value goes to the start.
    position = std::max(position, 0);
    int debut = 0;
    int ligne = 0;
    while (ligne + 1 < nombre && position >= debut + longueurs[static_cast<size_t>(ligne)] + 1) {
        debut += longueurs[static_cast<size_t>(ligne)] + 1;
        ++ligne;
    }
    AdvMemo1->setFocus();
    AdvMemo1->setCursorPosition(ligne, position - debut);
    return position;
}

std::string TDlgFormule::TexteMemo() const
{
    // "\r\n" comes first in the pattern so that the pair counts as one break; a lone "\r" or "\n"
    // is accepted too. Empty lines are kept.
    const QStringList lignes = AdvMemo1->text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    std::vector<std::string> ansi;
    ansi.reserve(static_cast<size_t>(lignes.size()));
    for (const QString& l : lignes)
        ansi.push_back(plat::DepuisQString(l));
    return formule::JointLignes(ansi);
}

// Writes the result back to the caller, if a string was given. The texts themselves are compared,
// so an edit that was undone counts as no change.
bool TDlgFormule::ValideOk()
{
    // An unchanged memo gives the caller's text back byte for byte.
    if (formule_ && AdvMemo1->text() != texteCharge_)
        *formule_ = TexteMemo();
    // No syntax check takes place here; whatever the memo holds is accepted.
    return true;
}
