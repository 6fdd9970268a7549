/*
 * Edits the default query attached to a QRB block: selection criteria, sort criteria, accessible
 * fields and run options. The constructor builds the controls, finds the query block, and loads
 * its settings into the controls and into filtres_ and tris_. Row i of a criteria view stands for
 * record i of its vector, so adding, moving and deleting must change both together. btnOKClick
 * gathers the settings into a TParamRequete and hands it to requete_bdd::AppliqueRequete, or hands
 * over null when the default query box is unchecked.
 */
#include "database/qt/FAssistantRequete.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "base/ListeStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FProprietesSelection.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;

TFenAssistantRequete* FenAssistantRequete = nullptr;

namespace {

using outils_bdd::Bouton;
using outils_bdd::Case;
using outils_bdd::Execute;

using plat::A;
using plat::Q;

// Gives the first selected row, or -1 when nothing is selected; callers test for -1 before using
// it as an index.
int LigneCourante(QTreeWidget* vue)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    return lignes.empty() ? -1 : lignes.front();
}

// Moves the selected item of one list to the end of the other.
void Transfere(QListWidget* de, QListWidget* vers)
{
    QList<QListWidgetItem*> choisis = de->selectedItems();
    if (choisis.isEmpty())
        return;
    // takeItem detaches the item without deleting it, and addItem gives it to the other list, so
    // the same item moves and keeps its text.
    QListWidgetItem* e = de->takeItem(de->row(choisis.front()));
    vers->addItem(e);
}

constexpr int HauteurOuverte = 600;
constexpr int HauteurFermee = 105;

} // namespace

// blocAppelant_ records whether the caller gave a query block. It is set from the parameter,
// before requete_ may be looked up through parent_, so a block found that way leaves it false.
// With neither block given, requete_ stays null. resultat is kept as a pointer and written by
// btnOKClick, so the string must still exist when OK is pressed.
TFenAssistantRequete::TFenAssistantRequete(QWidget* proprietaire, std::string* resultat, TtplBlocQRB* parent,
                                           const std::string& tables, TtplBlocQRB* requete, bool memorisation,
                                           bool modeOption, bool sansTri)
    : plat::TDialogueBase(proprietaire), resultat_(resultat), parent_(parent), tables_(tables), requete_(requete),
      blocAppelant_(requete != nullptr), memorisation_(memorisation), modeOption_(modeOption), sansTri_(sansTri)
{
    setObjectName("TFenAssistantRequete");
    setWindowTitle(Q("Assistant requête"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* bandeau = new QHBoxLayout;
    cacRequeteDefautOk = Case("cacRequeteDefautOk", "Requête par défaut"_ansi, false);
    lblOption = new QLabel("OPTION");
    lblOption->setObjectName("lblOption");
    lblOption->setVisible(false);
    bandeau->addWidget(cacRequeteDefautOk);
    bandeau->addWidget(lblOption);
    bandeau->addStretch();
    page->addLayout(bandeau);

    PanneauFond = new QWidget;
    PanneauFond->setObjectName("PanneauFond");
    auto* fond = new QVBoxLayout(PanneauFond);
    fond->setContentsMargins(0, 0, 0, 0);
    auto* titre = new QHBoxLayout;
    titre->addWidget(new QLabel(Q("Titre :")));
    edtTitre = new QLineEdit;
    edtTitre->setObjectName("edtTitre");
    titre->addWidget(edtTitre, 1);
    fond->addLayout(titre);

    auto* listes = new QHBoxLayout;
    // One ordered list with its buttons.
    auto colonne = [&](const char* nomVue, std::string_view entete, std::string_view libelle, QLabel** etiquette,
                       QTreeWidget*& vue, QPushButton*& ajouter, QPushButton*& modifier, QPushButton*& supprimer,
                       const std::array<QPushButton**, 4>& moves, const std::array<const char*, 7>& noms) {
        // The widgets are returned through the reference parameters, so the fields are set by the
        // call itself; etiquette may be null when the caller has no use for the label.
        auto* v = new QVBoxLayout;
        auto* l = new QLabel(Q(libelle));
        if (etiquette)
            *etiquette = l;
        v->addWidget(l);
        vue = ListeRapport({Q(entete)});
        vue->setObjectName(nomVue);
        vue->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->addWidget(vue, 1);
        const outils_bdd::TBoutonsListe b = outils_bdd::BoutonsListe(noms, {"Ajouter", "Modifier", "Supprimer"});
        ajouter = b.Ajouter;
        modifier = b.Modifier;
        supprimer = b.Supprimer;
        // Move buttons come in the order start, back, forward, end, and the pointers passed in
        // moves must follow it, as must the last four names in noms.
        for (size_t i = 0; i < 4; ++i)
            *moves[i] = b.Deplacements[i];
        v->addLayout(b.Ligne);
        listes->addLayout(v, 1);
        return v;
    };
    QVBoxLayout* gauche = colonne("lstListeCritereSelection", "Champ de sélection"_ansi, "Critères de sélection"_ansi,
                                  nullptr, lstListeCritereSelection, btnAjouterCritere, btnModifierCritere,
                                  btnSupprimerCritere,
                                  {&btn_critere_position_debut, &btn_critere_recule_un, &btn_critere_avance_un,
                                   &btn_critere_position_fin},
                                  {"btnAjouterCritere", "btnModifierCritere", "btnSupprimerCritere",
                                   "btn_critere_position_debut", "btn_critere_recule_un", "btn_critere_avance_un",
                                   "btn_critere_position_fin"});
    cacAjoutFiltre = Case("cacAjoutFiltre", "Ajout dynamique de filtre", true);
    cacSupprimeFiltre = Case("cacSupprimeFiltre", "Suppression de filtre", true);
    gauche->addWidget(cacAjoutFiltre);
    gauche->addWidget(cacSupprimeFiltre);
    QVBoxLayout* droite = colonne("lstListeCritereTri", "Champ de tri", "Critères de tri"_ansi, &lblListeCritereTri,
                                  lstListeCritereTri, btnAjouterTri, btnModifierTri, btnSupprimerTri,
                                  {&btn_tri_position_debut, &btn_tri_recule_un, &btn_tri_avance_un, &btn_tri_position_fin},
                                  {"btnAjouterTri", "btnModifierTri", "btnSupprimerTri", "btn_tri_position_debut",
                                   "btn_tri_recule_un", "btn_tri_avance_un", "btn_tri_position_fin"});
    cacAjoutTri = Case("cacAjoutTri", "Ajout dynamique de tri", true);
    cacSupprimeTri = Case("cacSupprimeTri", "Suppression de tri", true);
    droite->addWidget(cacAjoutTri);
    droite->addWidget(cacSupprimeTri);
    elementsTri_ = {lstListeCritereTri, lblListeCritereTri, btnAjouterTri, btnModifierTri, btnSupprimerTri,
                    btn_tri_position_debut, btn_tri_recule_un, btn_tri_avance_un, btn_tri_position_fin,
                    cacAjoutTri, cacSupprimeTri};
    fond->addLayout(listes, 1);

    auto* cadreChamps = new QGroupBox(Q("Champs accessibles"));
    auto* champs = new QVBoxLayout(cadreChamps);
    grpChampsRequetables = new TGroupeRadio({"Tous", Q("Tous sauf champs système"_ansi), Q("Sélectionnés"_ansi)}, 3);
    grpChampsRequetables->setObjectName("grpChampsRequetables");
    grpChampsRequetables->FixeItemIndex(0);
    champs->addWidget(grpChampsRequetables);
    auto* choix = new QGridLayout;
    choix->addWidget(new QLabel(Q("Liste totale des champs")), 0, 0);
    choix->addWidget(new QLabel(Q("Liste des champ accessibles")), 0, 2);
    lstChampsPossibles = new QListWidget;
    lstChampsPossibles->setObjectName("lstChampsPossibles");
    lstChampsRequetables = new QListWidget;
    lstChampsRequetables->setObjectName("lstChampsRequetables");
    btnAjouterChampRequetable = Bouton("btnAjouterChampRequetable", ">");
    btnSupprimerChampRequetable = Bouton("btnSupprimerChampRequetable", "<");
    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(btnAjouterChampRequetable);
    milieu->addWidget(btnSupprimerChampRequetable);
    milieu->addStretch();
    choix->addWidget(lstChampsPossibles, 1, 0);
    choix->addLayout(milieu, 1, 1);
    choix->addWidget(lstChampsRequetables, 1, 2);
    champs->addLayout(choix);
    fond->addWidget(cadreChamps);

    grpMemorisationRequete =
        new TGroupeRadio({Q("Exécuter la requête avec les critères de la dernière sélection effectuée"_ansi),
                          Q("Toujours exécuter la requête avec les critères paramétrés ci-dessous"_ansi)},
                         1);
    grpMemorisationRequete->setObjectName("grpMemorisationRequete");
    grpMemorisationRequete->FixeItemIndex(0);
    fond->addWidget(grpMemorisationRequete);
    cacDlgRequeteCachee = Case("cacDlgRequeteCachee", "La fenêtre de requête est cachée"_ansi, false);
    fond->addWidget(cacDlgRequeteCachee);
    page->addWidget(PanneauFond, 1);

    blocInfos = new QLabel;
    blocInfos->setObjectName("blocInfos");
    blocInfos->setWordWrap(true);
    blocInfos->setVisible(false);
    page->addWidget(blocInfos);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnAnnuler, btnOK}));

    // OK does not go straight to accept: btnOKClick must first write the query, and calls accept
    // itself. Cancel rejects without writing anything.
    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantRequete::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(cacRequeteDefautOk, &QCheckBox::clicked, this, &TFenAssistantRequete::cacRequeteDefautOkClick);
    connect(grpChampsRequetables, &TGroupeRadio::ClicUtilisateur, this, &TFenAssistantRequete::grpChampsRequetablesClick);
    connect(btnAjouterCritere, &QPushButton::clicked, this, &TFenAssistantRequete::btnAjouterCritereClick);
    connect(btnModifierCritere, &QPushButton::clicked, this, &TFenAssistantRequete::btnModifierCritereClick);
    connect(lstListeCritereSelection, &QTreeWidget::itemDoubleClicked, this,
            &TFenAssistantRequete::btnModifierCritereClick);
    connect(btnSupprimerCritere, &QPushButton::clicked, this, &TFenAssistantRequete::btnSupprimerCritereClick);
    connect(btnAjouterTri, &QPushButton::clicked, this, &TFenAssistantRequete::btnAjouterTriClick);
    connect(btnModifierTri, &QPushButton::clicked, this, &TFenAssistantRequete::btnModifierTriClick);
    connect(lstListeCritereTri, &QTreeWidget::itemDoubleClicked, this, &TFenAssistantRequete::btnModifierTriClick);
    connect(btnSupprimerTri, &QPushButton::clicked, this, &TFenAssistantRequete::btnSupprimerTriClick);
    // The move helpers receive the view and its vector together, so that a row and its record keep
    // the same index.
    connect(btn_critere_position_debut, &QPushButton::clicked, this,
            [this] { MonteLigneEnHaut(lstListeCritereSelection, &filtres_); });
    connect(btn_critere_recule_un, &QPushButton::clicked, this, [this] { MonteLigne(lstListeCritereSelection, &filtres_); });
    connect(btn_critere_avance_un, &QPushButton::clicked, this, [this] { DescendLigne(lstListeCritereSelection, &filtres_); });
    connect(btn_critere_position_fin, &QPushButton::clicked, this,
            [this] { DescendLigneEnBas(lstListeCritereSelection, &filtres_); });
    connect(btn_tri_position_debut, &QPushButton::clicked, this, [this] { MonteLigneEnHaut(lstListeCritereTri, &tris_); });
    connect(btn_tri_recule_un, &QPushButton::clicked, this, [this] { MonteLigne(lstListeCritereTri, &tris_); });
    connect(btn_tri_avance_un, &QPushButton::clicked, this, [this] { DescendLigne(lstListeCritereTri, &tris_); });
    connect(btn_tri_position_fin, &QPushButton::clicked, this, [this] { DescendLigneEnBas(lstListeCritereTri, &tris_); });
    connect(btnAjouterChampRequetable, &QPushButton::clicked, this, &TFenAssistantRequete::btnAjouterChampRequetableClick);
    connect(btnSupprimerChampRequetable, &QPushButton::clicked, this,
            &TFenAssistantRequete::btnSupprimerChampRequetableClick);

    // Opening.
    if (!requete_ && parent_)
        requete_ = requete_bdd::ChercheBlocRequete(parent_);
    grpMemorisationRequete->setVisible(memorisation_);
    // Declared outside the test because p.Colonnes is needed again when the field lists are
    // filled, whether or not a query was read.
    requete_bdd::TParamRequete p;
    if (requete_bdd::ContientRequete(requete_)) {
        cacRequeteDefautOk->setChecked(true);
        requete_bdd::LitRequete(*requete_, memorisation_, p);
        edtTitre->setText(Q(p.Titre));
        cacAjoutFiltre->setChecked(p.AjoutFiltre);
        cacSupprimeFiltre->setChecked(p.SupprimeFiltre);
        cacAjoutTri->setChecked(p.AjoutTri);
        cacSupprimeTri->setChecked(p.SupprimeTri);
        cacDlgRequeteCachee->setChecked(p.FenetreCachee);
        if (memorisation_)
            grpMemorisationRequete->FixeItemIndex(p.Memorisation);
        // TypeColonnes counts from 1 while the radio group counts from 0: 3 becomes index 2, the
        // selected fields choice. A value outside 1 to 3, such as 0, gives -1 instead of an index
        // out of range.
        grpChampsRequetables->FixeItemIndex(p.TypeColonnes >= 1 && p.TypeColonnes <= 3 ? p.TypeColonnes - 1 : -1);
        // The column name is read for the view before the record is moved, since the move leaves f
        // null. Both appends go to the end, which gives row and record the same index.
        for (auto& f : p.Filtres) {
            new QTreeWidgetItem(lstListeCritereSelection, QStringList{Q(f->Colonne)});
            filtres_.push_back(std::move(f));
        }
        for (auto& t : p.Tris) {
            new QTreeWidgetItem(lstListeCritereTri, QStringList{Q(t->Colonne)});
            tris_.push_back(std::move(t));
        }
    }
    if (GestionnaireBDD) {
        TListeStrings champsTables;
        GestionnaireBDD->ListeChamps(champsTables, tables_);
        for (int i = 0; i < champsTables.DonneNombre(); ++i) {
            const std::string* c = champsTables.DonneChaine(i);
            if (!c)
                continue;
            const bool accessible = std::find(p.Colonnes.begin(), p.Colonnes.end(), *c) != p.Colonnes.end();
            (accessible ? lstChampsRequetables : lstChampsPossibles)->addItem(Q(*c));
        }
    }
    // In option mode the choice is carried by the two buttons, so the check box is hidden and
    // forced on: the panel opens, and OK passes a query. Cancel still rejects; only its label
    // changes.
    if (modeOption_) {
        lblOption->setVisible(true);
        cacRequeteDefautOk->setVisible(false);
        cacRequeteDefautOk->setChecked(true);
        blocInfos->setVisible(true);
        btnOK->setText(Q("Continuer AVEC requête"_ansi));
        btnAnnuler->setText(Q("Continuer SANS requête"_ansi));
    }
    resize(760, HauteurOuverte);
    // Needed here because setChecked does not emit clicked, so the state set above has not reached
    // the panel yet.
    AppliqueVisibilite();
    // The widgets are hidden and both options unchecked, so btnOKClick stores false for them even
    // if the query read had them on. tris_ keeps the records read, and AppliqueRequete is told of
    // sansTri_.
    if (sansTri_) {
        for (QWidget* w : elementsTri_)
            w->setVisible(false);
        cacAjoutTri->setChecked(false);
        cacSupprimeTri->setChecked(false);
    }
}

// Defined where TStructTmpFiltre and TStructTmpTri are complete types, as deleting the records
// held by filtres_ and tris_ requires.
TFenAssistantRequete::~TFenAssistantRequete() = default;

// The text is visible in option mode alone, as blocInfos is hidden otherwise.
void TFenAssistantRequete::FixeInfos(const std::string& texte)
{
    blocInfos->setText(plat::VersQString(texte));
}

// Derives the layout from the current state of the controls, so it can be called after any change.
// With the default query box checked the panel is shown at height 600; unchecked, the window
// shrinks to 105. setFixedHeight also keeps the user from changing the height.
void TFenAssistantRequete::AppliqueVisibilite()
{
    const bool ouvert = cacRequeteDefautOk->isChecked();
    PanneauFond->setVisible(ouvert);
    setFixedHeight(ouvert ? HauteurOuverte : HauteurFermee);
    const bool selectionnes = grpChampsRequetables->ItemIndex() == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lstChampsPossibles, lstChampsRequetables,
                                                      btnAjouterChampRequetable, btnSupprimerChampRequetable})
        w->setVisible(selectionnes);
}

void TFenAssistantRequete::cacRequeteDefautOkClick()
{
    AppliqueVisibilite();
}

void TFenAssistantRequete::grpChampsRequetablesClick()
{
    AppliqueVisibilite();
}

// Sends the state of the dialog to the block, then closes. resultat_ gets "Oui" or "Non" according
// to the default query box and must not be null; on Cancel it keeps the caller's value.
void TFenAssistantRequete::btnOKClick()
{
    requete_bdd::TParamRequete p;
    const bool defaut = cacRequeteDefautOk->isChecked();
    if (defaut) {
        p.AjoutFiltre = cacAjoutFiltre->isChecked();
        p.SupprimeFiltre = cacSupprimeFiltre->isChecked();
        p.AjoutTri = cacAjoutTri->isChecked();
        p.SupprimeTri = cacSupprimeTri->isChecked();
        p.FenetreCachee = cacDlgRequeteCachee->isChecked();
        p.Memorisation = grpMemorisationRequete->ItemIndex();
        // Back to numbering from 1, the reverse of the constructor: index 0 is stored as 1, and -1
        // as 0.
        p.TypeColonnes = grpChampsRequetables->ItemIndex() + 1;
        // Fields are stored in list order, so moving B and then A into an empty list stores B, A.
        for (int i = 0; i < lstChampsRequetables->count(); ++i)
            p.Colonnes.push_back(A(lstChampsRequetables->item(i)->text()));
        p.Titre = A(edtTitre->text());
        // The records go to the block; the wizard closes right after.
        p.Filtres = std::move(filtres_);
        p.Tris = std::move(tris_);
    }
    // The current document comes first; the parent's own is the fallback, and with neither the
    // call receives null.
    TStructureQRB* document = StructureQRBCourante ? StructureQRBCourante : parent_ ? parent_->Document : nullptr;
    requete_bdd::AppliqueRequete(document, parent_, requete_, blocAppelant_, defaut ? &p : nullptr,
                                 memorisation_, sansTri_);
    *resultat_ = defaut ? "Oui" : "Non";
    // Takes back into the fields whatever records the call left in p. With the box unchecked p was
    // never filled, so both vectors end up empty.
    filtres_ = std::move(p.Filtres);
    tris_ = std::move(p.Tris);
    accept();
}

// The dialog fills a new record that joins filtres_ once confirmed; on cancel the unique_ptr frees
// it and neither the view nor the vector has changed.
void TFenAssistantRequete::btnAjouterCritereClick()
{
    auto f = std::make_unique<TStructTmpFiltre>();
    TFenProprietesSelection d(this, f.get(), tables_, blocAppelant_, parent_);
    const bool ok = Execute(d, FenProprietesSelection);
    if (!ok)
        return;
    new QTreeWidgetItem(lstListeCritereSelection, QStringList{Q(f->Colonne)});
    filtres_.push_back(std::move(f));
}

void TFenAssistantRequete::btnModifierCritereClick()
{
    const int i = LigneCourante(lstListeCritereSelection);
    // -1 is tested before the cast, which would otherwise turn it into a huge index; the second
    // test keeps the access inside filtres_.
    if (i < 0 || static_cast<size_t>(i) >= filtres_.size())
        return;
    // The dialog works on the stored record itself, not on a copy, so after OK the row's text is
    // all that remains to be updated.
    TStructTmpFiltre* f = filtres_[static_cast<size_t>(i)].get();
    TFenProprietesSelection d(this, f, tables_, blocAppelant_, parent_);
    const bool ok = Execute(d, FenProprietesSelection);
    if (ok)
        lstListeCritereSelection->topLevelItem(i)->setText(0, Q(f->Colonne));
}

// Shared by both delete buttons. The two vectors hold different record types, so filtre selects
// the one that belongs to vue; a mismatched pair would apply the selection to the other list's
// records. Nothing is removed without a selection or without a yes to the question.
void TFenAssistantRequete::Supprime(QTreeWidget* vue, bool filtre)
{
    const int i = LigneCourante(vue);
    if (i < 0)
        return;
    const std::string question =
        "Confirmer la suppression de la colonne <" + A(vue->topLevelItem(i)->text(0)) + ">";
    if (!plat::Messages().Question("Suppression", question))
        return;
    if (filtre)
        SupprimeLignesSelectionnees(&filtres_, vue);
    else
        SupprimeLignesSelectionnees(&tris_, vue);
}

void TFenAssistantRequete::btnSupprimerCritereClick()
{
    Supprime(lstListeCritereSelection, true);
}

void TFenAssistantRequete::btnAjouterTriClick()
{
    auto t = std::make_unique<TStructTmpTri>();
    TFenProprietesTri d(this, t.get(), tables_, parent_);
    const bool ok = Execute(d, FenProprietesTri);
    if (!ok)
        return;
    new QTreeWidgetItem(lstListeCritereTri, QStringList{Q(t->Colonne)});
    tris_.push_back(std::move(t));
}

// The record is edited in place and its row renamed after OK; its position in the view and in
// tris_ does not change, so the sort order is kept.
void TFenAssistantRequete::btnModifierTriClick()
{
    const int i = LigneCourante(lstListeCritereTri);
    if (i < 0 || static_cast<size_t>(i) >= tris_.size())
        return;
    TStructTmpTri* t = tris_[static_cast<size_t>(i)].get();
    TFenProprietesTri d(this, t, tables_, parent_);
    const bool ok = Execute(d, FenProprietesTri);
    if (ok)
        lstListeCritereTri->topLevelItem(i)->setText(0, Q(t->Colonne));
}

void TFenAssistantRequete::btnSupprimerTriClick()
{
    Supprime(lstListeCritereTri, false);
}

// The field goes to the end of the accessible list, and that position is the one btnOKClick
// stores.
void TFenAssistantRequete::btnAjouterChampRequetableClick()
{
    Transfere(lstChampsPossibles, lstChampsRequetables);
}

void TFenAssistantRequete::btnSupprimerChampRequetableClick()
{
    Transfere(lstChampsRequetables, lstChampsPossibles);
}
