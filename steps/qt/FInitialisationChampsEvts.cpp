/*
 * Lets the user give formulas to the fields of a table, in two tabs that show the same fields but
 * feed two separate record lists. The constructor reads the field names, RemplitListes joins them
 * with the existing records, Modifie changes one row through the small value dialog, and ValideOk
 * turns the rows back into records. Until that last step the second column of each view is the
 * only place where changes live. An empty value means that the field has no record.
 */
#include "steps/qt/FInitialisationChampsEvts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

namespace {

// The first record with this name wins. An absent field gives an empty string, the same as a field
// without a value, which is how the views show "nothing to do".
template <class T>
std::string ValeurDuChamp(const std::vector<T>& liste, const std::string& champ)
{
    for (const T& c : liste)
        if (c.Champ == champ)
            return c.Valeur;
    return {};
}

// Rebuilds the records from the rows, in row order, skipping empty values; emptying a value is
// therefore how a record is removed. Only fields that have a row can come back, so the filters in
// RemplitListes also decide what the list can hold. The braces fill a record by position: both
// record types need the field name first and the value second.
template <class T>
void Reconstruit(std::vector<T>& liste, QTreeWidget* vue)
{
    liste.clear();
    for (int i = 0; i < vue->topLevelItemCount(); ++i) {
        QTreeWidgetItem* l = vue->topLevelItem(i);
        if (!l->text(1).isEmpty())
            liste.push_back({plat::DepuisQString(l->text(0)), plat::DepuisQString(l->text(1))});
    }
}

} // namespace

// postDragDrop and creation are lent, dereferenced without a test and written at OK, so both must
// be non-null and outlive the dialog. zonesAppelants may be null. The date, time and resource
// names are only used to keep those fields out of the views.
TFenInitialisationChampsEvts::TFenInitialisationChampsEvts(
    QWidget* proprietaire, std::string table, std::vector<TStrChampPostDragDrop>* postDragDrop,
    std::vector<TStrChampInitialiseCreation>* creation, std::string dateDebut, std::string dateFin,
    std::string heureDebut, std::string heureFin, std::string codeRessource, const TListeTabStrings* zonesAppelants)
    : plat::TDialogueBase(proprietaire), table_(std::move(table)), postDragDrop_(postDragDrop), creation_(creation),
      champsAgenda_{std::move(dateDebut), std::move(dateFin), std::move(heureDebut), std::move(heureFin),
                    std::move(codeRessource)},
      zonesAppelants_(zonesAppelants)
{
    setObjectName(QStringLiteral("TFenInitialisationChampsEvts"));
    setWindowTitle(plat::VersQString("Opérations supplémentaires d'initialisation de champs"_ansi));
    auto* v = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);
    // Builds one tab and hands the view and button back through references to the members, so it
    // must run for both tabs before the connections below use those pointers.
    const auto onglet = [this](const char* nom, std::string_view titre, std::string_view texte, const char* liste,
                               const char* bouton, QTreeWidget*& vue, QToolButton*& b) {
        auto* page = new QWidget(PageControl);
        page->setObjectName(QString::fromLatin1(nom));
        auto* pv = new QVBoxLayout(page);
        pv->addWidget(Libelle(page, "", texte));
        vue = VueListe(page, liste, {"Champ BDD", "Valeur"});
        vue->setColumnWidth(0, 300);
        pv->addWidget(vue, 1);
        b = Outil(page, bouton, "Modifier champ");
        pv->addWidget(b);
        PageControl->addTab(page, plat::VersQString(titre));
    };
    onglet("GlisserLacher", "Glisser/lâcher"_ansi, "Opérations effectuées après un drag & drop sur un événement"_ansi,
           "lstChampsDrag", "btnModifierDrag", lstChampsDrag, btnModifierDrag);
    onglet("Creation", "Création"_ansi,
           "Initialisation de champs en création d'un événement en provenance du traitement appelant"_ansi,
           "lstChampsCreation", "btnModifierCreation", lstChampsCreation, btnModifierCreation);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenInitialisationChampsEvts::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenInitialisationChampsEvts::reject);
    connect(btnModifierDrag, &QToolButton::clicked, this, &TFenInitialisationChampsEvts::btnModifierDragClick);
    connect(btnModifierCreation, &QToolButton::clicked, this, &TFenInitialisationChampsEvts::btnModifierCreationClick);
    // The slot ignores the item passed by the signal; a double click works, like the button, on
    // the selected row.
    connect(lstChampsDrag, &QTreeWidget::itemDoubleClicked, this, &TFenInitialisationChampsEvts::btnModifierDragClick);
    connect(lstChampsCreation, &QTreeWidget::itemDoubleClicked, this, &TFenInitialisationChampsEvts::btnModifierCreationClick);

    // Without a database manager or a table name, champs_ stays empty and both views have no rows.
    if (GestionnaireBDD && !table_.empty())
        GestionnaireBDD->ListeChamps(champs_, table_, std::string("V"));
    RemplitListes();
    PageControl->setCurrentIndex(0);
}

// Gives both views the same rows in the same order; only the value column differs. It reads
// champs_, so the field names must be loaded first.
void TFenInitialisationChampsEvts::RemplitListes()
{
    lstChampsDrag->clear();
    lstChampsCreation->clear();
    for (int i = 0; i < champs_.DonneNombre(); ++i) {
        const std::string* nom = champs_.DonneChaine(i);
        // System and identifier fields are recognised by the text after the dot: "T.SYS_X" and
        // "T.ID_X" are skipped, "T.NOM" is kept.
        if (!nom || nom->find(".SYS_") != std::string::npos || nom->find(".ID_") != std::string::npos)
            continue;
        // Fields the agenda already uses for its dates, times and resource are left out, by exact
        // comparison with the five names received.
        bool agenda = false;
        for (const std::string& c : champsAgenda_)
            agenda = agenda || c == *nom;
        if (agenda)
            continue;
        AjouteLigne(lstChampsDrag, {*nom, ValeurDuChamp(*postDragDrop_, *nom)});
        AjouteLigne(lstChampsCreation, {*nom, ValeurDuChamp(*creation_, *nom)});
    }
}

// Edits the value of the first selected row and does nothing without a selection. `creation`
// selects both what the formula may refer to and how the value dialog passes it to the editor.
void TFenInitialisationChampsEvts::Modifie(QTreeWidget* liste, bool creation)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(liste);
    if (lignes.empty())
        return;
    QTreeWidgetItem* l = liste->topLevelItem(lignes.front());
    TListeTabStrings offertes;
    if (creation) {
        // At creation the formula may use the calling step's zones; a null table simply offers
        // none.
        if (zonesAppelants_)
            for (int i = 0; i < zonesAppelants_->DonneNombre(); ++i) {
                const std::string* id = zonesAppelants_->DonneCellule(i, 0);
                const std::string* type = zonesAppelants_->DonneCellule(i, 1);
                // A missing cell becomes an empty string, so each zone keeps its row.
                offertes.AjouteLigne(id ? *id : std::string(), type ? *type : std::string());
            }
    } else if (GestionnaireBDD && !table_.empty()) {
        TListeTabStrings toutes;
        GestionnaireBDD->ListeChampsDetailles(toutes, table_, false);
        for (int i = 0; i < toutes.DonneNombre(); ++i) {
            const std::string* nom = toutes.DonneCellule(i, 0);
            const std::string* type = toutes.DonneCellule(i, 1);
            // The filter is looser than in RemplitListes: identifier and agenda fields cannot be
            // given a value here, but a formula may still read them.
            if (nom && nom->find(".SYS_") == std::string::npos)
                offertes.AjouteLigne(*nom, type ? *type : std::string());
        }
    }
    // The value dialog writes into this local as soon as its formula editor is accepted. The row
    // is updated only if the value dialog itself is then accepted, so cancelling it drops the
    // change. `valeur` and `offertes` are lent to `dlg` and must be declared before it.
    std::string valeur = plat::DepuisQString(l->text(1));
    TFenInitialisationChampsEvtsPtes dlg(this, &valeur, &offertes, creation);
    if (dlg.exec() == QDialog::Accepted)
        l->setText(1, plat::VersQString(valeur));
}

void TFenInitialisationChampsEvts::btnModifierDragClick()
{
    Modifie(lstChampsDrag, false);
}

void TFenInitialisationChampsEvts::btnModifierCreationClick()
{
    Modifie(lstChampsCreation, true);
}

bool TFenInitialisationChampsEvts::ValideOk()
{
    // The one place where the caller's two lists are changed; cancelling leaves them as they were.
    Reconstruit(*postDragDrop_, lstChampsDrag);
    Reconstruit(*creation_, lstChampsCreation);
    return true;
}

// Keeps both pointers without copying. `valeur` must be non-null, since it is displayed at once
// and written by the button.
TFenInitialisationChampsEvtsPtes::TFenInitialisationChampsEvtsPtes(QWidget* proprietaire, std::string* valeur,
                                                                   const TListeTabStrings* lignes, bool creation)
    : plat::TDialogueBase(proprietaire), valeur_(valeur), lignes_(lignes), creation_(creation)
{
    setObjectName(QStringLiteral("TFenInitialisationChampsEvtsPtes"));
    setWindowTitle(plat::VersQString("Propriété des champs à mettre à jour"_ansi));
    auto* v = new QVBoxLayout(this);
    memoNouvelleValeur = Memo(this, "memoNouvelleValeur");
    btnNouvelleValeur = Bouton(this, "btnNouvelleValeur", "Nouvelle valeur");
    v->addWidget(btnNouvelleValeur);
    v->addWidget(memoNouvelleValeur);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenInitialisationChampsEvtsPtes::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenInitialisationChampsEvtsPtes::reject);
    connect(btnNouvelleValeur, &QPushButton::clicked, this, &TFenInitialisationChampsEvtsPtes::btnNouvelleValeurClick);
    AfficheMemoUneLigne(memoNouvelleValeur, *valeur_);
}

void TFenInitialisationChampsEvtsPtes::btnNouvelleValeurClick()
{
    std::string copie = *valeur_;
    // The same rows go to one of two editor arguments: the first for the calling step's zones, the
    // second for the table's fields, with null for the other. The copy replaces the value only
    // when the editor reports success.
    if (EditeFormule(this, copie, creation_ ? lignes_ : nullptr, creation_ ? nullptr : lignes_, memoNouvelleValeur))
        *valeur_ = copie;
}
