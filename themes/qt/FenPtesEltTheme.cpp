/*
 * Edits one theme element in a maximised dialog with one property panel per kind of element. Each
 * panel has its own TSaisiesElement in saisies_, and panneau_ decides which panel, state and
 * control set the shared methods address. A user action goes through Evenement(): Lit() copies the
 * controls into the state, a change function recomposes it, and Affiche() writes the state back.
 * chargement_ blocks that cycle while the code itself fills controls. The constructor must build
 * the panels before it loads and shows the element, and the element is written only in ValideOk().
 */
#include "themes/qt/FenPtesEltTheme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dossier/DossierOuvert.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/Pompe.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "themes/PatchsCSS.h"
#include "themes/Textes.h"
#include "themes/Theme.h"
#include "themes/qt/DialoguesTheme.h"

namespace tx = textes::themes;
using namespace plat::litteraux;
using namespace champs_theme;

namespace {

// Sizes the tab table and the table of panel builders, and bounds the loop that casts an index to
// GenreElement. Adding a kind of element means changing this count, both tables and the switches
// of Lit() and Affiche() together.
constexpr int NombrePanneaux = 9;

// The tab buttons in the row's order: object name, caption, panel.
struct Onglet {
    const char* nom;
    const char* legende;
    GenreElement panneau;
};
// The row order is free: each button finds its page through `panneau`, not through its position.
// Police is the fifth button here, yet its builder stands third, so it opens page 2. Too few
// entries would still compile and leave null names and captions at the end of the row.
const std::array<Onglet, NombrePanneaux> OrdreOnglets {{
    {"btnCouleur", "Couleur", GenreElement::Couleur},
    {"btnImage", "Image", GenreElement::Image},
    {"btnAlignement", "Alignement", GenreElement::Alignement},
    {"btnBordure", "Bordure", GenreElement::Bordure},
    {"btnPolice", "Police", GenreElement::Fonte},
    {"btnMargesInterieures", "Marges ingérieures"_utf8, GenreElement::Padding},
    {"btnValeurDirecte", "Valeur directe", GenreElement::Divers},
    {"btnCurseurSouris", "Curseur souris", GenreElement::Curseur},
    {"btnSpecialMemoHtml", "Mémo html"_utf8, GenreElement::MemoHtml},
}};

// Marron marks the tab of the panel on show. The other three are the macro field cues set by
// FondMacro() and TexteMacro().
const QColor Marron(0x80, 0x00, 0x00);
const QColor GrisClair(0xC0, 0xC0, 0xC0);
const QColor Vert(0x00, 0x80, 0x00);
const QColor Rouge(0xFF, 0x00, 0x00);

QString U(const char* utf8)
{
    return plat::QUtf8(utf8);
}

// Returns the pointer it was given with its own type, so that a control can be created, named and
// stored in one expression.
template <class W> W* Nomme(W* w, const char* nom)
{
    w->setObjectName(QString::fromLatin1(nom));
    return w;
}

// An editable list never grows. With `completion` typing completes from the items (the heading
// lists); the property boxes keep the text as typed, since each key composes a value from it.
QComboBox* Liste(QWidget* parent, const char* nom, const std::vector<std::string>& items, bool modifiable,
                 bool completion = false)
{
    auto* c = Nomme(new QComboBox(parent), nom);
    c->setEditable(modifiable);
    if (modifiable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // An editable QComboBox comes with a completer that fills in the rest of an entry while
        // the user types. In a property box that would put text into the value that the user never
        // typed.
        if (!completion)
            c->setCompleter(nullptr);
    }
    // Adding the first item to an empty box makes it the current one. A box that must start
    // without a choice therefore needs its index cleared after this call.
    for (const auto& i : items)
        c->addItem(plat::VersQString(i));
    return c;
}

// A captioned radio group laid out in `colonnes` columns; the items' ids are their positions.
QButtonGroup* Radios(QWidget* parent, QLayout* disposition, const char* titre, std::initializer_list<const char*> items,
                     const char* nom, int colonnes = 4)
{
    // The group box goes into the caller's layout, while the button group belongs to `parent` and
    // only handles exclusivity and ids. The ids matter beyond the layout: Lit() stores them in the
    // state and Affiche() looks the buttons up by them, so reordering the captions changes what a
    // stored number means.
    auto* boite = new QGroupBox(U(titre), parent);
    auto* grille = new QGridLayout(boite);
    auto* g = new QButtonGroup(parent);
    g->setObjectName(QString::fromLatin1(nom));
    int id = 0;
    for (const char* i : items) {
        auto* r = new QRadioButton(U(i), boite);
        r->setObjectName(QString::fromLatin1(nom) + QString::number(id));
        // Fills the grid row by row. With 3 columns, id 2 lands in row 0, column 2, and an id 3
        // would start row 1.
        grille->addWidget(r, id / colonnes, id % colonnes);
        g->addButton(r, id++);
    }
    disposition->addWidget(boite);
    return g;
}

// The stored colour keeps red in the low byte, then green, then blue; a higher byte is ignored.
// For example 0x000080 gives red 128, green 0, blue 0, which Qt names #800000.
QColor VersQColor(std::int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Inverse of VersQColor(): red 128 with green and blue at 0 gives 128 again. The alpha of the
// QColor is dropped.
std::int32_t DepuisQColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

void AfficheCouleur(QLabel* swatch, std::int32_t c)
{
    swatch->setStyleSheet(QStringLiteral("background:%1").arg(VersQColor(c).name()));
}

// Writes only a text that differs. Affiche() runs after each key typed in a property box, and
// setText() moves the cursor to the end, so rewriting an equal text would make typing in the
// middle of a field impossible. setText() does not emit textEdited either, so this cannot start
// another Evenement().
void MetTexte(QLineEdit* e, const std::string& texte)
{
    const QString t = plat::VersQString(texte);
    if (e->text() != t)
        e->setText(t);
}

// Same rule for an editable box. The text need not be one of the items, which is why the edit text
// is set and not the index.
void MetTexte(QComboBox* c, const std::string& texte)
{
    const QString t = plat::VersQString(texte);
    if (c->currentText() != t)
        c->setEditText(t);
}

// A choice from the list only: the item equal to the text, none for the empty text.
void Choisit(QComboBox* c, const std::string& texte)
{
    // A text that is not in the list gives -1 from findText() and so clears the choice as well.
    // Setting the index does not emit `activated`, the signal the boxes listen to.
    c->setCurrentIndex(texte.empty() ? -1 : c->findText(plat::VersQString(texte), Qt::MatchExactly));
}

// A list without free text has no value while nothing is chosen. An editable box can hold typed
// text with an index of -1, so there the text counts whatever the index.
std::string Texte(const QComboBox* c)
{
    return c->currentIndex() < 0 && !c->isEditable() ? std::string() : plat::DepuisQString(c->currentText());
}

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

// The family list of the font panel: "Fonte-Pdf.ini" of the program folder, "PoliceWEB".
std::vector<std::string> FamillesWeb()
{
    // Reads Police1, Police2 and so on until a key reads as empty. The numbering must have no gap:
    // with Police1, Police2 and Police4 present, only the first two are returned.
    const plat::FichierIni ini(JoinChemin(plat::RepertoireProgramme(), "Fonte-Pdf.ini"));
    std::vector<std::string> noms;
    for (int i = 1;; ++i) {
        std::string nom = ini.Lit("PoliceWEB", "Police" + std::to_string(i));
        if (nom.empty())
            return noms;
        noms.push_back(std::move(nom));
    }
}

// Works on a copy of the widget's palette, so the roles not named keep their colours. That lets
// the background and the text of one macro field be set independently.
void MetCouleur(QWidget* w, QPalette::ColorRole role, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

// Macro field cues: the background light grey when the field is empty, white otherwise; the
// text green while the property has a value, red otherwise.
void FondMacro(QLineEdit* macro)
{
    MetCouleur(macro, QPalette::Base, macro->text().isEmpty() ? GrisClair : QColor(Qt::white));
}

void TexteMacro(QLineEdit* macro, bool valeur)
{
    MetCouleur(macro, QPalette::Text, valeur ? Vert : Rouge);
}

} // namespace

// Keeps the pointers to the element and to the font flags without taking ownership, so both must
// outlive the dialog. `nouveau` decides whether the tab row is visible: a new element can change
// kind, an existing one stays on the panel of its own kind.
TFenPtesEltTheme::TFenPtesEltTheme(QWidget* proprietaire, TElementTheme* element,
                                   const std::vector<std::vector<std::string>>& listes, bool nouveau,
                                   std::uint8_t* fontesModifiees)
    : TDialogueBase(proprietaire)
    , element_(element)
    , fontesModifiees_(fontesModifiees)
    , nouveau_(nouveau)
{
    setWindowTitle(plat::VersQString(tx::TitreElement));
    setMinimumSize(850, 680);
    setWindowState(Qt::WindowMaximized);
    ConstruitCommun(listes);
    // onglets_[0] is the Couleur button. From here on btnBoutonOngletClick() moves the mark along
    // with the panel on show.
    if (nouveau_)
        MetCouleur(onglets_[0], QPalette::ButtonText, Marron);
    // Loaded into a local first, because the kind, and with it the slot of saisies_ to fill, is
    // known only after the load. The other slots keep the default state and the kind that
    // ConstruitCommun() gave them.
    TSaisiesElement charge;
    ChargeSaisies(*element_, charge);
    saisies_[static_cast<size_t>(charge.Genre)] = charge;
    MontrePanneau(charge.Genre);
    lblTypeStyle_->setText(plat::VersQString(TitreDeGenre(charge.Genre)));
    Affiche(true);
    // The preview is loaded apart from Affiche(), which never touches the picture. Without an open
    // dossier there is no folder to resolve the value against, so the preview stays empty.
    if (charge.Genre == GenreElement::Image && !charge.Proprietes[0].Valeur.empty() && DossierOuvert)
        ChargeApercuImage(CheminApercuImage(DossierOuvert->DonneRepDossier(), charge.Proprietes[0].Valeur));
    // Ends the loading phase. From now on Evenement() acts on the controls, and Affiche() treats
    // the family box as text typed by the user instead of choosing the matching entry.
    chargement_ = false;
    edtValeurEnClair_->setFocus();
}

void TFenPtesEltTheme::ConstruitCommun(const std::vector<std::vector<std::string>>& listes)
{
    auto* d = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // Builds a heading box from list `i`, or an empty box when the caller passed fewer lists.
    // Sorting comes before the callers set the text, so the element's own heading is what finally
    // shows, even if the list does not contain it.
    auto liste = [&](size_t i) {
        std::vector<std::string> l = i < listes.size() ? listes[i] : std::vector<std::string> {};
        auto* c = Liste(this, "", l, true, true);
        c->model()->sort(0);
        return c;
    };
    cboFamille_ = Nomme(liste(0), "cboFamille");
    cboFamille_->setEditText(plat::VersQString(element_->Champ(Famille)));
    f->addRow(plat::VersQString(tx::ChapitrePrincipal), cboFamille_);
    // Box k takes list k + 1, since list 0 is the family. For k = 0 that is listes[1], the name
    // cboSousRubrique1 and Rubrique(1); ValideOk() writes the same box back to Champ(Rubrique1 +
    // 0).
    for (int k = 0; k < 4; ++k) {
        cboSousRubrique_[static_cast<size_t>(k)] = liste(static_cast<size_t>(k + 1));
        auto* c = cboSousRubrique_[static_cast<size_t>(k)];
        c->setObjectName(QStringLiteral("cboSousRubrique%1").arg(k + 1));
        c->setEditText(plat::VersQString(element_->Rubrique(k + 1)));
        f->addRow(plat::VersQString(std::string(tx::SousRubrique) + std::to_string(k + 1) + " :"), c);
    }
    edtValeurEnClair_ = Nomme(new QLineEdit(plat::VersQString(element_->Champ(NomClair)), this), "edtValeurEnClair");
    f->addRow(plat::VersQString(tx::NomDuTheme), edtValeurEnClair_);
    d->addLayout(f);
    lblTypeStyle_ = Nomme(new QLabel(this), "lblTypeStyle");
    d->addWidget(lblTypeStyle_);

    palette_ = Nomme(new QWidget(this), "PalettePrincipale");
    auto* rangee = new QHBoxLayout(palette_);
    panneaux_ = Nomme(new QStackedWidget(this), "PanneauProprietes");
    using Constructeur = QWidget* (TFenPtesEltTheme::*)();
    // Must follow the values of GenreElement, not the order of the tabs. The position of a builder
    // becomes both the page number used by MontrePanneau() and the index into saisies_, so
    // swapping two entries would show one kind's controls with another kind's state.
    const std::array<Constructeur, NombrePanneaux> constructeurs {
        &TFenPtesEltTheme::ConstruitCouleur, &TFenPtesEltTheme::ConstruitImage,
        &TFenPtesEltTheme::ConstruitFonte,   &TFenPtesEltTheme::ConstruitAlignement,
        &TFenPtesEltTheme::ConstruitBordure, &TFenPtesEltTheme::ConstruitPadding,
        &TFenPtesEltTheme::ConstruitCurseur, &TFenPtesEltTheme::ConstruitMemoHtml,
        &TFenPtesEltTheme::ConstruitDivers};
    for (int p = 0; p < NombrePanneaux; ++p) {
        // Must be set before the builder runs: lblValeurs_ is filled at this index, and
        // QuandSortie() records it with each box. After the loop it is left on the last panel
        // until the constructor calls MontrePanneau().
        panneau_ = static_cast<size_t>(p); // Prop() addresses the panel being built
        saisies_[panneau_].Genre = static_cast<GenreElement>(p);
        panneaux_->addWidget((this->*constructeurs[static_cast<size_t>(p)])());
    }
    for (size_t o = 0; o < OrdreOnglets.size(); ++o) {
        auto* b = Nomme(new QPushButton(U(OrdreOnglets[o].legende), palette_), OrdreOnglets[o].nom);
        connect(b, &QPushButton::clicked, this, [this, b] { btnBoutonOngletClick(b); });
        onglets_[o] = b;
        rangee->addWidget(b);
    }
    // Every macro field but the repetition's follows its own keys.
    for (const Proprietes& panneau : props_)
        for (const Propriete& p : panneau)
            if (p.Macro && p.Macro->objectName() != QLatin1String("edtMacroRepeatImage"))
                macrosAvecTouche_.push_back(p.Macro);
    // Only a new element offers the tabs, so the kind of an existing element cannot be changed
    // here.
    palette_->setVisible(nouveau_);
    d->addWidget(palette_);
    d->addWidget(panneaux_, 1);

    auto* btnCodeCSS = Nomme(new QPushButton(plat::VersQString(tx::AccesCodeCSS), this), "btnCodeCSS");
    connect(btnCodeCSS, &QPushButton::clicked, this, &TFenPtesEltTheme::btnCodeCSSClick);
    d->addWidget(btnCodeCSS, 0, Qt::AlignLeft);
    QPushButton* annuler = nullptr;
    plat::AjouteBoutonsOkAnnuler(this, d, "btnOk", "Ok", &annuler);
    annuler->setObjectName(QStringLiteral("btnAnnuler"));
}

// Moves the index and the visible page together, since the shared methods read and write whatever
// panneau_ names. It does not fill the page: callers follow it with Affiche().
void TFenPtesEltTheme::MontrePanneau(GenreElement genre)
{
    panneau_ = static_cast<size_t>(genre);
    panneaux_->setCurrentIndex(static_cast<int>(genre));
}

// Reads the old panel before leaving it, so what was typed there is still in its slot when the
// user comes back. From Couleur to Police, the loop restores the colour of the first button, marks
// the fifth one and picks page 2. Clicking the tab already on show takes the first branch and
// keeps its mark.
void TFenPtesEltTheme::btnBoutonOngletClick(QPushButton* bouton)
{
    Lit();
    GenreElement montre = Saisies().Genre;
    for (size_t o = 0; o < OrdreOnglets.size(); ++o) {
        if (onglets_[o] == bouton) {
            montre = OrdreOnglets[o].panneau;
            MetCouleur(bouton, QPalette::ButtonText, Marron);
        } else if (OrdreOnglets[o].panneau == Saisies().Genre) {
            MetCouleur(onglets_[o], QPalette::ButtonText, QApplication::palette().color(QPalette::WindowText));
        }
    }
    MontrePanneau(montre);
    // Runs after MontrePanneau(), so Saisies() is now the new panel's state. ActualisePanneau()
    // works on that state, and its result decides whether the macro cues are refreshed too.
    Affiche(ActualisePanneau(Saisies()));
}

// --- Panels ---

namespace {

// The property grid of a panel: check box (or label), macro field, value field, inputs, under
// the captions of the macro and value columns.
QGridLayout* GrilleProprietes(QWidget* panneau, const char* codes, QLabel* lblValeurs)
{
    // Row 0 holds the captions, so property rows start at 1. The grid is not attached to the panel
    // here; each builder adds it to its own layout once the rows are in.
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(U(codes), panneau), 0, 1);
    g->addWidget(lblValeurs, 0, 2);
    return g;
}

QLabel* Etiquette(QWidget* parent, const char* texte, const QString& nom)
{
    auto* l = new QLabel(U(texte), parent);
    l->setObjectName(nom);
    return l;
}

// The label of a box: its name with "lbl" in place of "cbo".
QString NomEtiquette(const char* nomBoite)
{
    // Skips the first three characters, so the name must start with a three-letter prefix:
    // "cboPaddingHaut" gives "lblPaddingHaut".
    return QStringLiteral("lbl") + QString::fromLatin1(nomBoite + 3);
}

// Adds one property as a grid row and records its controls in `p`. Without `nomCase` the property
// has no check box and p.Case is left unset; Lit() and AfficheProprietes() test for that, and the
// colour rows rely on it.
template <class Prop>
void AjoutePropriete(QWidget* panneau, Prop& p, QGridLayout* g, int ligne, const char* nomCase, const char* legende,
                     const char* nomMacro, const char* nomValeur, QWidget* entrees)
{
    if (nomCase) {
        p.Case = Nomme(new QCheckBox(U(legende), panneau), nomCase);
        g->addWidget(p.Case, ligne, 0);
    } else if (legende) {
        g->addWidget(new QLabel(U(legende), panneau), ligne, 0);
    }
    p.Macro = Nomme(new QLineEdit(panneau), nomMacro);
    p.Valeur = Nomme(new QLineEdit(panneau), nomValeur);
    g->addWidget(p.Macro, ligne, 1);
    g->addWidget(p.Valeur, ligne, 2);
    if (entrees)
        g->addWidget(entrees, ligne, 3);
    // The inputs are kept as one widget so that AfficheProprietes() can show or hide them all with
    // a single call.
    p.Entrees = entrees;
}

} // namespace

// Builds two properties, the base colour and the gradient colour. The ids of the type radios are
// cast to TypeCouleur in Lit(), so the captions must stay in the order of that enumeration.
QWidget* TFenPtesEltTheme::ConstruitCouleur()
{
    auto* panneau = Nomme(new QWidget, "PanneauCouleur");
    auto* d = new QVBoxLayout(panneau);
    grpTypeCouleur_ = Radios(panneau, d, "Type",
                             {"Valeur par défaut"_utf8, "Couleur transparente", "Couleur simple", "Couleur dégradée"_utf8},
                             "grpTypeCouleur");
    // idClicked comes from a click and not from setChecked(), so Affiche() can check a button
    // without raising it. The refresh is asked for because the type decides which rows have a
    // value.
    connect(grpTypeCouleur_, &QButtonGroup::idClicked, this,
            [this] { Evenement([](TSaisiesElement& s) { ActualiseOpacites(s); }, true); });
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeurs CSS réelles"_utf8), panneau), "lblValeursCSS");
    auto* g = GrilleProprietes(panneau, "Codes", lblValeurs_[panneau_]);
    // The caption was created inside GrilleProprietes(), so it is found again by its cell: row 0,
    // column 1.
    g->itemAtPosition(0, 1)->widget()->setObjectName(QStringLiteral("lblMacrosCSS"));
    for (int l = 0; l < 2; ++l) {
        const auto i = static_cast<size_t>(l);
        auto* entrees = new QWidget(panneau);
        auto* h = new QHBoxLayout(entrees);
        // The button belongs to the panel and sits in column 4, outside `entrees`.
        // AfficheProprietes() therefore disables it when the row has no colour to choose, while
        // the swatch and the opacity list disappear.
        auto* btn = new QPushButton(U("Couleur"), panneau);
        btn->setObjectName(QStringLiteral("btnCouleur%1").arg(l + 1));
        btnCouleur_[i] = btn;
        affCouleur_[i] = new QLabel(entrees);
        affCouleur_[i]->setObjectName(QStringLiteral("affCouleur%1").arg(l + 1));
        affCouleur_[i]->setFixedSize(24, 16);
        cboOpacite_[i] = Liste(entrees, "", ListeOpacites(), false);
        cboOpacite_[i]->setObjectName(QStringLiteral("cboOpacite%1").arg(l + 1));
        h->addWidget(affCouleur_[i]);
        auto* lblInfo2 = new QLabel(U("Opacité :"_utf8), entrees);
        lblInfo2->setObjectName(QStringLiteral("lblInfo2Opacite%1").arg(l + 1));
        auto* lblInfo = new QLabel(U("Transparence (valeur de 0.1 à 1, 1=opaque) "_utf8), entrees);
        lblInfo->setObjectName(QStringLiteral("lblInfoOpacite%1").arg(l + 1));
        h->addWidget(lblInfo2);
        h->addWidget(cboOpacite_[i]);
        h->addWidget(lblInfo);
        AjoutePropriete(panneau, Prop(l + 1), g, l + 1, nullptr, l == 0 ? "Couleur de base :" : "Couleur dégradée :"_utf8,
                        l == 0 ? "edtMacroCouleur1" : "edtMacroCouleur2",
                        l == 0 ? "edtCouleurHexa1" : "edtCouleurHexa2", entrees);
        g->addWidget(btn, l + 1, 4);
        connect(btn, &QPushButton::clicked, this, [this, l] {
            // The dialog starts on the colour of the value text, which may have been typed.
            ChoisitCouleurDialogue(
                [l](TSaisiesElement& s) -> std::int32_t& { return s.Couleurs[static_cast<size_t>(l)].Couleur; },
                [l](TSaisiesElement& s) { ChoisitCouleur(s, l, s.Couleurs[static_cast<size_t>(l)].Couleur); },
                CouleurInitiale(Texte(Prop(l + 1).Valeur)));
        });
        connect(cboOpacite_[i], &QComboBox::activated, this, [this, l, i] {
            const std::string o = Texte(cboOpacite_[i]);
            Evenement([l, o](TSaisiesElement& s) { ChoisitOpacite(s, l, o); });
        });
    }
    d->addLayout(g);
    d->addStretch();
    return panneau;
}

// Property 1 is the picture and property 2 its repetition. The Image button itself serves as the
// inputs of property 1, so it disappears when that box is unticked.
QWidget* TFenPtesEltTheme::ConstruitImage()
{
    auto* panneau = Nomme(new QWidget, "PanneauImage");
    auto* d = new QVBoxLayout(panneau);
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeurs CSS réelles"_utf8), panneau), "lblImageValeur");
    auto* g = GrilleProprietes(panneau, "Codes", lblValeurs_[panneau_]);
    auto* choix = Nomme(new QPushButton(U("Image"), panneau), "btnChoixImage");
    connect(choix, &QPushButton::clicked, this, &TFenPtesEltTheme::btnChoixImageClick);
    AjoutePropriete(panneau, Prop(1), g, 1, "cacImageDefaut", "Image", "edtMacroImage", "edtCheminImage", choix);
    auto* repetitions = new QWidget(panneau);
    auto* h = new QHBoxLayout(repetitions);
    grpTypeRepeatImage_
        = Radios(repetitions, h, "Type",
                 {"Image unique", "Image répétée"_utf8, "Image répétée - horizontalement"_utf8, "Image répétée - verticalement"_utf8},
                 "grpTypeRepeatImage");
    AjoutePropriete(panneau, Prop(2), g, 2, "cacRepeatImageDefaut", "Répéter image"_utf8, "edtMacroRepeatImage",
                    "edtRepeatImage", repetitions);
    connect(grpTypeRepeatImage_, &QButtonGroup::idClicked, this,
            [this] { Evenement([](TSaisiesElement& s) { ActualiseValeurRepetition(s); }); });
    // Both boxes recompute the repetition value, and both ask for a refresh because ticking
    // changes which fields are shown.
    for (int k : {1, 2})
        connect(Prop(k).Case, &QCheckBox::clicked, this,
                [this] { Evenement([](TSaisiesElement& s) { ActualiseValeurRepetition(s); }, true); });
    d->addLayout(g);
    image_ = Nomme(new QLabel(panneau), "Image");
    // The label keeps this size and does not scale the picture. With the top left alignment, a
    // larger picture shows its upper left corner only.
    image_->setFixedSize(159, 114);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->addWidget(image_);
    d->addStretch();
    return panneau;
}

// The property numbers are fixed for this panel: 1 family, 2 size, 3 weight, 4 italic, 5
// decoration. The two inheritance handlers pass 1 and 2 to ChoisitHeritage() on that basis.
QWidget* TFenPtesEltTheme::ConstruitFonte()
{
    auto* panneau = Nomme(new QWidget, "PanneauFonte");
    auto* d = new QVBoxLayout(panneau);
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeurs CSS réelles"_utf8), panneau), "lblFonteValeursCSS");
    auto* g = GrilleProprietes(panneau, "Codes", lblValeurs_[panneau_]);
    // The weight, style and decoration words; with `actualise`, the panel's refresh.
    auto mots = [this](bool actualise) {
        return [this, actualise] { Evenement([](TSaisiesElement& s) { ActualiseValeursFonte(s); }, actualise); };
    };

    auto* famille = new QWidget(panneau);
    auto* h = new QHBoxLayout(famille);
    std::vector<std::string> familles = FamillesWeb();
    cboNomFamille_ = Liste(famille, "cboNomFamille", familles, true);
    cboNomFamille_->model()->sort(0);
    // Filling the box made an entry current. Clearing the index means no family is preselected
    // before the element's own value is shown.
    cboNomFamille_->setCurrentIndex(-1);
    cboNomFamille_->setMaxVisibleItems(20);
    cacNomPoliceInherit_ = Nomme(new QCheckBox(U("Hérite"_utf8), famille), "cacNomPoliceInherit");
    lblAppliquerPolice_ = Nomme(new QLabel(U("Sélectionner et appliquer "_utf8), famille), "lblAppliquerPolice");
    h->addWidget(lblAppliquerPolice_);
    h->addWidget(cboNomFamille_);
    h->addWidget(cacNomPoliceInherit_);
    AjoutePropriete(panneau, Prop(1), g, 1, "cacNomPoliceDefaut", "Nom police", "edtMacroFamilleFonte",
                    "edtValeurFamilleFonte", famille);
    QuandChange(cboNomFamille_, [this] { cboNomFamilleChange(); });
    connect(cacNomPoliceInherit_, &QCheckBox::clicked, this, &TFenPtesEltTheme::cacNomPoliceInheritClick);

    auto* taille = new QWidget(panneau);
    h = new QHBoxLayout(taille);
    cboTaille_ = Liste(taille, "cboTaille", ListeTaillesPolice(), true);
    cacTaillePoliceInherit_ = Nomme(new QCheckBox(U("Hérite"_utf8), taille), "cacTaillePoliceInherit");
    lblAppliquerTaille_ = Nomme(new QLabel(U("Sélectionner et appliquer"_utf8), taille), "lblAppliquerTaille");
    h->addWidget(lblAppliquerTaille_);
    h->addWidget(cboTaille_);
    h->addWidget(cacTaillePoliceInherit_);
    AjoutePropriete(panneau, Prop(2), g, 2, "cacTailleDefaut", "Taille", "edtMacroTailleTexte", "edtValeurTailleTexte",
                    taille);
    auto tailleChange = [this] {
        const std::string texte = Texte(cboTaille_);
        Evenement([texte](TSaisiesElement& s) { ChoisitTaille(s, texte); });
    };
    QuandChange(cboTaille_, tailleChange);
    connect(cacTaillePoliceInherit_, &QCheckBox::clicked, this, &TFenPtesEltTheme::cacTaillePoliceInheritClick);

    auto* gras = new QWidget(panneau);
    h = new QHBoxLayout(gras);
    grpTypeGras_ = Radios(gras, h, "Type", {"Normal", "Gras", "Gras+", "Allégé"_utf8}, "grpTypeGras");
    AjoutePropriete(panneau, Prop(3), g, 3, "cacStyleGrasDefaut", "Style gras", "edtMacroStyleGras",
                    "edtValeurStyleGras", gras);
    connect(grpTypeGras_, &QButtonGroup::idClicked, this, mots(false));

    cacFonteItalique_ = Nomme(new QCheckBox(U("Italique"), panneau), "cacFonteItalique");
    AjoutePropriete(panneau, Prop(4), g, 4, "cacStyleItaliqueDefaut", "Style italique", "edtMacroStyleItalique",
                    "edtValeurStyleItalique", cacFonteItalique_);
    connect(cacFonteItalique_, &QCheckBox::clicked, this, mots(false));

    auto* souligne = new QWidget(panneau);
    h = new QHBoxLayout(souligne);
    grpTypeSouligne_ = Radios(souligne, h, "Type", {"Normal", "Souligné"_utf8, "Barré"_utf8}, "grpTypeSouligne", 3);
    AjoutePropriete(panneau, Prop(5), g, 5, "cacStyleSouligneDefaut", "Style souligné"_utf8, "edtMacroStyleSouligne",
                    "edtValeurStyleSouligne", souligne);
    connect(grpTypeSouligne_, &QButtonGroup::idClicked, this, mots(false));
    // The weight, italic and decoration values are composed from the controls beside them, so
    // typing there is blocked. The family and size values stay open to typing.
    for (int k = 3; k <= 5; ++k)
        Prop(k).Valeur->setReadOnly(true);
    for (int k = 1; k <= 5; ++k)
        connect(Prop(k).Case, &QCheckBox::clicked, this, mots(true));
    d->addLayout(g);
    d->addStretch();
    return panneau;
}

// This panel has no check box: item 0 of the radios, "Valeur par défaut", plays that part.
// AfficheProprietes() hides the value field and its caption while item 0 is chosen.
QWidget* TFenPtesEltTheme::ConstruitAlignement()
{
    auto* panneau = Nomme(new QWidget, "PanneauAlignement");
    auto* d = new QVBoxLayout(panneau);
    grpTypeAlignement_ = Radios(panneau, d, "Type alignement", {"Valeur par défaut"_utf8, "Gauche", "Centre", "Droite"},
                                "grpTypeAlignement");
    auto* g = new QGridLayout;
    Prop(1).Macro = Nomme(new QLineEdit(panneau), "edtMacroAlignement");
    Prop(1).Valeur = Nomme(new QLineEdit(panneau), "edtValeurAlignement");
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeur CSS réelle :"_utf8), panneau), "lblValeurAlignement");
    g->addWidget(new QLabel(U("Code :"), panneau), 0, 0);
    g->addWidget(Prop(1).Macro, 0, 1);
    g->addWidget(lblValeurs_[panneau_], 1, 0);
    g->addWidget(Prop(1).Valeur, 1, 1);
    connect(grpTypeAlignement_, &QButtonGroup::idClicked, this,
            [this](int item) { Evenement([item](TSaisiesElement& s) { ChoisitAlignement(s, item); }, true); });
    d->addLayout(g);
    d->addStretch();
    return panneau;
}

// Builds seven properties, the most of the panels: the whole border and the four sides, then the
// corners, then the shadow. The index `b` is shared by the name tables, the control arrays and
// s.Bordures, so their order must stay the same.
QWidget* TFenPtesEltTheme::ConstruitBordure()
{
    auto* panneau = Nomme(new QWidget, "PanneauBordure");
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeurs CSS réelles"_utf8), panneau), "lblValeurBordure");
    auto* g = GrilleProprietes(panneau, "Codes", lblValeurs_[panneau_]);
    static constexpr std::array<const char*, NombreBordures> cotes {"", "Gauche", "Haut", "Droite", "Bas"};
    static constexpr std::array<const char*, NombreBordures> legendes {"Bordure totale", "Bordure gauche",
                                                                       "Bordure haut", "Bordure droite", "Bordure bas"};
    for (int b = 0; b < NombreBordures; ++b) {
        const auto i = static_cast<size_t>(b);
        const QString cote = QString::fromLatin1(cotes[i]);
        auto* entrees = new QWidget(panneau);
        auto* h = new QHBoxLayout(entrees);
        cboEpaisseur_[i] = Liste(entrees, "", ListePixels(MaxEpaisseurBordure), true);
        cboEpaisseur_[i]->setObjectName(QStringLiteral("cboEpaisseurBordure") + cote);
        cboTrait_[i] = Liste(entrees, "", ListeTraits(), false);
        cboTrait_[i]->setObjectName(QStringLiteral("cboTypeTraitBordure") + cote);
        auto* btn = new QPushButton(U("Couleur"), entrees);
        btn->setObjectName(QStringLiteral("btnCouleurBordure") + cote);
        affCouleurBordure_[i] = new QLabel(entrees);
        affCouleurBordure_[i]->setObjectName(QStringLiteral("affCouleurBordure") + cote);
        affCouleurBordure_[i]->setFixedSize(24, 16);
        h->addWidget(Etiquette(entrees, "Epaisseur :", QStringLiteral("lblEpaisseurBordure") + cote));
        h->addWidget(cboEpaisseur_[i]);
        h->addWidget(Etiquette(entrees, "Type trait :", QStringLiteral("lblTypeTraitBordure") + cote));
        h->addWidget(cboTrait_[i]);
        h->addWidget(btn);
        h->addWidget(affCouleurBordure_[i]);
        // The byte arrays are named locals because AjoutePropriete() receives plain pointers into
        // them; a temporary would be gone before the call. For the side "Gauche" the first one
        // holds "cacBordureDefautGauche".
        const QByteArray nomCase = (QStringLiteral("cacBordureDefaut") + cote).toLatin1();
        const QByteArray nomMacro = (QStringLiteral("edtMacroBordure") + cote).toLatin1();
        const QByteArray nomValeur = (QStringLiteral("edtValeurBordure") + cote).toLatin1();
        AjoutePropriete(panneau, Prop(PaireBordure(b)), g, b + 1, nomCase.constData(), legendes[i],
                        nomMacro.constData(), nomValeur.constData(), entrees);
        // The thickness recomposes only when the focus leaves it; the line also on a choice.
        auto recompose = [this, b] { Evenement([b](TSaisiesElement& s) { RecomposeBordure(s, b); }); };
        QuandSortie(cboEpaisseur_[i], recompose);
        QuandSortie(cboTrait_[i], recompose);
        connect(cboTrait_[i], &QComboBox::activated, this, recompose);
        // The swatch only displays the colour. The dialog writes it into the state first, and
        // RecomposeBordure() then builds the value of this border from it.
        connect(btn, &QPushButton::clicked, this, [this, b, i] {
            ChoisitCouleurDialogue([i](TSaisiesElement& s) -> std::int32_t& { return s.Bordures[i].Couleur; },
                                   [b](TSaisiesElement& s) { RecomposeBordure(s, b); });
        });
    }

    auto* coins = new QWidget(panneau);
    auto* h = new QHBoxLayout(coins);
    static constexpr std::array<const char*, 4> nomsCoins {"cboCoinsArrondisHautGauche", "cboCoinsArrondisHautDroit",
                                                           "cboCoinsArrondisBasDroit", "cboCoinsArrondisBasGauche"};
    static constexpr std::array<const char*, 4> legendesCoins {
        "Haut/Gauche : ", "Haut/Droit :", "Bas/Droit :", "Bas/Gauche :"};
    for (size_t c = 0; c < 4; ++c) {
        cboCoins_[c] = Liste(coins, nomsCoins[c], ListePixels(MaxComposantePixels), true);
        h->addWidget(Etiquette(coins, legendesCoins[c], NomEtiquette(nomsCoins[c])));
        h->addWidget(cboCoins_[c]);
        auto recompose = [this] { Evenement([](TSaisiesElement& s) { RecomposeCoins(s); }); };
        QuandChange(cboCoins_[c], recompose);
        // With the last argument true, the mouse leaving the box recomposes the value too, not
        // only the loss of focus.
        QuandSortie(cboCoins_[c], recompose, true);
    }
    AjoutePropriete(panneau, Prop(PaireCoins), g, 6, "cacCoinsArrondisDefaut", "Coin arrondi", "edtMacroCoinsArrondis",
                    "edtValeurCoinsArrondis", coins);

    auto* ombre = new QWidget(panneau);
    h = new QHBoxLayout(ombre);
    static constexpr std::array<const char*, 3> nomsOmbre {"cboDecalageHorizontalOmbre", "cboDecalageVerticalOmbre",
                                                           "cboTailleFloutageOmbre"};
    static constexpr std::array<const char*, 3> legendesOmbre {
        "Décalage horizontal : "_utf8, "Décalage vertical : "_utf8, "Taille floutage : "};
    for (size_t c = 0; c < 3; ++c) {
        cboOmbre_[c] = Liste(ombre, nomsOmbre[c], ListePixels(MaxComposantePixels), true);
        h->addWidget(Etiquette(ombre, legendesOmbre[c], NomEtiquette(nomsOmbre[c])));
        h->addWidget(cboOmbre_[c]);
        auto recompose = [this] { Evenement([](TSaisiesElement& s) { RecomposeOmbre(s); }); };
        QuandChange(cboOmbre_[c], recompose);
        // The horizontal offset does not follow the mouse.
        QuandSortie(cboOmbre_[c], recompose, c > 0);
    }
    auto* btnOmbre = Nomme(new QPushButton(U("Couleur"), ombre), "btnCouleurOmbre");
    affCouleurOmbre_ = Nomme(new QLabel(ombre), "affCouleurOmbre");
    affCouleurOmbre_->setFixedSize(24, 16);
    h->addWidget(btnOmbre);
    h->addWidget(affCouleurOmbre_);
    connect(btnOmbre, &QPushButton::clicked, this, [this] {
        ChoisitCouleurDialogue([](TSaisiesElement& s) -> std::int32_t& { return s.CouleurOmbre; },
                               [](TSaisiesElement& s) { RecomposeOmbre(s); });
    });
    AjoutePropriete(panneau, Prop(PaireOmbre), g, 7, "cacOmbrePorteeDefaut", "Ombre portée"_utf8, "edtMacroOmbrePortee",
                    "edtValeurOmbrePortee", ombre);
    // Each of the seven boxes recomputes all the border properties, not just its own row.
    for (int k = 1; k <= 7; ++k)
        connect(Prop(k).Case, &QCheckBox::clicked, this,
                [this] { Evenement([](TSaisiesElement& s) { RecomposeBordures(s); }, true); });

    // The seven rows go into a separate widget so that they can scroll. Its layout must be
    // complete before setWidget(), because QScrollArea may not show a widget whose layout is added
    // later.
    auto* contenu = new QWidget;
    auto* d = new QVBoxLayout(contenu);
    d->addLayout(g);
    d->addStretch();
    panneau->setLayout(new QVBoxLayout);
    auto* defile = new QScrollArea(panneau);
    defile->setWidgetResizable(true);
    defile->setWidget(contenu);
    panneau->layout()->addWidget(defile);
    // The rows were built with the panel as parent; the scroll area's content now holds them.
    return panneau;
}

QWidget* TFenPtesEltTheme::ConstruitPadding()
{
    auto* panneau = Nomme(new QWidget, "PanneauPadding");
    auto* d = new QVBoxLayout(panneau);
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeur CSS réelle"_utf8), panneau), "lblValeurPadding");
    auto* g = GrilleProprietes(panneau, "Code", lblValeurs_[panneau_]);
    auto* entrees = new QWidget(panneau);
    auto* h = new QHBoxLayout(entrees);
    // Top, right, bottom, left is the order of the CSS padding shorthand. cboPadding_ and
    // s.Padding use the same index, so the names, the captions and the state must be reordered
    // together.
    static constexpr std::array<const char*, 4> noms {"cboPaddingHaut", "cboPaddingDroite", "cboPaddingBas",
                                                      "cboPaddingGauche"};
    static constexpr std::array<const char*, 4> legendes {"Haut :", "Droite :", "Bas :", "Gauche :"};
    for (size_t c = 0; c < 4; ++c) {
        cboPadding_[c] = Liste(entrees, noms[c], ListePixels(MaxComposantePixels), true);
        h->addWidget(Etiquette(entrees, legendes[c], NomEtiquette(noms[c])));
        h->addWidget(cboPadding_[c]);
        auto recompose = [this] { Evenement([](TSaisiesElement& s) { RecomposePadding(s); }); };
        QuandChange(cboPadding_[c], recompose);
        QuandSortie(cboPadding_[c], recompose);
    }
    AjoutePropriete(panneau, Prop(1), g, 1, "cacPaddingDefaut", "Marge intérieure"_utf8, "edtMacroPadding",
                    "edtValeurPadding", entrees);
    // The change is empty on purpose: Lit() has already stored the new state of the box, and the
    // refresh then shows or hides the row.
    connect(Prop(1).Case, &QCheckBox::clicked, this, [this] { Evenement([](TSaisiesElement&) {}, true); });
    d->addLayout(g);
    d->addStretch();
    return panneau;
}

QWidget* TFenPtesEltTheme::ConstruitCurseur()
{
    auto* panneau = Nomme(new QWidget, "PanneauCurseur");
    auto* d = new QVBoxLayout(panneau);
    lblValeurs_[panneau_] = Nomme(new QLabel(U("Valeur CSS réelle"_utf8), panneau), "lblValeurCurseur");
    auto* g = GrilleProprietes(panneau, "Code", lblValeurs_[panneau_]);
    auto* entrees = new QWidget(panneau);
    auto* h = new QHBoxLayout(entrees);
    cboTypeCurseurSouris_ = Liste(entrees, "cboTypeCurseurSouris", ListeCurseurs(), false);
    h->addWidget(Etiquette(entrees, "Type curseur :", QStringLiteral("lblTypeCurseur")));
    h->addWidget(cboTypeCurseurSouris_);
    AjoutePropriete(panneau, Prop(1), g, 1, "cacCurseurDefaut", "Curseur", "edtMacroCurseur", "edtValeurCurseur",
                    entrees);
    connect(Prop(1).Case, &QCheckBox::clicked, this, [this] { Evenement([](TSaisiesElement&) {}, true); });
    // The value of this property is the chosen list entry itself, copied without any composing.
    auto curseur = [this] { Evenement([](TSaisiesElement& s) { s.Proprietes[0].Valeur = s.Curseur; }); };
    connect(cboTypeCurseurSouris_, &QComboBox::activated, this, curseur);
    QuandSortie(cboTypeCurseurSouris_, curseur);
    d->addLayout(g);
    d->addStretch();
    return panneau;
}

namespace {

// A panel of one text, a macro field and one value control.
QWidget* PanneauSimple(QWidget* panneau, const char* texte, QLineEdit* macro, QWidget* valeur)
{
    auto* d = new QVBoxLayout(panneau);
    d->addWidget(new QLabel(U(texte), panneau));
    auto* f = new QFormLayout;
    f->addRow(U("Code :"), macro);
    f->addRow(U("Valeur CSS réelle :"_utf8), valeur);
    d->addLayout(f);
    d->addStretch();
    return panneau;
}

} // namespace

// Prop(1).Valeur is left unset: the value is the list's choice, kept in s.MemoHtml. No signal is
// connected, so a choice reaches the state at the next Lit(), that is on a tab change, on Ok or
// when the CSS code is opened.
QWidget* TFenPtesEltTheme::ConstruitMemoHtml()
{
    auto* panneau = Nomme(new QWidget, "PanneauSpecialMemoHtml");
    Prop(1).Macro = Nomme(new QLineEdit(panneau), "edtMacroMemoHtml");
    cboValeurMemoHtml_ = Liste(panneau, "cboValeurMemoHtml", ListeStylesMemoHtml(), false);
    return PanneauSimple(panneau, "Sélectionnez un style pour le mémo html"_utf8, Prop(1).Macro, cboValeurMemoHtml_);
}

// Free entry: neither field is connected to a recomposition, so both texts are taken as typed at
// the next Lit().
QWidget* TFenPtesEltTheme::ConstruitDivers()
{
    auto* panneau = Nomme(new QWidget, "PanneauDivers");
    Prop(1).Macro = Nomme(new QLineEdit(panneau), "edtMacroDivers");
    Prop(1).Valeur = Nomme(new QLineEdit(panneau), "edtValeurDivers");
    return PanneauSimple(panneau, "Saisissez directement une valeur  CSS", Prop(1).Macro, Prop(1).Valeur);
}

// --- Mirror ---

void TFenPtesEltTheme::Lit()
{
    // Copies the controls of the current panel into its state. Affiche() must have run for that
    // panel before, because until then no radio is checked and checkedId() returns -1. Colours are
    // not read here: the swatches only display them, so the state holds the only copy.
    TSaisiesElement& s = Saisies();
    // Seven is the largest number of properties on a panel, and the unused ones have null
    // controls. Prop() counts from 1 and Proprietes from 0, hence the k - 1.
    for (int k = 1; k <= 7; ++k) {
        const Propriete& p = Prop(k);
        TProprieteSaisie& e = s.Proprietes[static_cast<size_t>(k - 1)];
        if (p.Macro)
            e.Macro = Texte(p.Macro);
        if (p.Valeur)
            e.Valeur = Texte(p.Valeur);
        if (p.Case)
            e.Cochee = p.Case->isChecked();
    }
    switch (s.Genre) {
    case GenreElement::Couleur:
        s.Couleur = static_cast<TypeCouleur>(grpTypeCouleur_->checkedId());
        for (size_t l = 0; l < 2; ++l)
            s.Couleurs[l].Opacite = Texte(cboOpacite_[l]);
        break;
    case GenreElement::Image:
        s.Repetition = grpTypeRepeatImage_->checkedId();
        break;
    case GenreElement::Fonte:
        s.FamilleHerite = cacNomPoliceInherit_->isChecked();
        s.FamilleChoisie = Texte(cboNomFamille_);
        s.TailleHerite = cacTaillePoliceInherit_->isChecked();
        s.Taille = Texte(cboTaille_);
        s.Gras = grpTypeGras_->checkedId();
        s.Italique = cacFonteItalique_->isChecked();
        s.Souligne = grpTypeSouligne_->checkedId();
        break;
    case GenreElement::Alignement:
        s.Alignement = grpTypeAlignement_->checkedId();
        break;
    case GenreElement::Bordure:
        for (size_t b = 0; b < NombreBordures; ++b) {
            s.Bordures[b].Epaisseur = Texte(cboEpaisseur_[b]);
            s.Bordures[b].Trait = Texte(cboTrait_[b]);
        }
        for (size_t c = 0; c < 4; ++c)
            s.Coins[c] = Texte(cboCoins_[c]);
        for (size_t c = 0; c < 3; ++c)
            s.Ombre[c] = Texte(cboOmbre_[c]);
        break;
    case GenreElement::Padding:
        for (size_t c = 0; c < 4; ++c)
            s.Padding[c] = Texte(cboPadding_[c]);
        break;
    case GenreElement::Curseur:
        s.Curseur = Texte(cboTypeCurseurSouris_);
        break;
    case GenreElement::MemoHtml:
        s.MemoHtml = Texte(cboValeurMemoHtml_);
        break;
    case GenreElement::Divers:
        break;
    }
}

void TFenPtesEltTheme::Affiche(bool actualise)
{
    // Raises the flag so that signals caused by filling the controls do not come back through
    // Evenement(). Hiding a box that has the focus can also send a focus-out, whose QuandSortie()
    // action is stopped the same way. The previous value is restored at the end, not false, so the
    // constructor's first display leaves the loading phase in force.
    const bool avant = chargement_;
    chargement_ = true;
    const TSaisiesElement& s = Saisies();
    switch (s.Genre) {
    case GenreElement::Couleur:
        // button() returns null for an id the group does not have, so the stored number must be
        // the position of one of its radios. The same holds for the other radio groups below: 0 to
        // 3, or 0 to 2 for the decoration.
        grpTypeCouleur_->button(static_cast<int>(s.Couleur))->setChecked(true);
        for (size_t l = 0; l < 2; ++l) {
            AfficheCouleur(affCouleur_[l], s.Couleurs[l].Couleur);
            Choisit(cboOpacite_[l], s.Couleurs[l].Opacite);
        }
        break;
    case GenreElement::Image:
        grpTypeRepeatImage_->button(s.Repetition)->setChecked(true);
        break;
    case GenreElement::Fonte:
        cacNomPoliceInherit_->setChecked(s.FamilleHerite);
        // Loading chooses the entry equal to the value; afterwards the text is the user's.
        if (avant)
            Choisit(cboNomFamille_, s.FamilleChoisie);
        else
            MetTexte(cboNomFamille_, s.FamilleChoisie);
        cboNomFamille_->setVisible(!s.FamilleHerite);
        lblAppliquerPolice_->setVisible(!s.FamilleHerite);
        cacTaillePoliceInherit_->setChecked(s.TailleHerite);
        MetTexte(cboTaille_, s.Taille);
        cboTaille_->setVisible(!s.TailleHerite);
        lblAppliquerTaille_->setVisible(!s.TailleHerite);
        grpTypeGras_->button(s.Gras)->setChecked(true);
        cacFonteItalique_->setChecked(s.Italique);
        grpTypeSouligne_->button(s.Souligne)->setChecked(true);
        break;
    case GenreElement::Alignement:
        grpTypeAlignement_->button(s.Alignement)->setChecked(true);
        break;
    case GenreElement::Bordure:
        for (size_t b = 0; b < NombreBordures; ++b) {
            MetTexte(cboEpaisseur_[b], s.Bordures[b].Epaisseur);
            Choisit(cboTrait_[b], s.Bordures[b].Trait);
            AfficheCouleur(affCouleurBordure_[b], s.Bordures[b].Couleur);
        }
        for (size_t c = 0; c < 4; ++c)
            MetTexte(cboCoins_[c], s.Coins[c]);
        for (size_t c = 0; c < 3; ++c)
            MetTexte(cboOmbre_[c], s.Ombre[c]);
        AfficheCouleur(affCouleurOmbre_, s.CouleurOmbre);
        break;
    case GenreElement::Padding:
        for (size_t c = 0; c < 4; ++c)
            MetTexte(cboPadding_[c], s.Padding[c]);
        break;
    case GenreElement::Curseur:
        Choisit(cboTypeCurseurSouris_, s.Curseur);
        break;
    case GenreElement::MemoHtml:
        Choisit(cboValeurMemoHtml_, s.MemoHtml);
        break;
    case GenreElement::Divers:
        break;
    }
    AfficheProprietes(actualise);
    chargement_ = avant;
}

void TFenPtesEltTheme::AfficheProprietes(bool actualise)
{
    const TSaisiesElement& s = Saisies();
    const bool couleur = s.Genre == GenreElement::Couleur;
    const bool alignement = s.Genre == GenreElement::Alignement;
    // Becomes true once a property shows its value, and then keeps the caption of the value column
    // visible.
    bool valeurs = false;
    for (int k = 1; k <= 7; ++k) {
        const Propriete& p = Prop(k);
        const TProprieteSaisie& e = s.Proprietes[static_cast<size_t>(k - 1)];
        if (!p.Macro)
            continue;
        MetTexte(p.Macro, e.Macro);
        if (p.Valeur)
            MetTexte(p.Valeur, e.Valeur);
        if (p.Case)
            p.Case->setChecked(e.Cochee);
        // Whether the property has a value (its box, the colour type, the alignment item) and
        // whether its inputs show; they differ only for a transparent base colour.
        const bool indiquee = p.Case || couleur || alignement;
        // A property without a check box counts as shown. On the Mémo html and Divers panels
        // `indiquee` is false as well, so their controls are never hidden.
        bool montre = p.Case ? e.Cochee : true;
        if (couleur)
            montre = k == 1 ? s.Couleur == TypeCouleur::Simple || s.Couleur == TypeCouleur::Degradee
                            : s.Couleur == TypeCouleur::Degradee;
        if (alignement)
            montre = s.Alignement != 0;
        // Traced for the colour panel: Transparente gives row 1 a value but no inputs, so its
        // macro turns green while the fields stay hidden, and row 2 turns red. Simple shows row 1
        // only, and Degradee shows both rows.
        const bool valeur = montre || (couleur && k == 1 && s.Couleur == TypeCouleur::Transparente);
        // The cues change only on a refresh. Between refreshes the background of most macro fields
        // follows the keys in eventFilter().
        if (actualise) {
            FondMacro(p.Macro);
            if (indiquee)
                TexteMacro(p.Macro, valeur);
        }
        // The index stays within the two buttons because the colour panel has only properties 1
        // and 2; the others were skipped above for lack of a macro field.
        if (couleur)
            btnCouleur_[static_cast<size_t>(k - 1)]->setEnabled(montre);
        if (indiquee) {
            valeurs = valeurs || montre;
            if (p.Valeur)
                p.Valeur->setVisible(montre);
            if (p.Entrees)
                p.Entrees->setVisible(montre);
        }
    }
    // The Mémo html and Divers panels register no caption, so the pointer is null for them.
    if (QLabel* legende = lblValeurs_[panneau_])
        legende->setVisible(valeurs);
}

// Reading first matters: the change then works on what is on screen, and Affiche() does not
// overwrite text typed in another field since the last event. `actualise` asks for the macro cues
// to be redrawn too, which is needed when a property gains or loses its value.
void TFenPtesEltTheme::Evenement(const std::function<void(TSaisiesElement&)>& changement, bool actualise)
{
    if (chargement_)
        return;
    Lit();
    changement(Saisies());
    Affiche(actualise);
}

void TFenPtesEltTheme::cboNomFamilleChange()
{
    // The entry chosen: the one the text names, whether picked or typed.
    const int i = cboNomFamille_->findText(cboNomFamille_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const std::string entree = i < 0 ? std::string() : plat::DepuisQString(cboNomFamille_->itemText(i));
    // While a name is being typed it usually matches no entry, and ChoisitFamille() then receives
    // an empty text. The comparison is exact and case-sensitive, so a family counts as chosen only
    // once its full name stands in the box.
    Evenement([entree](TSaisiesElement& s) { ChoisitFamille(s, entree); });
}

// The box must be editable, since lineEdit() is null otherwise. Both signals come from the user
// only, typing for one and picking an entry for the other, so values written by Affiche() do not
// trigger the action.
void TFenPtesEltTheme::QuandChange(QComboBox* liste, const std::function<void()>& action)
{
    connect(liste->lineEdit(), &QLineEdit::textEdited, this, action);
    connect(liste, &QComboBox::activated, this, action);
}

// Must be called while the box's panel is being built, because it records panneau_ as the owner.
// eventFilter() later uses that to ignore boxes of panels that are not on show.
void TFenPtesEltTheme::QuandSortie(QWidget* boite, std::function<void()> action, bool survol)
{
    // No filter of its own: the window already sees every event first (eventFilter).
    sorties_.push_back({boite, panneau_, std::move(action), survol});
}

void TFenPtesEltTheme::cacNomPoliceInheritClick()
{
    const bool herite = cacNomPoliceInherit_->isChecked();
    Evenement([herite](TSaisiesElement& s) { ChoisitHeritage(s, 1, herite); }, true);
}

void TFenPtesEltTheme::cacTaillePoliceInheritClick()
{
    const bool herite = cacTaillePoliceInherit_->isChecked();
    Evenement([herite](TSaisiesElement& s) { ChoisitHeritage(s, 2, herite); }, true);
}

// Handles two things and then always passes the event on to the base class. A key release
// refreshes the background of the macro field concerned; by then the key press has already changed
// its text. A focus-out or a mouse leave runs the actions recorded by QuandSortie(). The cast to
// QFocusEvent is valid only because the type is tested first.
bool TFenPtesEltTheme::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease)
        for (QLineEdit* macro : macrosAvecTouche_)
            if (objet == macro)
                FondMacro(macro);
    // The focus leaving for another control of the window: neither the box's own list nor the
    // window losing the activation.
    const bool quitte = e->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason
        && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason;
    // A focus-out runs the action of each matching box, a mouse leave only those registered with
    // `survol`. The panel test is needed because the actions work on the current panel's state. An
    // action must not call QuandSortie(), which would grow the list during this loop.
    if (quitte || e->type() == QEvent::Leave)
        for (const Sortie& s : sorties_)
            if (objet == s.Boite && s.Panneau == panneau_ && (quitte || s.Survol))
                s.Action();
    return TDialogueBase::eventFilter(objet, e);
}

void TFenPtesEltTheme::showEvent(QShowEvent* e)
{
    TDialogueBase::showEvent(e);
    plat::TraiteMessagesEnAttente();
}

// `couleur` gives access to the field in the state and is used twice: to read the starting colour
// when `depart` is empty, and to write the chosen one. Cancelling returns before anything is
// changed.
void TFenPtesEltTheme::ChoisitCouleurDialogue(const std::function<std::int32_t&(TSaisiesElement&)>& couleur,
                                              const std::function<void(TSaisiesElement&)>& ensuite,
                                              std::optional<std::int32_t> depart)
{
    QColorDialog dialogue(VersQColor(depart.value_or(couleur(Saisies()))), this);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    const std::int32_t choisie = DepuisQColor(dialogue.selectedColor());
    // Capturing by reference is sound because Evenement() calls the function before it returns.
    // The colour must be stored before `ensuite`, which composes the property's value from it.
    Evenement([&](TSaisiesElement& s) {
        couleur(s) = choisie;
        ensuite(s);
    });
}

// The preview is loaded from the full path, while the property receives what ValeurImage() makes
// of it. A cancelled choice leaves both the preview and the value as they were.
void TFenPtesEltTheme::btnChoixImageClick()
{
    plat::DemandeFichier demande;
    demande.fenetre = this;
    if (DossierOuvert)
        demande.repertoire = JoinChemin(DossierOuvert->DonneRepDossier(), "system\\images\\");
    const std::optional<std::string> choisi = plat::ChoisitFichier(demande);
    if (!choisi)
        return;
    const std::string& chemin = *choisi;
    ChargeApercuImage(chemin);
    const std::string valeur = ValeurImage(chemin);
    Evenement([&](TSaisiesElement& s) { s.Proprietes[0].Valeur = valeur; });
}

void TFenPtesEltTheme::ChargeApercuImage(const std::string& chemin)
{
    // Clears the old picture first, so that a failed load does not leave the preview of another
    // file on show. The reader is kept in a local because the message about an unreadable picture
    // is drawn from it.
    image_->clear();
    QImageReader lecteur(plat::QUtf8(plat::CheminSysteme(chemin)));
    const QImage image = lecteur.read();
    if (image.isNull()) {
        plat::Messages().Information(tx::TitreApplication, plat::RaisonImageIllisible(lecteur, chemin));
        return;
    }
    image_->setPixmap(QPixmap::fromImage(image));
}

// Stores the panel on show only: what was entered on the other tabs of a new element is dropped,
// so the visible tab decides what is saved. The headings and the name are shared by all panels and
// are read straight from their controls. It always accepts.
bool TFenPtesEltTheme::ValideOk()
{
    Lit();
    TElementTheme& e = *element_;
    StockeSaisies(Saisies(), e, fontesModifiees_);
    e.Champ(Famille) = plat::DepuisQString(cboFamille_->currentText());
    for (int k = 0; k < 4; ++k)
        e.Champ(Rubrique1 + k) = plat::DepuisQString(cboSousRubrique_[static_cast<size_t>(k)]->currentText());
    e.Champ(NomClair) = Texte(edtValeurEnClair_);
    // Must come last, so that the fields written just above also pass through ChampStockable()
    // before the element leaves the dialog.
    for (int c = 0; c < Nombre; ++c)
        e.Champ(c) = ChampStockable(e.Champ(c));
    return true;
}

// Does nothing without a working copy. Lit() comes first because the macros are taken from the
// state, and a code just typed must count. The element itself is not modified here.
void TFenPtesEltTheme::btnCodeCSSClick()
{
    if (RepCopieTravail.empty())
        return;
    Lit();
    // The macro fields of the stored kind's panel, whichever panel is on show.
    const std::string& genre = element_->Champ(Genre);
    std::vector<std::string> macros;
    for (const TProprieteSaisie& p : saisies_[static_cast<size_t>(GenreDeCode(genre))].Proprietes)
        macros.push_back(p.Macro);
    const std::string macro = MacroElement(genre, macros);
    // The callback edits the block in place in a modal dialog and returns true only when it is
    // accepted, which tells EditeBlocCSS() whether the user kept the change.
    EditeBlocCSS(RepCopieTravail, macro, [this](std::string& bloc) {
        TSourceCSS source(this, bloc);
        return source.exec() == QDialog::Accepted;
    });
}
