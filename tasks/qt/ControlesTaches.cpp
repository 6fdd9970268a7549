/*
 * Creates and fills the buttons, list views and drop-downs of the task dialogs, and runs their
 * small shared exchanges with the user. Creation functions return widgets parented to the caller's
 * widget, which owns them. List views are handled by row number, with -1 standing both for no
 * usable selection and for a row to append. Formula editing first collects zones from the current
 * QRB, then works on a copy of the caller's text.
 */
#include "tasks/qt/ControlesTaches.h"

#include <algorithm>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "qrb/StructQRB.h"
#include "base/qt/VuesListes.h"
#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/Textes.h"

QPushButton* BoutonTache(QWidget* parent, std::string_view texte, const char* nom)
{
    auto* b = new QPushButton(plat::VersQString(texte), parent);
    b->setObjectName(nom);
    return b;
}

QTreeWidget* ListeVueTache(QWidget* parent, const char* nom, std::initializer_list<std::string_view> colonnes)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(nom);
    QStringList entetes;
    for (std::string_view c : colonnes)
        entetes << plat::VersQString(c);
    l->setHeaderLabels(entetes);
    // Every heading reads whole.
    for (int i = 0; i < entetes.size(); ++i)
        l->header()->resizeSection(i, std::max(l->header()->sectionSize(i), l->header()->sectionSizeHint(i)));
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setAllColumnsShowFocus(true);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return l;
}

QComboBox* ListeTache(QWidget* parent, const char* nom, bool saisie)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setEditable(saisie);
    // Without NoInsert, pressing Enter in an editable list would add the typed text to its items.
    if (saisie)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// `elements` is taken by value, so sorting leaves the caller's vector in its own order.
void RemplitListe(QComboBox* liste, std::vector<std::string> elements, bool trie)
{
    if (trie)
        std::sort(elements.begin(), elements.end());
    liste->clear();
    for (const std::string& e : elements)
        liste->addItem(plat::VersQString(e));
    // Qt makes the first item added to an empty pick-only combo current, so the selection has to
    // be cleared after filling, not before.
    liste->setCurrentIndex(-1);
}

void SelectionneTexte(QComboBox* liste, std::string_view texte, int defaut)
{
    // MatchFixedString alone compares whole texts without regard to case; SelectionneExact of the
    // mail controls adds the case-sensitive flag.
    const int i = liste->findText(plat::VersQString(texte), Qt::MatchFixedString);
    liste->setCurrentIndex(i >= 0 ? i : defaut);
}

int LigneEntreeSelectionnee(QTreeWidget* vue, std::size_t taille)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    // The view may show more rows than there are entries: with `taille` 3, a first selected row 2
    // is returned, but row 3 gives -1. Callers can index their list with any result that isn't
    // negative.
    return lignes.empty() || static_cast<std::size_t>(lignes.front()) >= taille ? -1 : lignes.front();
}

void FixeTextesLigne(QTreeWidget* vue, int ligne, std::initializer_list<std::string_view> textes)
{
    // Any negative `ligne` appends, because the item's constructor attaches it to the view.
    // Otherwise `ligne` must be an existing top-level row. Columns beyond the given texts keep
    // their content.
    QTreeWidgetItem* item = ligne < 0 ? new QTreeWidgetItem(vue) : vue->topLevelItem(ligne);
    int colonne = 0;
    for (std::string_view t : textes)
        item->setText(colonne++, plat::VersQString(t));
}

bool ConfirmeSuppression(std::string_view format, std::string_view nom)
{
    return plat::Messages().Question(textes::taches::Suppression, RemplaceTout(format, "%s", nom));
}

TBoutonsListe BoutonsListe(QWidget* parent, const char* nomAjouter, const char* nomModifier, const char* nomSupprimer)
{
    namespace tx = textes::taches;
    TBoutonsListe b{BoutonTache(parent, "+", nomAjouter), BoutonTache(parent, "...", nomModifier),
                    BoutonTache(parent, "-", nomSupprimer)};
    b.Ajouter->setToolTip(plat::VersQString(tx::BulleAjouter));
    b.Modifier->setToolTip(plat::VersQString(tx::BulleModifier));
    b.Supprimer->setToolTip(plat::VersQString(tx::BulleSupprimer));
    return b;
}

void RecenseZonesTache(TListeTabStrings& zones, bool saisiesSeulement, bool trie)
{
    // With no current QRB nothing is added, and `zones` keeps whatever the caller had put in it.
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, saisiesSeulement, false, false);
    if (trie)
        zones.TrieCroissant();
}

bool EditeFormuleTache(QWidget* proprietaire, std::string& formule, bool saisiesSeulement, bool trie,
                       TtplBlocQRB* contexte, bool sansZones)
{
    TListeTabStrings zones;
    if (!sansZones)
        RecenseZonesTache(zones, saisiesSeulement, trie);
    // The dialog receives the addresses of `copie` and `zones`, so both are declared before it and
    // outlive it. Cancelling returns before the assignment, which leaves `formule` untouched.
    std::string copie = formule;
    TDlgFormule dialogue(proprietaire, &copie, sansZones ? nullptr : &zones);
    dialogue.BlocContexte = contexte;
    if (!dialogue.Execute())
        return false;
    formule = copie;
    return true;
}
