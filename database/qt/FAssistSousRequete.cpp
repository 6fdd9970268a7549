/*
 * Asks for the pieces of an SQL sub-query in small modal dialogs: a predefined query, a table, a
 * field, or a date and time pair. The base class lays out rows of label and drop-down list, and
 * each derived constructor adds its lists with AjouteListe, then calls Termine last to add the
 * buttons and freeze the size. On OK the base calls the derived btnOKClick, which copies the
 * choice to the caller's strings, and then accepts.
 */
#include "database/qt/FAssistSousRequete.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "database/RequeteSQL.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

namespace {

using plat::Q;

// An index below 0 means nothing was chosen and gives an empty string.
std::string Choix(const QComboBox* c)
{
    return c->currentIndex() < 0 ? std::string() : plat::DepuisQString(c->currentText());
}

} // namespace

// Creates the grid that AjouteListe fills, inside a vertical layout where Termine later puts the
// buttons underneath.
TFenAssistBase::TFenAssistBase(QWidget* proprietaire, std::string_view titre) : plat::TDialogueBase(proprietaire)
{
    setWindowTitle(Q(titre));
    auto* page = new QVBoxLayout(this);
    grille_ = new QGridLayout;
    page->addLayout(grille_);
}

// The elements are taken by value, so sorting them leaves the caller's vector alone. rowCount()
// gives the first row below those in use, so successive calls stack downwards.
QComboBox* TFenAssistBase::AjouteListe(const char* nom, std::string_view libelle, std::vector<std::string> elements)
{
    std::sort(elements.begin(), elements.end());
    const int ligne = grille_->rowCount();
    grille_->addWidget(new QLabel(Q(libelle)), ligne, 0);
    auto* liste = new QComboBox;
    liste->setObjectName(nom);
    liste->setMaxVisibleItems(20);
    for (const std::string& e : elements)
        liste->addItem(Q(e));
    // The first item added became current by itself; this undoes it so that the list opens without
    // a choice.
    liste->setCurrentIndex(-1);
    liste->setMinimumWidth(320);
    grille_->addWidget(liste, ligne, 1);
    return liste;
}

// Must be the last call of a derived constructor: the size is fixed from the widgets present at
// that moment, and a row added later would have no room.
void TFenAssistBase::Termine()
{
    btnOK = new QPushButton("OK");
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton("Annuler");
    btnAnnuler->setObjectName("btnAnnuler");
    static_cast<QVBoxLayout*>(layout())->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    // The result is written before accept closes the dialog, so the caller finds it as soon as
    // exec returns.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        btnOKClick();
        accept();
    });
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

TFenAssistChoixRqte::TFenAssistChoixRqte(QWidget* proprietaire, std::string* resultat)
    : TFenAssistBase(proprietaire, "Choix d'une requête prédéfinie"_ansi), resultat_(resultat)
{
    setObjectName("TFenAssistChoixRqte");
    cboRequetes = AjouteListe("cboRequetes", "Sélectionnez une requête  :"_ansi, requete_sql::LibellesSousRequetes());
    // AjouteListe leaves no choice, so the first query in sorted order is selected here. On an
    // empty list Qt keeps the index at -1 and OK writes an empty string.
    cboRequetes->setCurrentIndex(0);
    Termine();
}

void TFenAssistChoixRqte::btnOKClick()
{
    *resultat_ = Choix(cboRequetes);
}

TFenAssistTbl::TFenAssistTbl(QWidget* proprietaire, std::string* resultat)
    : TFenAssistBase(proprietaire, "Table"), resultat_(resultat)
{
    setObjectName("TFenAssistTbl");
    std::vector<std::string> tables;
    // Without a database manager the list stays empty, and OK then writes an empty string.
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            tables.push_back(t->Nom);
    cboTables = AjouteListe("cboTables", "Sélectionnez la table ciblée :"_ansi, std::move(tables));
    Termine();
}

void TFenAssistTbl::btnOKClick()
{
    *resultat_ = Choix(cboTables);
}

TFenAssistChmp::TFenAssistChmp(QWidget* proprietaire, const std::string& table, std::string* resultat, bool numerique)
    : TFenAssistBase(proprietaire, "Champ"), resultat_(resultat)
{
    setObjectName("TFenAssistChmp");
    std::vector<std::string> champs;
    if (GestionnaireBDD)
        champs = requete_sql::ChampsTableAssistant(*GestionnaireBDD, table, numerique);
    // The vector is copied, not moved, because its emptiness is tested below to decide on the
    // warning.
    cboChamps = AjouteListe("cboChamps", "Sélectionnez le champ ciblé :"_ansi, champs);
    lblInfos = new QLabel(Q("Aucun champ numérique détecté, veuillez annuler"_ansi));
    lblInfos->setObjectName("lblInfos");
    QFont gras = lblInfos->font();
    gras.setBold(true);
    lblInfos->setFont(gras);
    grille_->addWidget(lblInfos, grille_->rowCount(), 0, 1, 2);
    // The warning concerns numeric requests that found no field. Its visibility is settled before
    // Termine, since a hidden label takes no space in the size hint.
    lblInfos->setVisible(numerique && champs.empty());
    Termine();
}

// Without a chosen field the caller's text keeps its previous value, whereas the other dialogs
// overwrite it with an empty string.
void TFenAssistChmp::btnOKClick()
{
    if (GestionnaireBDD && cboChamps->currentIndex() >= 0)
        *resultat_ = requete_sql::ResultatChampAssistant(*GestionnaireBDD, Choix(cboChamps));
}

TFenAssistDateHeure::TFenAssistDateHeure(QWidget* proprietaire, const std::string& tables, std::string* date,
                                         std::string* heure)
    : TFenAssistBase(proprietaire, "Constitution d'un champ Date/Heure"), date_(date), heure_(heure)
{
    setObjectName("TFenAssistDateHeure");
    std::vector<std::string> dates, heures;
    // One call fills both vectors, one for each list.
    if (GestionnaireBDD)
        requete_sql::ChampsDateHeure(*GestionnaireBDD, tables, dates, heures);
    cboChampDate = AjouteListe("cboChampDate", "Champ date :", dates);
    cboChampHeure = AjouteListe("cboChampHeure", "Champ heure :", heures);
    Termine();
}

// The two choices are independent: either one may be left out and is then written as an empty
// string.
void TFenAssistDateHeure::btnOKClick()
{
    *date_ = Choix(cboChampDate);
    *heure_ = Choix(cboChampHeure);
}
