/*
 * Edits the buttons of a radio group through two dialogs, a list and a value box, and gives the
 * inspector row a short summary of the result. EditeProprietesRadio, registered at the end of the
 * file, opens the list on the row's group. The list works directly on groupe_->Boutons and keeps
 * row i showing Boutons[i], which is what lets a row index serve as a button index. Adding and
 * modifying refresh a single row, while deleting and moving change the group first and then
 * rebuild the rows with Affiche.
 */
#include "zones/qt/FProprietesRadio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/ListesQuadrillees.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesS6.h"

namespace tx = textes::zones::s6;

namespace {

using namespace plat::litteraux;

// These texts are 8-bit: they pass through Q before reaching a widget, while the deletion title
// and question go to Messages as they are.
constexpr std::string_view TitreListe = "Propriétés boîte combo"_ansi;
constexpr std::string_view TitreValeur = "Valeur fixe"_ansi;
constexpr std::string_view LibelleCode = "Code :"_ansi;
constexpr std::string_view GroupeTextes = "Texte bouton radio"_ansi;
constexpr std::string_view ColonneStockee = "Valeurs stockées"_ansi;
constexpr std::string_view ColonneAffichee = "Valeurs affichées"_ansi;
constexpr std::string_view Ajouter = "Ajouter"_ansi;
constexpr std::string_view Modifier = "Modifier"_ansi;
constexpr std::string_view Supprimer = "Supprimer"_ansi;
constexpr std::string_view TitreSuppression = "Suppression"_ansi;
constexpr std::string_view FmtConfirmation = "Confirmer la suppression de <%s>"_ansi;

using plat::Q;

// Gives the row's text: a fixed one for an empty group, otherwise the format with its "%d"
// replaced by the count, so three buttons put "3" there. The format must contain "%d", since
// replace throws when find returns npos.
std::string TexteBoutons(const TStrBoutonRadio& g)
{
    if (g.Boutons.empty())
        return std::string(tx::AucunRadio);
    std::string t(tx::FmtRadiosParametres);
    t.replace(t.find("%d"), 2, std::to_string(g.Boutons.size()));
    return t;
}

bool EditeProprietesRadio(TAppelEditeur& a)
{
    TStrBoutonRadio* g = a.Ligne.BoutonsRadio;
    // A row without a group has nothing to edit, and its value is left alone.
    if (!g)
        return false;
    // The cast is unchecked: Fenetre must hold a QWidget or be null.
    TFenProprietesRadio dialogue(static_cast<QWidget*>(a.Fenetre), g);
    if (dialogue.exec() != plat::TDialogueBase::ResultatOk)
        return false;
    // The summary is computed after the dialog closes, so it counts the buttons as they now stand.
    a.Valeur = TexteBoutons(*g);
    return true;
}

// The button has no parent here; it gets one when the layout that holds it is installed on the
// dialog.
QPushButton* Fleche(QStyle::StandardPixmap icone, const char* nom)
{
    auto* b = new QPushButton;
    b->setIcon(b->style()->standardIcon(icone));
    b->setObjectName(nom);
    return b;
}

} // namespace

// Makes one text box for each language in langues_. The copy taken here fixes the order for the
// life of the dialog: edtTextes[i] belongs to langues_[i], and ValideOk relies on that pairing.
TFenValeurRadio::TFenValeurRadio(QWidget* proprietaire, TStrItemBoutonRadio* bouton)
    : plat::TDialogueBase(proprietaire), bouton_(bouton), langues_(LanguesBoutonRadio())
{
    setWindowTitle(Q(TitreValeur));
    edtCode = new QLineEdit(plat::VersQString(bouton_->Code));
    edtCode->setObjectName("edtCode");
    auto* code = new QHBoxLayout;
    code->addWidget(new QLabel(Q(LibelleCode)));
    code->addWidget(edtCode);
    auto* textes = new QGroupBox(Q(GroupeTextes));
    auto* grille = new QGridLayout(textes);
    for (const TLangueBoutonRadio& l : langues_) {
        auto* e = new QLineEdit;
        e->setFixedWidth(250);
        // Texts live in two lists, and rang is a position within the one that `standard` selects.
        // A null entry means the button has no text for that language yet, and the box stays
        // empty.
        const std::string* t = l.standard ? bouton_->Textes->DonneChaine(l.rang) : bouton_->TextesUTF8->DonneChaine(l.rang);
        if (t)
            e->setText(l.standard ? plat::VersQString(*t) : plat::QUtf8(*t));
        // The size before push_back is the next free grid row: 0 for the first language, 1 for the
        // second.
        const int ligne = static_cast<int>(edtTextes.size());
        grille->addWidget(new QLabel(plat::VersQString(l.code)), ligne, 0);
        grille->addWidget(e, ligne, 1);
        edtTextes.push_back(e);
    }
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* page = new QVBoxLayout(this);
    page->addLayout(code);
    page->addWidget(textes);
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    // Allows 26 pixels per language: with three, the height is 110 + 78 = 188.
    resize(360, 110 + 26 * static_cast<int>(langues_.size()));
    connect(btnOK, &QPushButton::clicked, this, &TFenValeurRadio::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenValeurRadio::reject);
}

// Copies the boxes into the borrowed button. Until this runs the button is untouched, which is why
// closing the dialog by Annuler needs no restoring.
bool TFenValeurRadio::ValideOk()
{
    bouton_->Code = plat::DepuisQString(edtCode->text());
    for (size_t i = 0; i < langues_.size(); ++i) {
        const TLangueBoutonRadio& l = langues_[i];
        const QString t = edtTextes[i]->text();
        // Mirrors the reading in the constructor: toStdString gives UTF-8 for the texts of
        // TextesUTF8, DepuisQString the 8-bit form for those of Textes. Mixing them up would
        // garble accented letters.
        const std::string texte = l.standard ? plat::DepuisQString(t) : t.toStdString();
        // An existing entry is overwritten in place. A missing one is added even when its box is
        // empty.
        std::string* entree = l.standard ? bouton_->Textes->DonneChaine(l.rang) : bouton_->TextesUTF8->DonneChaine(l.rang);
        if (entree)
            *entree = texte;
        else if (l.standard)
            bouton_->Textes->Ajoute(texte);
        else
            bouton_->TextesUTF8->Ajoute(texte);
    }
    return true;
}

TFenProprietesRadio::TFenProprietesRadio(QWidget* proprietaire, TStrBoutonRadio* groupe)
    : plat::TDialogueBase(proprietaire), groupe_(groupe)
{
    setWindowTitle(Q(TitreListe));
    lstListeBoutonsRadios = new QTreeWidget;
    lstListeBoutonsRadios->setObjectName("lstListeBoutonsRadios");
    lstListeBoutonsRadios->setRootIsDecorated(false);
    lstListeBoutonsRadios->setHeaderLabels({Q(ColonneStockee), Q(ColonneAffichee)});
    lstListeBoutonsRadios->setColumnWidth(0, 150);
    lstListeBoutonsRadios->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected for one deletion; modifying and moving act on the topmost of
    // them.
    lstListeBoutonsRadios->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstListeBoutonsRadios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plat::Quadrille(lstListeBoutonsRadios, plat::Quadrillage::Cellules);
    btnAjouter = new QPushButton(Q(Ajouter));
    btnAjouter->setObjectName("btnAjouter");
    btnModifier = new QPushButton(Q(Modifier));
    btnModifier->setObjectName("btnModifier");
    btnSupprimer = new QPushButton(Q(Supprimer));
    btnSupprimer->setObjectName("btnSupprimer");
    btnAjouter->setToolTip(Q(Ajouter));
    btnModifier->setToolTip(Q(Modifier));
    btnSupprimer->setToolTip(Q(Supprimer));
    btnHaut = Fleche(QStyle::SP_MediaSkipBackward, "btnHaut");
    btnMonte = Fleche(QStyle::SP_ArrowUp, "btnMonte");
    btnDescend = Fleche(QStyle::SP_ArrowDown, "btnDescend");
    btnBas = Fleche(QStyle::SP_MediaSkipForward, "btnBas");
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    auto* boutons = new QVBoxLayout;
    for (QPushButton* b : {btnAjouter, btnModifier, btnSupprimer, btnHaut, btnMonte, btnDescend, btnBas})
        boutons->addWidget(b);
    boutons->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(lstListeBoutonsRadios, 1);
    haut->addLayout(boutons);
    auto* page = new QVBoxLayout(this);
    page->addLayout(haut);
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(520, 320);
    // -1 matches no row, so the list opens with nothing selected by Affiche.
    Affiche(-1);

    connect(btnAjouter, &QPushButton::clicked, this, &TFenProprietesRadio::btnAjouterClick);
    connect(btnModifier, &QPushButton::clicked, this, &TFenProprietesRadio::btnModifierClick);
    // The slot drops the item and column that the signal carries and works from the selection
    // instead.
    connect(lstListeBoutonsRadios, &QTreeWidget::itemDoubleClicked, this, &TFenProprietesRadio::btnModifierClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenProprietesRadio::btnSupprimerClick);
    connect(btnHaut, &QPushButton::clicked, this, [this] { Deplace(DeplacementBouton::Haut); });
    connect(btnMonte, &QPushButton::clicked, this, [this] { Deplace(DeplacementBouton::Monte); });
    connect(btnDescend, &QPushButton::clicked, this, [this] { Deplace(DeplacementBouton::Descend); });
    connect(btnBas, &QPushButton::clicked, this, [this] { Deplace(DeplacementBouton::Bas); });
    connect(btnOK, &QPushButton::clicked, this, &TFenProprietesRadio::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenProprietesRadio::reject);
}

// Fills both columns of an existing row. The displayed text is entry 0 of Textes; when there is
// none, the cell is emptied so that no old text remains.
void TFenProprietesRadio::AfficheLigne(QTreeWidgetItem* ligne, const TStrItemBoutonRadio& bouton)
{
    const std::string* texte = bouton.Textes->DonneChaine(0);
    ligne->setText(0, plat::VersQString(bouton.Code));
    ligne->setText(1, texte ? plat::VersQString(*texte) : QString());
}

// Clearing destroys the row items, so a QTreeWidgetItem pointer taken before this call must not be
// used after it.
void TFenProprietesRadio::Affiche(int selection)
{
    lstListeBoutonsRadios->clear();
    for (const auto& b : groupe_->Boutons)
        AfficheLigne(new QTreeWidgetItem(lstListeBoutonsRadios), *b);
    // topLevelItem returns null for -1 or an index past the end, so an out-of-range selection
    // selects nothing.
    if (QTreeWidgetItem* l = lstListeBoutonsRadios->topLevelItem(selection)) {
        lstListeBoutonsRadios->setCurrentItem(l);
        l->setSelected(true);
    }
}

// Returns the topmost selected row, or -1 when none is. selectedItems promises no order, hence the
// search for the minimum: rows met as 4, 1, 3 give 4, then 1, and stay at 1.
int TFenProprietesRadio::LigneCourante() const
{
    const QList<QTreeWidgetItem*> choisies = lstListeBoutonsRadios->selectedItems();
    int premiere = -1;
    for (QTreeWidgetItem* l : choisies) {
        const int i = lstListeBoutonsRadios->indexOfTopLevelItem(l);
        if (premiere < 0 || i < premiere)
            premiere = i;
    }
    return premiere;
}

bool TFenProprietesRadio::EditeBouton(TStrItemBoutonRadio& bouton)
{
    TFenValeurRadio dialogue(this, &bouton);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

void TFenProprietesRadio::btnAjouterClick()
{
    // The new button belongs to this function until OK. On Annuler it is freed here, and the group
    // never sees it.
    auto bouton = std::make_unique<TStrItemBoutonRadio>();
    if (!EditeBouton(*bouton))
        return;
    // The row is filled before the move, because `bouton` is null afterwards. Both are appended,
    // so the new row and the new button get the same index.
    AfficheLigne(new QTreeWidgetItem(lstListeBoutonsRadios), *bouton);
    groupe_->Boutons.push_back(std::move(bouton));
}

void TFenProprietesRadio::btnModifierClick()
{
    const int i = LigneCourante();
    // Covers the -1 of an empty selection, which a double click or the button can meet.
    if (i < 0 || i >= static_cast<int>(groupe_->Boutons.size()))
        return;
    if (EditeBouton(*groupe_->Boutons[static_cast<size_t>(i)]))
        AfficheLigne(lstListeBoutonsRadios->topLevelItem(i), *groupe_->Boutons[static_cast<size_t>(i)]);
}

void TFenProprietesRadio::btnSupprimerClick()
{
    // The question quotes the code of the topmost selected button; a yes applies to the whole
    // selection.
    const int premiere = LigneCourante();
    if (premiere < 0)
        return;
    std::string texte(FmtConfirmation);
    texte.replace(texte.find("%s"), 2, groupe_->Boutons[static_cast<size_t>(premiere)]->Code);
    if (!plat::Messages().Question(TitreSuppression, texte))
        return;
    // The indices are gathered before anything changes, while rows and buttons still match. They
    // come in selectedItems order, which need not be ascending.
    std::vector<int> indices;
    for (QTreeWidgetItem* l : lstListeBoutonsRadios->selectedItems())
        indices.push_back(lstListeBoutonsRadios->indexOfTopLevelItem(l));
    // SupprimeBoutons runs first and returns the row to select; Affiche then rebuilds the list
    // from the reduced group.
    Affiche(SupprimeBoutons(*groupe_, indices));
    lstListeBoutonsRadios->setFocus();
}

// Moves a single button, the topmost selected, and does nothing without a selection. DeplaceBouton
// changes the group and returns the row to select, so repeated clicks can carry on from there.
void TFenProprietesRadio::Deplace(DeplacementBouton sens)
{
    const int i = LigneCourante();
    if (i < 0)
        return;
    Affiche(DeplaceBouton(*groupe_, i, sens));
}

// Must run before the inspector can reach this editor through the dispatch under this name.
void EnregistreEditeurProprietesRadio()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TFenProprietesRadio, EditeProprietesRadio);
}
