/*
 * Shows one theme's elements as a tree and lets the user edit them away from the theme itself.
 * Element edits go to the copies in travail_ and style sheet edits to a file in the folder of
 * copie_; both reach the theme and the dossier through AppliqueTheme. ConstruitArbre derives the
 * model arbre_ from travail_ and then the tree items from arbre_. Each item holds the address of
 * its model node, so any change to the set of elements or to their headings has to go through
 * ConstruitArbre before the tree is used again. Modifie and FontesModifiees record what the next
 * apply has to do.
 */
#include "themes/qt/FenPtesTheme.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Chaines.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "themes/ApplicationTheme.h"
#include "themes/Conversion.h"
#include "themes/Textes.h"
#include "themes/Theme.h"
#include "themes/qt/DialoguesTheme.h"
#include "themes/qt/FenPtesEltTheme.h"

namespace tx = textes::themes;
using namespace champs_theme;

namespace {

// Item data slot that holds the address of the item's NoeudTheme. Qt leaves the roles from
// UserRole upwards to the application.
constexpr int RoleNoeud = Qt::UserRole + 1;

// Any genre other than 0 counts as smartphone here, while the window title stays without a genre
// name for values above 1.
std::string NomGenre(unsigned genre)
{
    return std::string(genre == 0 ? tx::DesktopTablette : tx::Smartphone);
}

// The five-part key that places an element in the tree: its family, then its four sub-headings.
// Two equal keys mean that the element stays under the same heading.
std::vector<std::string> Rubriques(const TElementTheme& e)
{
    return {e.Champ(Famille), e.Rubrique(1), e.Rubrique(2), e.Rubrique(3), e.Rubrique(4)};
}

} // namespace

TFenPtesTheme::TFenPtesTheme(QWidget* proprietaire, TParamUnTheme* theme, bool depuisDialogueStyle,
                             TServicesFenPrinc& fenPrinc)
    : TDialogueBase(proprietaire), DepuisDialogueStyle(depuisDialogueStyle), theme_(theme), fenPrinc_(fenPrinc)
{
    TWCriteres = new QTreeWidget(this);
    TWCriteres->setObjectName(QStringLiteral("TWCriteres"));
    TWCriteres->setHeaderHidden(true);
    TWCriteres->setToolTip(plat::VersQString(tx::ListeRubriques));
    TWCriteres->setIndentation(30);
    TWCriteres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(15);
    TWCriteres->setFont(police);
    QPalette palette = TWCriteres->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    TWCriteres->setPalette(palette);
    TWCriteres->setMinimumSize(500, 450);
    // The dialog is the parent of each button, so Qt deletes the buttons with it. Without a second
    // argument the button gets no tooltip.
    auto bouton = [this](std::string_view texte, std::string_view bulle = {}) {
        auto* b = new QPushButton(plat::VersQString(texte), this);
        if (!bulle.empty())
            b->setToolTip(plat::VersQString(bulle));
        return b;
    };
    btnAjouterTheme = bouton("+", tx::AjouterTheme);
    btnAjouterTheme->setObjectName(QStringLiteral("btnAjouterTheme"));
    btnModifierTheme = bouton("...", tx::ModifierTheme);
    btnModifierTheme->setObjectName(QStringLiteral("btnModifierTheme"));
    btnSupprimerTheme = bouton("-", tx::SupprimerTheme);
    btnSupprimerTheme->setObjectName(QStringLiteral("btnSupprimerTheme"));
    btnAssocierClasse = bouton(tx::AssocierClasse);
    btnAssocierClasse->setObjectName(QStringLiteral("btnAssocierClasse"));
    btnCodeCSS = bouton(tx::CodeCSSAvance);
    btnCodeCSS->setObjectName(QStringLiteral("btnCodeCSS"));
    btnAppliquer = bouton(tx::Appliquer);
    btnAppliquer->setObjectName(QStringLiteral("btnAppliquer"));
    btnOk = bouton(tx::Fermer);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAnnuler = bouton(tx::Annuler);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    auto* outils = new QHBoxLayout;
    for (QPushButton* b : {btnAjouterTheme, btnModifierTheme, btnSupprimerTheme, btnAssocierClasse, btnCodeCSS})
        outils->addWidget(b);
    outils->addStretch();
    auto* d = new QVBoxLayout(this);
    d->addLayout(outils);
    d->addWidget(TWCriteres, 1);
    d->addLayout(plat::LigneBoutons({btnAppliquer, btnOk, btnAnnuler}));

    connect(btnAjouterTheme, &QPushButton::clicked, this, &TFenPtesTheme::btnAjouterClick);
    connect(btnModifierTheme, &QPushButton::clicked, this, &TFenPtesTheme::btnModifierTableClick);
    // A double click edits like the "..." button. On a heading ModifieElement returns at once,
    // because the node has no element.
    connect(TWCriteres, &QTreeWidget::itemDoubleClicked, this, &TFenPtesTheme::btnModifierTableClick);
    connect(btnSupprimerTheme, &QPushButton::clicked, this, &TFenPtesTheme::btnSupprimerTableClick);
    connect(btnAssocierClasse, &QPushButton::clicked, this, &TFenPtesTheme::btnAssocierClasseClick);
    connect(btnCodeCSS, &QPushButton::clicked, this, &TFenPtesTheme::btnCodeCSSClick);
    connect(btnAppliquer, &QPushButton::clicked, this, &TFenPtesTheme::btnAppliquerClick);
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesTheme::btnOkClick);
    // Cancel goes straight to reject, so the working copies are dropped with the dialog. What an
    // earlier Apply wrote stays written.
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesTheme::reject);

    // Has to come after the buttons are created, since it changes the text of btnOk and the state
    // of btnAnnuler.
    FixeEtatModifie(false);
    setWindowTitle(plat::VersQString(std::string(tx::TitreEditeur) +
                                     (theme_->Genre == 0   ? std::string(tx::DesktopTablette)
                                      : theme_->Genre == 1 ? std::string(tx::Smartphone)
                                                           : std::string())));
    // Each element is copied, so edits do not touch theme_->Elements before the theme is applied.
    // Empty slots are skipped, which lets the rest of the class use the entries of travail_
    // without a null test.
    for (const auto& e : theme_->Elements)
        if (e)
            travail_.push_back(std::make_unique<TElementTheme>(*e));
    ConstruitArbre();
    PrepareCopieTravail(theme_->Repertoire, copie_.Chemin());
    fenPrinc_.MasqueAttente();
}

// Defined here because destroying travail_ needs the full TElementTheme, which the header only
// declares.
TFenPtesTheme::~TFenPtesTheme() = default;

// Borrowed pointers in the order of travail_, which keeps the ownership. They survive a reordering
// of the list, as only the unique_ptrs move, but not the removal of their element.
std::vector<TElementTheme*> TFenPtesTheme::Travail() const
{
    std::vector<TElementTheme*> liste;
    for (const auto& e : travail_)
        liste.push_back(e.get());
    return liste;
}

// Going back to unmodified also clears FontesModifiees, so AppliqueTheme may call this only after
// it has tested that flag. Setting the modified state leaves the flag as the element editor left
// it.
void TFenPtesTheme::FixeEtatModifie(bool modifie)
{
    Modifie = modifie;
    btnOk->setText(plat::VersQString(modifie ? tx::AppliquerEtFermer : tx::Fermer));
    btnAnnuler->setEnabled(modifie);
    if (!modifie)
        FontesModifiees = 0;
}

// Accepts the null that currentItem() returns when nothing is selected. The address is good only
// as long as arbre_ still holds the tree the items were filled from.
NoeudTheme* TFenPtesTheme::Noeud(QTreeWidgetItem* item) const
{
    return item ? reinterpret_cast<NoeudTheme*>(item->data(0, RoleNoeud).value<quintptr>()) : nullptr;
}

// Walks the whole tree and compares addresses, so the node must come from the present arbre_; one
// from before a rebuild must not be looked up.
QTreeWidgetItem* TFenPtesTheme::Item(const NoeudTheme* noeud) const
{
    if (!noeud)
        return nullptr;
    for (QTreeWidgetItemIterator it(TWCriteres); *it; ++it)
        if (Noeud(*it) == noeud)
            return *it;
    return nullptr;
}

// Recursive: a null parent means the top level, and each node's children are added below the item
// just made. Elements keep the tree's own font and colour. Headings are black, bold at the top
// level; a deeper one whose label contains "(standard)" is grey and underlined instead.
void TFenPtesTheme::RemplitItems(QTreeWidgetItem* parent, const std::vector<std::unique_ptr<NoeudTheme>>& noeuds)
{
    for (const auto& n : noeuds) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TWCriteres);
        item->setText(0, plat::VersQString(n->Libelle));
        // Each node sits in its own unique_ptr, so this address stays good until arbre_ is
        // replaced or the node is removed from it.
        item->setData(0, RoleNoeud, QVariant::fromValue(reinterpret_cast<quintptr>(n.get())));
        if (!n->Element) {
            QFont f = TWCriteres->font();
            QColor couleur(Qt::black);
            if (!parent) {
                f.setBold(true);
            } else if (n->Libelle.find("(standard)") != std::string::npos) {
                couleur = QColor(0x80, 0x80, 0x80);
                f.setUnderline(true);
            }
            item->setFont(0, f);
            item->setForeground(0, couleur);
        }
        RemplitItems(item, n->Enfants);
    }
}

// Rebuilds the model and the items from travail_. Every NoeudTheme and QTreeWidgetItem pointer
// taken before the call is dead after it, while TElementTheme pointers stay good.
void TFenPtesTheme::ConstruitArbre()
{
    // The items go first, because they hold addresses of nodes that the assignment to arbre_
    // frees.
    TWCriteres->clear();
    std::vector<TElementTheme*> ordre = Travail();
    arbre_ = ConstruitArbreTheme(ordre);
    // The working list takes the order of the keys.
    std::vector<std::unique_ptr<TElementTheme>> trie;
    // Moves the owners into the order of the pointers: with travail_ as A, B, C and ordre as C, A,
    // B, trie becomes C, A, B. Entries already moved are null and never match again. ordre must
    // still hold each element exactly once: one left out would be destroyed when travail_ is
    // replaced, and an unknown one would have no entry to move.
    for (TElementTheme* e : ordre) {
        auto it = std::find_if(travail_.begin(), travail_.end(), [e](const auto& p) { return p.get() == e; });
        trie.push_back(std::move(*it));
    }
    travail_ = std::move(trie);
    RemplitItems(nullptr, arbre_.Racines);
    if (QTreeWidgetItem* item = Item(arbre_.Selection)) {
        TWCriteres->setCurrentItem(item);
        item->setExpanded(true);
    }
}

// When no item matches the path, the selection made by ConstruitArbre stays.
void TFenPtesTheme::SelectionneRubrique(const std::vector<std::string>& chemin)
{
    if (QTreeWidgetItem* item = Item(ChercheRubrique(arbre_, chemin))) {
        TWCriteres->setCurrentItem(item);
        item->setExpanded(true);
    }
}

// The new element belongs to this function until the editor is accepted, so cancelling destroys it
// and leaves travail_ and the tree as they were.
void TFenPtesTheme::btnAjouterClick()
{
    std::unique_ptr<TElementTheme> element = NouvelElementPour(Noeud(TWCriteres->currentItem()));
    TFenPtesEltTheme editeur(this, element.get(), ListesRubriques(Travail()), true, &FontesModifiees);
    editeur.RepCopieTravail = copie_.Chemin();
    if (editeur.exec() != QDialog::Accepted)
        return;
    // Taken before the move, which empties `element`; the address then finds the new node in the
    // rebuilt tree.
    TElementTheme* e = element.get();
    travail_.push_back(std::move(element));
    ConstruitArbre();
    if (QTreeWidgetItem* item = Item(arbre_.NoeudElement(e)))
        TWCriteres->setCurrentItem(item);
    FixeEtatModifie(true);
}

void TFenPtesTheme::btnModifierTableClick()
{
    ModifieElement();
}

// The editor works directly on the working element, so its key is copied first to tell afterwards
// whether it moved. A new NomClair alone only changes the label, and the tree keeps its open
// branches. A new family or sub-heading rebuilds the tree.
void TFenPtesTheme::ModifieElement()
{
    QTreeWidgetItem* item = TWCriteres->currentItem();
    NoeudTheme* noeud = Noeud(item);
    if (!noeud || !noeud->Element)
        return;
    TElementTheme* e = noeud->Element;
    const std::vector<std::string> avant = Rubriques(*e);
    TFenPtesEltTheme editeur(this, e, ListesRubriques(Travail()), false, &FontesModifiees);
    editeur.RepCopieTravail = copie_.Chemin();
    if (editeur.exec() != QDialog::Accepted)
        return;
    if (Rubriques(*e) == avant) {
        noeud->Libelle = e->Champ(NomClair);
        item->setText(0, plat::VersQString(noeud->Libelle));
    } else {
        // From here `item` and `noeud` point to freed objects; only `e` is still good, and it
        // leads to the new item.
        ConstruitArbre();
        if (QTreeWidgetItem* nouveau = Item(arbre_.NoeudElement(e)))
            TWCriteres->setCurrentItem(nouveau);
    }
    FixeEtatModifie(true);
}

// Deletes one element, or every element that ListeElementsNoeud gathers under a heading, after a
// question worded for each case.
void TFenPtesTheme::btnSupprimerTableClick()
{
    NoeudTheme* noeud = Noeud(TWCriteres->currentItem());
    if (!noeud)
        return;
    std::vector<TElementTheme*> aSupprimer;
    if (noeud->Element) {
        if (!plat::Messages().Question(tx::Suppression, RemplaceTout(tx::FmtSupprimeElement, "%s", noeud->Libelle)))
            return;
        aSupprimer.push_back(noeud->Element);
    } else {
        if (!plat::Messages().Question(tx::Suppression, RemplaceTout(tx::FmtSupprimeRubrique, "%s", noeud->Libelle)))
            return;
        ListeElementsNoeud(*noeud, aSupprimer);
    }
    // The key is copied as strings before the deletion, since the element it comes from is about
    // to be destroyed. It serves to select a heading near the deleted place after the rebuild.
    std::vector<std::string> chemin;
    if (!aSupprimer.empty())
        chemin = Rubriques(*aSupprimer.front());
    // Destroys the elements while the nodes of arbre_ still point to them, so ConstruitArbre must
    // follow directly.
    std::erase_if(travail_, [&](const auto& e) {
        return std::find(aSupprimer.begin(), aSupprimer.end(), e.get()) != aSupprimer.end();
    });
    ConstruitArbre();
    if (!chemin.empty())
        SelectionneRubrique(chemin);
    FixeEtatModifie(true);
}

// Works only on a node with children. The dialog starts from the class of the first element found,
// even if the others differ, and accepting it gives the same macro and class name to all of them.
void TFenPtesTheme::btnAssocierClasseClick()
{
    QTreeWidgetItem* item = TWCriteres->currentItem();
    NoeudTheme* noeud = Noeud(item);
    if (!noeud || noeud->Enfants.empty())
        return;
    std::vector<TElementTheme*> elements;
    ListeElementsNoeud(*noeud, elements);
    std::string macro, nom;
    if (!elements.empty()) {
        macro = elements.front()->Champ(MacroClasse);
        nom = elements.front()->Champ(NomClasse);
    }
    TFenAssocierClasse fen(this, macro, nom);
    if (fen.exec() != QDialog::Accepted)
        return;
    for (TElementTheme* e : elements) {
        e->Champ(MacroClasse) = macro;
        e->Champ(NomClasse) = nom;
    }
    // The label passes through LibelleSansClasse first, so that a class shown earlier is not
    // followed by a second one. With the name "rouge", "Titres" becomes "Titres (classe : rouge)";
    // an empty name adds nothing. No key changes, so the tree needs no rebuild.
    noeud->Libelle = LibelleSansClasse(noeud->Libelle);
    if (!nom.empty())
        noeud->Libelle += " (classe : " + nom + ")";
    item->setText(0, plat::VersQString(noeud->Libelle));
    FixeEtatModifie(true);
}

void TFenPtesTheme::btnCodeCSSClick()
{
    if (copie_.Chemin().empty())
        return;
    // Genre 0 has its own style sheet and every other genre shares the mobile one. The file is in
    // the working folder, so the theme gets the text at the next apply.
    const std::string fichier = JoinChemin(copie_.Chemin(), theme_->Genre == 0 ? "custom.css" : "custom_mobile.css");
    if (!plat::Existe(fichier))
        plat::EcritFichierAtomique(fichier, "");
    std::string texte = plat::LitFichierEntier(fichier).value_or(std::string());
    TSourceCSS source(this, texte);
    if (source.exec() != QDialog::Accepted)
        return;
    plat::EcritFichierAtomique(fichier, texte);
    FixeEtatModifie(true);
}

void TFenPtesTheme::btnAppliquerClick()
{
    AppliqueTheme();
}

void TFenPtesTheme::btnOkClick()
{
    if (Modifie)
        AppliqueTheme();
    accept();
}

// Loads each QRB of the dossier, keeps the standard pages that match the theme's genre, passes
// them through the design surface when there is one, and saves them again.
void TFenPtesTheme::ResauveQRB()
{
    const std::string repDossier = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    // Kept aside because the loop sets StructureQRBCourante to null; it is put back after the last
    // page.
    TStructureQRB* ouvert = StructureQRBCourante;
    bool resauve = false;
    for (const std::string& chemin : ListeQRBDossier(repDossier)) {
        auto document = std::make_unique<TStructureQRB>();
        if (!document->ChargeFichier(chemin, ""))
            continue;
        if (!QRBDuGenreTheme(theme_->Genre, document->LitGeneral("Theme")) || !document->EstPageStandard())
            continue;
        if (GestionnaireFenetrePerso)
            GestionnaireFenetrePerso->ChargeQRB(chemin, document.get(), false);
        document->EnregistreFichier();
        document.reset();
        // The document has just been freed, so the global must not go on pointing to it.
        StructureQRBCourante = nullptr;
        resauve = true;
    }
    StructureQRBCourante = ouvert;
    // The design surface shows the open QRB again, from its live document (unsaved changes
    // kept), or nothing when none is open: no window is left on a freed document.
    if (resauve && GestionnaireFenetrePerso) {
        if (ouvert && !GestionnaireFenetrePerso->CheminQRB.empty())
            GestionnaireFenetrePerso->ChargeQRB(GestionnaireFenetrePerso->CheminQRB, ouvert, true);
        else
            GestionnaireFenetrePerso->FermeQRB();
    }
}

void TFenPtesTheme::AppliqueTheme()
{
    if (!DossierOuvert)
        return;
    const std::string genre = NomGenre(theme_->Genre);
    fenPrinc_.AfficheAttente(RemplaceTout(tx::FmtApplicationEnCours, "%s", genre), -1);
    const std::string repDossier = DossierOuvert->DonneRepDossier();
    AppliqueFichiersTheme(*theme_, Travail(), copie_.Chemin(), plat::RepertoireProgramme(), repDossier);
    // Opened from the style dialog, the editor leaves the pages alone. Otherwise ResauveQRB comes
    // first, as it restores the StructureQRBCourante that the next test reads.
    if (!DepuisDialogueStyle) {
        if (FontesModifiees)
            ResauveQRB();
        if (StructureQRBCourante && QRBDuGenreTheme(theme_->Genre, StructureQRBCourante->LitGeneral("Theme")))
            fenPrinc_.RechargeQRB(true);
    }
    FixeEtatModifie(false);
    // The wait window goes before the message, which waits for the user.
    fenPrinc_.MasqueAttente();
    raise();
    plat::Messages().Information(tx::TitreApplication, RemplaceTout(tx::FmtApplicationTermine, "%s", genre));
}

void OuvreEditeurTheme(QWidget* proprietaire, const std::string& repTheme, bool depuisDialogueStyle,
                       TServicesFenPrinc& fenPrinc)
{
    ConvertitAnciensThemes();
    // The editor keeps only a pointer to this local theme. That holds because exec returns after
    // the dialog closes, and `editeur` is destroyed before `theme`.
    TParamUnTheme theme;
    theme.Charge(repTheme);
    theme.AppliquePatchs(repTheme);
    TFenPtesTheme editeur(proprietaire, &theme, depuisDialogueStyle, fenPrinc);
    editeur.exec();
}
